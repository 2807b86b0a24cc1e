// The walk as a player has it, alone, through real input events.

#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Controls/DemoPlayer.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"

namespace Quillmarsh::Demo {
namespace {

using Testing::Near;

// The accessors look their object up at each call and dereference it unchecked. They therefore
// need a started game, and after another Begin they give the new run's objects instead of stale
// ones.
class WalkFlow : public Testing::GameTest {
protected:
    static DemoPlayer& Walker() { return *Scene::First<DemoPlayer>(); }
    static DemoFinds& Finds() { return *Scene::First<DemoFinds>(); }
    static Vec2 Middle() { return Screen::Size() / 2.0f; }
    // Dereferences the held find, so something must be in the hand. Callers compare it with an
    // earlier reading, which makes a zoom show as a ratio.
    static float HeldDistance() { return distance(Finds().Held()->TapCentre(), Walker().head->Position()); }

    static DemoFind* FindWhere(const std::function<bool(const DemoFind&)>& wanted)
    {
        for (DemoFind& find : Scene::All<DemoFind>())
            if (wanted(find)) return &find;
        return nullptr;
    }

    static DemoFind* AtSpot(int spot)
    {
        return FindWhere([&](const DemoFind& find) { return find.spot == spot; });
    }

    static int Shown()
    {
        int count = 0;
        for ([[maybe_unused]] const DemoFind& find : Scene::All<DemoFind>())
            ++count;
        return count;
    }

    // An ASSERT in a helper ends just the helper. The calling test runs on unless it wraps the
    // call in ASSERT_NO_FATAL_FAILURE, as it does for Fetch.
    void Press(std::string_view button)
    {
        ASSERT_TRUE(game.Press(button)) << button;
        game.Wait(1.5);
    }

    void Begin()
    {
        Start();
        game.Wait(3);
        Press("Begin");
    }

    /// Launches the game again, which should find `kept` finds kept and the walker where it stood, facing the same
    /// way.
    void Relaunch(int kept)
    {
        // Both are copied before Begin, because afterwards Walker() means the walker of the new
        // run.
        const Vec3 feet = Walker().Feet();
        const float yaw = Walker().Yaw();
        Begin();
        ASSERT_EQ(PlayerCollection::Count(), kept);
        EXPECT_TRUE(Near(Walker().Feet(), feet, 0.001f)) << distance(Walker().Feet(), feet) << " m from where it stood";
        // Compares through DeltaAngle so that a yaw just under 360 and one just over 0 count as
        // close.
        EXPECT_NEAR(DeltaAngle(yaw, Walker().Yaw()), 0, 0.05f);
    }

    /// Taps a find, and waits until it is in the hand and its buttons show.
    void Fetch(const DemoFind& find)
    {
        // Aims at where the find appears on the screen, so it has to be in view. The walker may
        // first have to go to it, hence the wait for a condition instead of a fixed time.
        game.Tap(Walker().Camera()->WorldToScreen(find.TapCentre()));
        ASSERT_TRUE(game.WaitUntil([] { return Finds().Holding(); }));
        ASSERT_TRUE(Finds().IsHeld(&find));
        game.Wait(0.5);
    }

    /// On shingle, taps at the walker's feet until one tap has a pebble. Gives that point.
    Vec2 LiftPebble()
    {
        Vec2 point = Middle();
        // A tap may meet no pebble, so each try aims 15 further right, after standing the walker
        // in the same place again. A hit ends the loop before the point moves on, so the point
        // returned is the one that hit. After 20 misses it is 300 right of the middle and nothing
        // is held.
        for (int tries = 0; tries < 20 && !Finds().Busy(); ++tries) {
            EXPECT_TRUE(game.Stand(-300, 3, 40, 55));
            point.x += 15;
            game.Tap(point);
            game.Wait(0.6);
        }
        game.Wait(0.5);
        return point;
    }
};

TEST_F(WalkFlow, FromTheStartCardToAFindThatIsStillKeptAtTheNextLaunch)
{
    Begin();
    for (int spot = 0; spot < 5; ++spot) {
        ASSERT_NE(AtSpot(spot), nullptr);
        const Vec3 seen = Walker().Camera()->WorldToViewport(AtSpot(spot)->Position());
        // The depth is tested as well, since a point behind the camera can project into the same
        // range of x and y.
        EXPECT_TRUE(seen.z > 0 && Near(Vec2(seen), Vec2(0.5f), 0.45f)) << "opening find " << spot << " is out of sight";
    }

    const Vec3 start = Walker().Feet();
    const DemoFind& find = *AtSpot(4);
    // Copied because the find itself belongs to this run, while the name is compared after the
    // relaunch.
    const std::string asset = find.asset;
    ASSERT_NO_FATAL_FAILURE(Fetch(find));
    EXPECT_GT(distance(Walker().Feet(), start), 3);

    const Quat unturned = find.Object().Rotation();
    game.Drag(Middle(), Middle() + Vec2(Screen::Size().x / 4, 0), 0.5);
    // A quarter of the screen's width stands for a quarter turn, so the drag does not depend on
    // the size of the screen.
    EXPECT_NEAR(AngleBetween(find.Object().Rotation(), unturned), 90, 8) << "less the pixels that begin a drag";

    const float atArmsLength = HeldDistance();
    game.Wheel(2);
    game.Wait(1);
    EXPECT_NEAR(HeldDistance() / atArmsLength, 0.787f, 0.05f);

    Press("PutBack");
    EXPECT_FALSE(Finds().Busy());
    EXPECT_EQ(find.Position(), find.restPos);

    // The walker now stands close to the find it has put back, and Fetch needs it in view to tap
    // it.
    game.Drag(Middle() + Vec2(0, 100), Middle() - Vec2(0, 100), 0.5);  // looks down
    game.Wait(1);
    ASSERT_NO_FATAL_FAILURE(Fetch(find));
    Press("Keep");
    EXPECT_EQ(Finds().Kept(), 1);

    ASSERT_NO_FATAL_FAILURE(Relaunch(1));
    EXPECT_EQ(PlayerCollection::Entries()[0].asset, asset);
    // The kept find stays away from its spot after the relaunch, while its neighbour, which was
    // not taken, is laid out again.
    EXPECT_EQ(AtSpot(4), nullptr);
    EXPECT_NE(AtSpot(3), nullptr);
    EXPECT_EQ(log.Complaints(), std::vector<std::string>{});
}

TEST_F(WalkFlow, APinchNarrowsTheViewOrBringsTheHeldFindCloser)
{
    Begin();
    game.Pinch(1.25f);
    game.Wait(1);
    // With nothing in the hand the pinch divides the field of view, and it must not also be taken
    // for a tap that sends the walker off.
    EXPECT_NEAR(Walker().Camera()->fieldOfView, Walker().BaseFov() / 1.25f, 0.01f);
    EXPECT_FALSE(Walker().Walking());

    ASSERT_NO_FATAL_FAILURE(Fetch(*AtSpot(4)));
    const float atArmsLength = HeldDistance();
    game.Pinch(1.25f);
    game.Wait(1);
    // Spreading by 1.25 divides the distance by as much: 1 / 1.25 = 0.8.
    EXPECT_NEAR(HeldDistance() / atArmsLength, 0.8f, 0.03f);
    game.Pinch(0.3f);
    game.Wait(1);
    // Undoing the pinch by 0.3 would give 0.8 / 0.3, about 2.7 times arm's length, so this shows
    // that arm's length is the limit.
    EXPECT_NEAR(HeldDistance(), atArmsLength, 0.001f);

    // The find is still in the hand here and was not kept, so the next run must count none.
    Relaunch(0);
}

TEST_F(WalkFlow, APebbleCanBeLiftedAndPutBackButIsNeverCollected)
{
    Begin();
    const Vec2 point = LiftPebble();
    ASSERT_EQ(Finds().HeldName(), "Pebble");
    // The cell tells one pebble from another. It is copied now because nothing is held once the
    // pebble is put back.
    const Int2 cell = Finds().Held()->pebbleCell;
    game.App().Capture();
    Press("PutBack");

    // The walker has not moved since the pebble was lifted, so the same point must meet the same
    // pebble.
    game.Tap(point);
    game.Wait(1.5);
    ASSERT_TRUE(Finds().Holding());
    EXPECT_EQ(Finds().Held()->pebbleCell, cell);
    Press("Keep");
    EXPECT_EQ(PlayerCollection::Count(), 0);

    game.Tap(point);
    game.Wait(1.5);
    // The tap may lift a neighbour or nothing at all. Either will do, as long as it is not the
    // pebble from that cell.
    EXPECT_TRUE(!Finds().Held() || Finds().Held()->pebbleCell != cell) << "a kept pebble is gone from the beach";

    Relaunch(0);
}

TEST_F(WalkFlow, APebblePickThatAnswersAfterTheShelfHasOpenedIsDropped)
{
    Begin();
    const Vec2 point = LiftPebble();
    Press("PutBack");

    // Holds the GPU's answer back so that the pick is still open when the shelf opens. Without the
    // delay the pebble could be in the hand first.
    GpuBuffer::DelayReadBacks(20);
    game.Tap(point);
    // Makes sure that the tap did ask for a pebble. Otherwise the hand would stay empty for
    // another reason and the test would prove nothing.
    ASSERT_EQ(Walker().Taps().Unsent().back().out, "pebble_try");
    Press("Collection");
    GpuBuffer::DelayReadBacks(0);
    EXPECT_TRUE(Walker().ShelfOpen());
    EXPECT_FALSE(Finds().Busy());
}

TEST_F(WalkFlow, TheTideLeavesAFindAheadOfTheWalker)
{
    // A spot below zero and no deal key mark what the tide brought; the finds laid out at the
    // start that these tests use have spots from 0 up.
    const auto delivered = [] {
        return FindWhere([](const DemoFind& find) { return find.key == NoDealKey && find.spot < 0; });
    };
    Begin();
    ASSERT_TRUE(game.Stand(500, 3, 20, 15));
    game.Wait(40);
    EXPECT_EQ(delivered(), nullptr);
    // Together with the wait before it, this places the delivery between 40 and 80 after the
    // walker took its stand.
    ASSERT_TRUE(game.WaitUntil(delivered, 40));
    EXPECT_EQ(log.Count("[Demo] the tide brings "), 1);

    const DemoFind& find = *delivered();
    // The walker stands at 500 along the shore, so the find must lie about 7 ahead, between 503.9
    // and 510.1.
    EXPECT_NEAR(PlayerStart::AlongShore(find.Position()), 507, 3.1f);
    EXPECT_EQ(find.Position(), find.restPos) << "it lies there as the wave arrives, and does not rise";
    ASSERT_NO_FATAL_FAILURE(Fetch(find));
    EXPECT_TRUE(Finds().HeldWhere().starts_with("wet sand, 5")) << Finds().HeldWhere();
    Press("Keep");

    Relaunch(1);
}

TEST_F(WalkFlow, TheCoveReplacesAKeptFindOutOfTheWalkersWay)
{
    // Has to be set before Begin, which loads the scene. It holds for the second Begin below as
    // well.
    game.scene = "Cove";
    Begin();
    std::set<int> taken;
    for (const DemoFind& find : Scene::All<DemoFind>())
        taken.insert(find.spot);
    // A set holds a shared spot once, so 30 also means that no two finds lie on the same spot.
    EXPECT_EQ(taken.size(), 30u);

    ASSERT_NO_FATAL_FAILURE(Fetch(*AtSpot(3)));
    EXPECT_EQ(Finds().HeldWhere(), "");
    Press("Keep");
    game.Wait(18);
    // One short: the gap must still be open at this point, and be filled within the next 28.
    EXPECT_EQ(Shown(), 29);
    ASSERT_TRUE(game.WaitUntil([] { return Shown() == 30; }, 28));

    // The spot of the kept find is in the set too, so the replacement must lie somewhere that was
    // empty at the start.
    const DemoFind* replacement = FindWhere([&](const DemoFind& find) { return !taken.contains(find.spot); });
    ASSERT_NE(replacement, nullptr);
    EXPECT_GT(distance(replacement->restPos, Walker().Feet()), 3.9f);

    Begin();
    EXPECT_EQ(PlayerCollection::Count(), 1);
    EXPECT_NE(AtSpot(3), nullptr) << "the cove is laid out anew at every launch";
    // The cove leaves no stored place to resume from, unlike the beach, where Relaunch expects the
    // walker where it stood.
    EXPECT_FALSE(PlayerStart::TryLoad());
}

}  // namespace
}  // namespace Quillmarsh::Demo
