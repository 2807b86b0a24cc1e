/*
 * Checks the finds on the beach through their whole life: dealt with a stretch, picked up, held,
 * then put back or kept, and dropped when the stretch goes. Most tests use Approach to stand
 * before a known find and Hold to pick it up, then act through the shared finds object and wait
 * until it is idle. A find is known by its deal key, which stays the same when its stretch is
 * dealt again, and this is how a kept one can be left out. Refs tell whether an object still
 * exists, and counts of objects and meshes show whether anything stayed behind.
 */
#include "Beach/Ground/GroundTiles.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Material.h"
#include "Support/WalkTest.h"

namespace Quillmarsh::Demo {
namespace {

using Testing::Near;

class FindsTest : public Testing::WalkTest {
protected:
    // Gives null if no such find is dealt at the moment, so callers that use the result directly
    // rely on LoadFinds having run.
    static DemoFind* WithKey(DealKey key)
    {
        for (DemoFind* find : Finds())
            if (find->key == key) return find;
        return nullptr;
    }

    /// The first find of the stretch that the walker starts in, with the walker before it.
    DemoFind& Approach()
    {
        LoadFinds();
        DemoFind& find = *WithKey(-128);
        StandBefore(find.Position(), 2);
        return find;
    }

    void WalkAwayAndBack()
    {
        // Far enough for the stretch to be dropped. The wait gives the streaming time to do so
        // before the walker returns and the same stretch is dealt anew.
        StandAt(500, 6);
        Wait(0.6f);
        StandAt(-75, 6);
        LoadFinds();
    }
};

TEST_F(FindsTest, StretchesComeAndGoWithTheWalkerAndLeaveNothingBehind)
{
    LoadFinds();
    const std::size_t objects = Scene::ObjectCount();
    const int meshes = LiveResources.meshes;
    const Ref<DemoFind> find = WithKey(-128);

    // The stretch ends at -50, so it is 125 m behind here and 135 m behind at 85, and the limit
    // for dropping it lies between.
    StandAt(75, 6);
    LoadFinds();
    EXPECT_TRUE(find) << "its stretch ends 125 m back";
    StandAt(85, 6);
    LoadFinds();
    EXPECT_FALSE(find);

    // With a stream in every frame, stretches go while their models still load.
    for (int hop = 1; hop <= 5; ++hop) {
        StandAt(400 * hop, 6);
        app->Step(0.3);
        app->Step(0.3);
    }
    WalkAwayAndBack();
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_EQ(LiveResources.meshes, meshes);
    EXPECT_TRUE(log.Complaints().empty());
}

TEST_F(FindsTest, ADealtFindLiesInPlaceFromItsFirstFrameAlsoBeforeTheOrigin)
{
    LoadFinds();
    std::set<DealKey> seen;
    for (const DemoFind* find : Finds())
        seen.insert(find->key);
    const std::size_t before = seen.size();
    Wait(2.5f);  // what comes later than the first moments of a scene may rise out of the sand
    StandAt(-575, 6);
    ASSERT_TRUE(WaitUntil([&] {
        for (const DemoFind* find : Finds())
            if (find->beachChild && find->key != NoDealKey && find->key < 0 && seen.insert(find->key).second)
                EXPECT_EQ(find->Position(), find->restPos) << "key " << find->key;
        return seen.size() >= before + 3;
    }));
}

TEST_F(FindsTest, AKeptFindIsNotDealtAgainAlsoBeforeTheOrigin)
{
    Hold(Approach());
    EXPECT_EQ(finds->HeldName(), "Clam shell");
    EXPECT_EQ(finds->HeldWhere(), "wet sand, 82 m along the shore");
    finds->Keep();
    ASSERT_TRUE(WaitUntilIdle());

    WalkAwayAndBack();
    // The key of the kept find stays out of the new deal, while its neighbour comes back as
    // before.
    EXPECT_EQ(WithKey(-128), nullptr);
    EXPECT_NE(WithKey(-127), nullptr);
    EXPECT_EQ(PlayerCollection::Count(), 1);
}

TEST_F(FindsTest, TheFindInHandOutlastsItsStretch)
{
    Hold(Approach());
    // The stretch is dropped while its find is in hand. The find must outlive it, and go only once
    // it is put back and has no stretch to lie in.
    StandAt(500, 6);
    Wait(1);
    ASSERT_TRUE(finds->Holding());
    const Ref<DemoFind> find = finds->Held();
    finds->PutBack();
    Wait(1.5f);
    EXPECT_FALSE(find);
}

TEST_F(FindsTest, PuttingBackUndoesAllThatHoldingDid)
{
    DemoFind& find = Approach();
    // Taken before the find is touched, for comparison at the end. The materials are shared
    // pointers, so their values can still be read after the examine model has come and gone.
    const Mat4 lying = find.Object().LocalToWorld();
    const std::vector<MaterialPtr> materials = find.materials;
    const float shadowDistance = Environment::Current().shadowDistance;
    std::vector<bool> heard;
    const Connection listening = finds->OnHoldingChanged.Connect([&](bool holding) { heard.push_back(holding); });

    Hold(find);
    // Waits until the examine model has replaced the beach model, so that this exchange has to be
    // undone as well.
    ASSERT_TRUE(WaitUntil([&] { return find.examineChild && !find.beachChild->Active(); }));
    EXPECT_EQ(Environment::Current().shadowDistance, 1.5f);
    EXPECT_GT(finds->applier->examineDistance, 0);
    finds->RotateHeld({100, 50});
    finds->PutBack();
    // Comes after PutBack and must do nothing: the collection stays empty and no second change of
    // holding is heard.
    finds->Keep();
    ASSERT_TRUE(WaitUntilIdle());

    EXPECT_EQ(find.Object().LocalToWorld(), lying);
    EXPECT_EQ(find.materials, materials);
    EXPECT_EQ(materials[0]->GetFloat("_Held"), 0);
    EXPECT_EQ(find.Object().Children().size(), 1u);
    EXPECT_TRUE(find.beachChild->Active());
    EXPECT_EQ(Environment::Current().shadowDistance, shadowDistance);
    EXPECT_EQ(finds->applier->examineDistance, 0);
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_EQ(PlayerCollection::Count(), 0);
}

TEST_F(FindsTest, PickingUpTwiceDuringALoadGivesOneExamineModel)
{
    DemoFind& find = Approach();
    // Late updates alone move the find but resume no routine, so the first load stays under way.
    finds->PickUp(find);
    while (!finds->Holding())
        Scene::LateUpdate();
    finds->PutBack();
    while (finds->Busy())
        Scene::LateUpdate();

    Hold(find);
    Wait(2);
    EXPECT_TRUE(find.examineChild);
    // The beach model and one examine model. Had the load from the first pick-up added its own as
    // well, there would be three.
    EXPECT_EQ(find.Object().Children().size(), 2u);
}

TEST_F(FindsTest, AHeldFindIsCentredAndAsLargeWhateverTheZoomWas)
{
    DemoFind& find = Approach();
    Hold(find);
    Step();
    const Vec3 unzoomed = walker->Camera()->WorldToViewport(find.TapCentre());
    EXPECT_TRUE(Near(Vec2(unzoomed), Vec2(0.5f), 0.01f));
    finds->PutBack();

    walker->Zoom(15);
    Wait(2);
    Hold(find);
    Wait(1);
    // Compares the depth as well as the place on the screen, and an equal depth is what shows that
    // the find is as near as before.
    EXPECT_TRUE(Near(walker->Camera()->WorldToViewport(find.TapCentre()), unzoomed, 0.01f));
}

TEST_F(FindsTest, TheViewTiltsDownToTheWalkersOwnExaminePitch)
{
    DemoFind& find = Approach();
    finds->applier->profile->examinePitch = 50;  // the look's own, which the walker does not take
    for (const float pitch : {30.0f, 65.0f}) {
        walker->examinePitch = pitch;
        Hold(find);
        Step();
        // For a pitch of 30 degrees the view direction has a y of -0.5. The profile's 50 would
        // give -0.77.
        EXPECT_NEAR((walker->head->Rotation() * Forward).y, -std::sin(pitch * Deg2Rad), 1e-3f) << pitch;
        EXPECT_TRUE(Near(Vec2(walker->Camera()->WorldToViewport(find.TapCentre())), Vec2(0.5f), 0.01f)) << pitch;
        finds->PutBack();
        ASSERT_TRUE(WaitUntilIdle());
    }
}

TEST_F(FindsTest, QuittingDuringTheFlightStillKeepsTheFindOnce)
{
    finds->CollectionOnScreen = [] { return Vec2(700, 30); };
    Hold(Approach());
    finds->Keep();
    // Stops in mid-flight, so the pause has to enter the find in the collection before it arrives.
    Wait(0.2f);
    app->Pause();
    EXPECT_EQ(PlayerCollection::Count(), 1);
    // Lets the interrupted flight run out. If its end entered the find again, the count after the
    // second find would be more than 2.
    Wait(1);

    Hold(*WithKey(-127));
    finds->Keep();
    Wait(0.2f);
    Restart();
    EXPECT_EQ(PlayerCollection::Count(), 2);
}

TEST_F(FindsTest, OpeningFindsStayUntilKeptAndThenForGood)
{
    finds->library = {"shell_clam_01", "stone_slate_01", "coral_tube_01"};
    finds->spots = {{.position = {0, 0, 2}}, {.position = {0, 0, 4}}, {.position = {0, 0, 6}}};
    // One bit for each spot: 1 means that the find of spot 0 is already kept, so only spots 1 and
    // 2 are dealt.
    Preferences::SetInt("qm.openingKept", 1);
    LoadFinds();
    WalkAwayAndBack();

    std::vector<DemoFind*> opening = Finds();
    std::erase_if(opening, [](const DemoFind* find) { return find->spot < 0; });
    ASSERT_EQ(opening.size(), 2u);
    const Vec2 start = Flat(PlayerStart::Start(walker->ground->tiles->beach).feet);
    // The spot lies 6 m ahead as seen from the start, and (0.34, 0.94) is the sine and cosine of
    // the starting yaw of 20 degrees.
    EXPECT_TRUE(Near(Flat(opening[1]->Position()) - start, Vec2(0.34f, 0.94f) * 6.0f, 0.02f));

    Hold(*opening[1]);
    finds->Keep();
    ASSERT_TRUE(WaitUntilIdle());
    // Keeping the find of spot 2 adds the bit 4 to the 1 that was there.
    EXPECT_EQ(Preferences::GetInt("qm.openingKept"), 5);
}

TEST_F(FindsTest, AMissingModelIsDroppedWithAWarning)
{
    // With no other model to choose from, whatever is dealt fails to load, and each empty object
    // has to be removed again.
    finds->library = {"shell_nowhere_01"};
    const std::size_t objects = Scene::ObjectCount();
    LoadFinds();
    EXPECT_GT(log.Count("[Demo] could not load shell_nowhere_01"), 0);
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(FindsTest, TheFindLookedAtWithinReachHasABrighterRim)
{
    const DemoFind& find = Approach();
    Step();
    EXPECT_EQ(find.materials[0]->GetFloat("_Rim"), 0.45f);
    // Turns the view away while the walker stays within reach, so the rim must follow the look and
    // not the distance alone.
    walker->Face(25);
    Step(2);
    EXPECT_EQ(find.materials[0]->GetFloat("_Rim"), 0.18f);
}

}  // namespace
}  // namespace Quillmarsh::Demo
