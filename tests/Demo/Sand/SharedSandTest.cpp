/*
 * Checks how prints and notes in the sand pass between the device and the server. Footprints
 * announces each print and ShoreFootprints sends them in batches; SandWriting shows the notes that
 * come in, reports those that a wave has washed away, and sends the walker's own. Notes come in
 * through shore->Hear or are written by the walker, and the tests read the outgoing messages with
 * Sent. Most of it needs Connect first: a print made earlier is not sent, and Write returns false.
 */
#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Sand/DrapedGrid.h"
#include "Demo/Sand/SandWriting.h"
#include "Demo/Sand/ShoreFootprints.h"
#include "Engine/Canvas/Text.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "Support/ShoreTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;

TEST(DrapedGrid, LiesFaceUpJustOverTheSand)
{
    const auto beach = Beach::BeachParams::Default();
    const MeshData grid = DrapedGrid(beach, {-2, 5}, Pi / 2, {3.2f, 0.8f});
    // Turned to face +x, the width of 3.2 runs along z and the depth of 0.8 along x. The corners
    // are therefore at z = 5 ± 1.6 and x = -2 ± 0.4.
    EXPECT_TRUE(Near(Flat(grid.positions.front()), {-2.4f, 6.6f})) << "near left, to someone who faces +x";
    EXPECT_TRUE(Near(Flat(grid.positions.back()), {-1.6f, 3.4f}));

    // Normals worked out from the triangles point down if these are wound the wrong way, so the
    // comparison checks the winding as well as the normals.
    MeshData byItsFaces = grid;
    byItsFaces.RecalculateNormals();
    for (std::size_t i = 0; i < grid.positions.size(); ++i) {
        EXPECT_NEAR(grid.positions[i].y, Beach::BeachFunction::Height(beach, Flat(grid.positions[i])) + 0.004f, 1e-5f);
        EXPECT_TRUE(Near(grid.normals[i], byItsFaces.normals[i], 0.02f));
    }
}

/// A walker at the origin of a beach without waves, on a ready connection.
class SharedSand : public ShoreTest {
protected:
    SharedSand()
    {
        Scene::Assemble([this] {
            SceneObject& ground = Scene::Create("Ground");
            footprints = ground.Add<Beach::Footprints>();
            footprints->tiles = ground.Add<Beach::GroundTiles>();
            // The tiles are not needed as ground here, but their beach still gives the waterline.
            footprints->tiles->SetEnabled(false);
            walker = Scene::Create("Walker").Add<WalkerBody>();
            walker->head = walker->Object().AddChild("Head");
            walker->head->Add<Camera>();
            ground.Add<ShoreFootprints>().footprints = footprints;
            writing = ground.Add<SandWriting>();
        });
        Step();
    }

    void Hear(std::vector<ShoreNote> notes) { shore->Hear({.type = "notes", .notes = std::move(notes)}); }

    Ref<Beach::Footprints> footprints;
    Ref<WalkerBody> walker;
    Ref<SandWriting> writing;
};

TEST_F(SharedSand, PrintsGoOutAtOnceAfterAQuietSpellAndThenInBatchesByStretch)
{
    // A print is sent as x, z, angle and side; the height of 9 is left out.
    const auto print = [&](float z) {
        footprints->PrintMade({0, 9, z}, 0.5f, -1);
        Step();
    };
    // Made before there is a connection, and missing from the expected batches below.
    print(1);
    Connect();
    print(2);
    // These come too soon after the first batch and are held back. At 2.8 s nothing more has gone
    // out; by 3.1 s it has.
    for (const float z : {3, -1, 4})
        print(z);
    Wait(2.8f);
    EXPECT_EQ(Sent("steps").size(), 1u);
    Wait(0.3f);

    using Batch = std::pair<int, std::vector<float>>;
    std::vector<Batch> sent;
    for (const OutgoingMessage& steps : Sent("steps"))
        sent.emplace_back(steps.k, steps.prints);
    // Prints at 3 and 4 share a batch although the one at -1 was made between them, because that
    // one lies in stretch -1.
    const std::vector<Batch> expected = {
        {0, {0, 2, 0.5f, -1}}, {0, {0, 3, 0.5f, -1, 0, 4, 0.5f, -1}}, {-1, {0, -1, 0.5f, -1}}};
    EXPECT_EQ(sent, expected);
}

TEST_F(SharedSand, ANoteIsShownOnceAndReleasedWhenLeftFarBehind)
{
    Connect();
    const ShoreNote note{.id = "n", .text = "hello"};
    Hear({note, note});
    // Taken after the note is drawn, so that one texture fewer later on means the note's own was
    // released.
    const int textures = LiveResources.textures;
    ASSERT_EQ(writing->Showing(), 1);

    // The note lies at the origin, so 249 and 251 are just to either side of the distance at which
    // it is dropped.
    walker->Place({0, 0, 249}, 0, 0);
    Step();
    EXPECT_EQ(writing->Showing(), 1);
    walker->Place({0, 0, 251}, 0, 0);
    Step();
    EXPECT_FALSE(Scene::Find("Note n"));
    EXPECT_EQ(LiveResources.textures, textures - 1);
    // Being left behind is not being washed away, so the server must not be told to remove the
    // note.
    EXPECT_TRUE(Sent("wash").empty());

    walker->Place({}, 0, 0);
    // A dropped note is also forgotten as a duplicate, so the same id can be shown again.
    Hear({note});
    EXPECT_TRUE(Scene::Find("Note n"));
}

TEST_F(SharedSand, ANoteInJapaneseIsWrittenWithEveryLetterAndWrapsBetweenThem)
{
    Connect();
    // There are no spaces in this text, so it can only wrap between letters.
    Hear({{.id = "j", .text = "岩のそばで会おう、潮が引いたら貝を探そう"}});
    ASSERT_EQ(writing->Showing(), 1);
    const auto roots = Scene::Roots();
    // The text object sits in a rig of its own at the root of the scene, not under the walker or
    // the ground.
    const auto rig = std::ranges::find(roots, "Sand Writing (mask rig)", &SceneObject::name);
    ASSERT_NE(rig, roots.end());
    const TextLayout& words = (*rig)->GetInChildren<Text>()->Layout();
    EXPECT_EQ(words.missing, 0);
    EXPECT_GE(words.lines.size(), 2u);
    EXPECT_GT(words.size, 50) << "broken between characters, not squeezed to the smallest size";
}

TEST_F(SharedSand, ANoteThatArrivesFarAwayIsNotDrawnButIsReportedOnceItsWaveHasCome)
{
    Connect();
    // The fixture has no look and so no waves; this one gives the waves a period.
    auto& look = footprints->Object().Add<LookDev::LookDevProfileApplier>();
    look.profile = std::make_shared<LookDev::LookDevProfile>();
    footprints->applier = look;
    const Vec2 far =
        Beach::BeachFunction::WaterlinePoint(footprints->tiles->beach, 300, true) - Beach::BeachFunction::Sea * 0.3f;
    // Two whole periods, so at least one wave has come since, wherever in its cycle the sea is
    // now. Both notes lie at the same place, and only their age tells them apart.
    const float sinceItsWave = look.profile->swashPeriod * 2;
    shore->Hear({.type = "notes",
                 .k = 3,
                 .notes = {{.id = "washed", .x = far.x, .z = far.y, .age = sinceItsWave, .text = "old"},
                           {.id = "waiting", .x = far.x, .z = far.y, .age = 0, .text = "new"}}});

    EXPECT_EQ(writing->Showing(), 0);
    const std::vector<OutgoingMessage> washed = Sent("wash");
    ASSERT_EQ(washed.size(), 1u);
    EXPECT_EQ(std::pair(washed[0].k, washed[0].id), std::pair(3, std::string("washed")));
}

TEST_F(SharedSand, AFloodOfNotesTakesBoundedMemory)
{
    std::vector<ShoreNote> notes;
    // More notes than may be shown, the first with a million letters, so both the number and the
    // length are put to the test.
    for (int i = 0; i < 100; ++i)
        notes.push_back({.id = std::to_string(i), .text = std::string(i == 0 ? 1'000'000 : 1, 'w')});
    Hear(std::move(notes));
    EXPECT_EQ(writing->Showing(), SandWriting::MostShown);
}

TEST_F(SharedSand, AnOwnNoteLiesAheadOfTheWalkerAndFadesIfItIsRefused)
{
    EXPECT_FALSE(writing->Write("ABC-123", "too early"));
    Connect();
    // The server refuses a code that it does not know, so this has to come before the friend is
    // added.
    server.KnowCode("ABC-123");
    shore->AddFriend("ABC-123");
    std::vector<std::string> answers;
    writing->OnWritten.Listen(*writing, [&] { answers.push_back("written"); });
    writing->OnRefused.Listen(*writing, [&](const std::string& reason) { answers.push_back(reason); });

    walker->Place({0, 0, -1}, -90, 40);
    EXPECT_TRUE(writing->Write("ABC-123", "to a friend"));
    // True only means that the note was sent. It is shown at once, and the refusal comes later
    // with the server's answer.
    EXPECT_TRUE(writing->Write("ZZZ-999", "to a stranger"));
    EXPECT_EQ(writing->Showing(), 2);
    ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"written", "not_friend"}));
    // The refused note is still there after 1.4 s and gone by 1.6 s; the accepted one stays.
    Wait(1.4f);
    EXPECT_EQ(writing->Showing(), 2);
    Wait(0.2f);
    EXPECT_EQ(writing->Showing(), 1);

    const OutgoingMessage sent = Sent("write").at(0);
    // Facing -x from (0, -1), the note lies 1.9 ahead at x = -1.9. The walker is turned in
    // degrees, but the message carries radians, and z = -1 belongs to stretch -1.
    EXPECT_TRUE(Near(Vec4(sent.k, sent.x, sent.z, sent.yaw), Vec4(-1, -1.9f, -1, -Pi / 2)));
    EXPECT_EQ(sent.text, "to a friend");
}

}  // namespace
}  // namespace Quillmarsh::Testing
