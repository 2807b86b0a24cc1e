/*
 * Checks the box that finds are laid out in: its layouts and lights, how it is framed on the
 * screen, how finds are fitted into it, and the picture that can be shared. Tests open the box,
 * put an entry into a numbered compartment and wait until its model has loaded before they look at
 * its renderer. Where a tap or the framing matters, a point of the set is projected through the
 * box's own camera. Turning a find changes only the live scene at first, and the stored
 * arrangement follows when the box is suspended.
 */
#include "Demo/Finds/FindFiles.h"
#include "DisplayTest.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

using Testing::Near;

class Box : public DisplayTest {
protected:
    // Takes a point relative to the box, which stands far above the scene's origin, at a height of
    // about 600.
    Vec2 OnScreen(Vec3 inSet) const { return box->BoxCamera()->WorldToScreen(CornellBox::Origin + inSet); }
    // The object named after the asset must exist, or this would go through null. It gives false
    // as long as no model hangs below that object.
    static bool Shows(const std::string& asset) { return Scene::Find("Box " + asset)->GetInChildren<MeshRenderer>(); }
};

TEST_F(Box, EveryLayoutGetsItsDividersAndEveryCompartmentItsTaps)
{
    const std::pair<const char*, std::size_t> dividers[] = {
        {"nine", 12}, {"large", 6}, {"shelves", 5}, {"cabinet", 12}};
    box->Open();
    // Compartments are counted from the top left, with y upwards: number 0 has its lower left
    // corner here, and number 8 ends at the lower right.
    EXPECT_TRUE(Near(box->Compartment(0).Min(), {-0.157f, 0.057f}));
    EXPECT_TRUE(Near(box->Compartment(8).Max(), {0.157f, -0.057f}));

    for (const auto& [id, count] : dividers) {
        box->SetLayout(BoxLayouts::Get(id));
        Step();
        EXPECT_EQ(Scene::Find("Inside")->Children().size(), count + 1) << id;  // and the outline
        // Taps each compartment 2 mm inside its lower left corner, where a slip in the projection
        // or in the bounds would soonest pick a neighbour.
        for (int i = 0; i < std::ssize(box->Layout().compartments); ++i)
            EXPECT_EQ(box->CompartmentAt(OnScreen({box->Compartment(i).Min() + 0.002f, 0.063f})), i) << id;
        // The compartments end at x 0.157, so this point is 3 mm outside and belongs to none.
        EXPECT_EQ(box->CompartmentAt(OnScreen({0.16f, 0, 0.063f})), -1);
    }
}

TEST(BoxLights, AreFiveWindowsWithTheirDirectionsStrengthsAndColours)
{
    using Row = std::tuple<std::string_view, std::string_view, float, float, float, float, float, Color, Color, Color>;
    // clang-format off
    const Row rows[] = {
        {"morning", "Morning window", 30, -152, 2.3f, 0.55f, 2.5f,
         {1, 0.94f, 0.86f, 1}, {0.62f, 0.62f, 0.66f, 1}, {0.52f, 0.44f, 0.36f, 1}},
        {"noon", "Noon", 38, -168, 2.6f, 0.6f, 0,
         {1, 0.98f, 0.95f, 1}, {0.64f, 0.66f, 0.7f, 1}, {0.55f, 0.5f, 0.44f, 1}},
        {"evening", "Late sun", 16, 150, 2.4f, 0.42f, 6,
         {1, 0.74f, 0.5f, 1}, {0.56f, 0.5f, 0.52f, 1}, {0.55f, 0.4f, 0.3f, 1}},
        {"grey", "Grey day", 34, -160, 0.8f, 1.05f, -3,
         {0.92f, 0.95f, 1, 1}, {0.66f, 0.69f, 0.74f, 1}, {0.55f, 0.53f, 0.5f, 1}},
        {"lamp", "Lamplight", 26, -150, 2.2f, 0.22f, 4,
         {1, 0.68f, 0.4f, 1}, {0.45f, 0.38f, 0.34f, 1}, {0.4f, 0.3f, 0.22f, 1}},
    };
    // clang-format on
    ASSERT_EQ(std::size(CornellBox::Lights), std::size(rows));
    // The binding inside has to name every field of a light, so one that is added later stops the
    // build here instead of going unchecked.
    for (int i = 0; i < std::ssize(rows); ++i) {
        // Ten fields in this order, and no more.
        const auto& [id, name, elevation, azimuth, intensity, ambient, temperature, colour, sky, ground] =
            CornellBox::Lights.at(i);
        EXPECT_EQ(Row(id, name, elevation, azimuth, intensity, ambient, temperature, colour, sky, ground), rows[i]);
    }
    // An unknown id falls back to the morning light instead of failing.
    EXPECT_EQ(CornellBox::LightOf("candle").id, "morning");
}

TEST_F(Box, EveryLightIsCloudlessAndTheGlassMirrorsMoreOfAStrongerOne)
{
    struct Case {
        std::string_view id;
        float reflection;  ///< 0.05 + 0.07 min(intensity / 2.3, 1)
        Color tint;        ///< 0.6 of the way from white to the light's colour
        float greySky;
    };
    // Noon's intensity of 2.6 is capped at 2.3 and gives 0.05 + 0.07 = 0.12, while the lamp's 2.2
    // gives 0.05 + 0.07 * 2.2 / 2.3 = 0.11696. The lamp's green of 0.68 becomes 1 - 0.6 * 0.32 =
    // 0.808.
    const Case cases[] = {
        {"noon", 0.12f, {1, 0.988f, 0.97f}, 0},      {"evening", 0.12f, {1, 0.844f, 0.7f}, 0},
        {"grey", 0.0743478f, {0.952f, 0.97f, 1}, 1}, {"lamp", 0.1169565f, {1, 0.808f, 0.64f}, 0},
        {"morning", 0.12f, {1, 0.964f, 0.916f}, 0},
    };
    box->Open();
    box->Put(4, Keep("driftwood_plank_01"));
    // The find's material is read below, and it exists only once the model has loaded.
    ASSERT_TRUE(WaitUntil([] { return Shows("driftwood_plank_01"); }));
    const auto* applier = Scene::First<LookDev::LookDevProfileApplier>();
    // These references are taken once, before the lights change, so every light has to be written
    // into the same blocks and not into new ones.
    const PropertyBlock& glass = *Scene::Find("Glass")->Get<MeshRenderer>()->material;
    const PropertyBlock& set = *Scene::Find("Lining")->Get<MeshRenderer>()->block;
    const PropertyBlock& find = *Scene::Find("Box driftwood_plank_01")->GetInChildren<MeshRenderer>()->material;

    for (const auto& [id, reflection, tint, greySky] : cases) {
        box->SetLight(id);
        EXPECT_EQ(applier->overrideProfile->cloudCover, 0) << id;
        EXPECT_NEAR(glass.GetFloat("_Reflection"), reflection, 1e-6f) << id;
        EXPECT_TRUE(Near(glass.GetVector("_Tint"), Vec4(tint.Linear(), 1))) << id;
        // A grey day's light is broad: it reaches the box and the finds already in it without a glint.
        EXPECT_EQ(set.GetFloat("_GreySky"), greySky) << id;
        EXPECT_EQ(find.GetFloat("_SunGlint"), 1 - greySky) << id;
    }
}

TEST_F(Box, StandsInTheMiddleOfWhatThePanelLeavesAndZoomsOnTheSelection)
{
    box->Open();
    // The set is centred in the width that the panel leaves: half of 320 gives 160, and half of
    // the remaining 160 gives 80. At 0.9 that would be 16, but 48 is half of 96, so no more than
    // 0.7 of the width is taken off.
    for (const auto& [panel, x] : {std::pair{0.0f, 160.0f}, {0.5f, 80}, {0.9f, 48}}) {
        box->panel = panel;
        Step();
        EXPECT_TRUE(Near(OnScreen({0, 0, 0.0325f}), {x, 90}, 0.1f)) << panel;
    }
    box->panel = 0;
    box->Select(0);
    box->Zoom(0.01f);
    Step();
    // The middle of compartment 0, which reaches from 0.057 to 0.157 both upwards and to the left.
    EXPECT_TRUE(Near(OnScreen({-0.107f, 0.107f, 0.0325f}), {160, 90}, 0.1f));
}

TEST_F(Box, AFindStaysClearOfWallsLabelAndGlassHoweverItIsTurned)
{
    box->Open();
    box->Put(4, Keep("driftwood_plank_01"));
    ASSERT_TRUE(WaitUntil([] { return Shows("driftwood_plank_01"); }));
    const std::string stored = Preferences::GetText(BoxArrangement::Key);

    for (int turn = 0; turn < 12; ++turn) {
        // The uneven amounts add up to a new attitude in each round, so the fit is tried from
        // twelve sides.
        box->Drag({31, 17});
        const Bounds bounds = LookDev::LookDevObjectSeating::WorldBounds(*Scene::Find("Box driftwood_plank_01"));
        EXPECT_TRUE(Near(Vec2(bounds.centre), {0, 600.011f}, 2e-4f));
        EXPECT_NEAR(bounds.Max().z, 0.053f, 2e-4f);
        // Each side is divided by the room that it may take up. A largest share of 1 means that
        // the find touches one limit and passes none, so it is scaled anew for each attitude.
        const Vec3 share = bounds.Size() / Vec3(0.074f, 0.0577f, 0.045f);
        EXPECT_NEAR(std::max({share.x, share.y, share.z}), 1, 0.01f);
    }
    // Twelve drags have written nothing. The new attitude is stored only when the box is
    // suspended.
    EXPECT_EQ(Preferences::GetText(BoxArrangement::Key), stored);
    box->Suspend(true);
    EXPECT_NE(Preferences::GetText(BoxArrangement::Key), stored);
}

TEST_F(Box, FallsBackToTheBeachModelAndThenToTheLabelAlone)
{
    const Path model = Testing::SourceFolder() / "tests/Fuzz/corpus/jpeg.glb";
    // Puts a model where the beach tier's download of this asset would be cached, so no request is
    // needed. The address could not answer one, as names under .invalid never resolve.
    ASSERT_TRUE(Files::WriteBytes(FindFiles::Cache() / "beach/shell_plain.glb", *Files::ReadBytes(model)));
    const PlayerCollection::Entry entries[] = {{.asset = "shell_plain", .beachUrl = "http://cached.invalid/"},
                                               {.asset = "shell_gone"}};
    box->OpenWith(entries);
    Wait(1);
    EXPECT_TRUE(Shows("shell_plain"));
    EXPECT_FALSE(Shows("shell_gone"));
    EXPECT_NE(Scene::Find("Label 1"), nullptr);
    // Opening with given entries only shows them and leaves the player's own arrangement as it
    // was.
    EXPECT_TRUE(BoxArrangement::At(0).Empty());
}

TEST_F(Box, ThePictureIgnoresTheLiveViewAndLeavesItAsItWas)
{
    box->Open();
    const Bytes plain = *box->Capture(80, 100);
    // Selection, zoom and panel all change the live view, and none of them may show in the second
    // picture.
    box->Select(2);
    box->Zoom(0.5f);
    box->panel = 0.35f;
    Step();
    const Vec3 place = box->BoxCamera()->Object().Position();

    EXPECT_TRUE(*box->Capture(80, 100) == plain);
    EXPECT_EQ(box->BoxCamera()->Object().Position(), place);
    // The live selection has to survive the capture, and nothing called "Mark" may stay behind in
    // the scene.
    EXPECT_NE(Scene::Find("Selection"), nullptr);
    EXPECT_EQ(Scene::Find("Mark"), nullptr);
}

TEST_F(Box, APictureThatCannotBeWrittenIsAnErrorAndIsNotShared)
{
    // A folder that already has the picture's name makes writing the file fail.
    std::filesystem::create_directories(Folders::Cache() / "Quillmarsh box.png");
    box->Open();
    box->BoxCamera()->farPlane = 0.06f;  // nothing in view, which draws faster
    box->Share();
    EXPECT_EQ(log.Count("[Box] could not write the picture"), 1);
    EXPECT_EQ(log.Count("[Share]"), 0);
}

TEST_F(Box, DragsOnAScreenOfNoSizeLeaveTheViewAndTheFindsFinite)
{
    box->Open();
    Screen::Report({0, 0}, 0);  // as a window may say while it is being minimised
    box->Drag({40, 0});
    // A drag measured against a size of zero would give infinity or NaN, and no later drag could
    // bring such an angle back.
    EXPECT_TRUE(std::isfinite(BoxArrangement::ViewYaw()) && std::isfinite(BoxArrangement::ViewPitch()));
    const Quat spun = SpunByDrag(NoRotation, {40, 0}, NoRotation);
    EXPECT_TRUE(std::isfinite(spun.w) && std::isfinite(spun.x) && std::isfinite(spun.y) && std::isfinite(spun.z));
}

}  // namespace
}  // namespace Quillmarsh::Demo
