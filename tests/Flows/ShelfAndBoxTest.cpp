// From the sand to the shared picture, through real input events.

#include "Beach/Ground/GroundTiles.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"

namespace Quillmarsh::Demo {
namespace {

// The accessors look the shelf up in the scene at each call, so they still hold after a test has
// started the walk again. They do not check for null: the walk must have started before the first
// use.
class ShelfAndBox : public Testing::GameTest {
protected:
    static DemoShelf& Shelf() { return *Scene::First<DemoShelf>(); }
    static CornellBox& Box() { return *Shelf().box; }
    static Camera& Eye() { return *Shelf().player->Camera(); }
    static Vec2 Middle() { return Screen::Size() / 2.0f; }

    // Walks up to the find of that spot, taps it and keeps it. If no find has the spot, nothing is
    // tapped and the wait for holding fails, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop there.
    void KeepOpeningFind(int spot)
    {
        for (const DemoFind& find : Scene::All<DemoFind>()) {
            if (find.spot != spot) continue;
            Shelf().player->Place(find.Position() - Forward * 1.5f, 0, 45);
            // The camera has to follow the player to the new place before the find is projected to
            // the screen, or the tap would land where the find was seen from the old one.
            game.Step();
            game.Tap(Eye().WorldToScreen(find.TapCentre()));
            break;
        }
        ASSERT_TRUE(game.WaitUntil([] { return Shelf().finds->Holding(); }));
        game.Wait(0.5);
        Press("Keep");
        game.Wait(1.2);
    }

    void TapOnShelf(const std::string& asset)
    {
        ASSERT_TRUE(game.WaitUntil([&] { return Scene::Find("Shelf " + asset) != nullptr; }));
        // The point to tap is worked out after this pause, from where the item stands by then.
        game.Wait(0.5);
        game.Tap(Eye().WorldToScreen(Scene::Find("Shelf " + asset)->Position()));
        game.Wait(0.5);
    }

    void TapCompartment(int i)
    {
        // A compartment's centre is flat, so the box's depth is added as z and the box's origin
        // moves it into the world. It is projected by the box's own camera, since the walker's is
        // off while the box shows.
        const Vec3 centre{Box().Compartment(i).Centre(), Box().depth};
        game.Tap(Box().BoxCamera()->WorldToScreen(CornellBox::Origin + centre));
        game.Wait(0.5);
    }

    /// Frames with their pictures, so that every enabled camera renders and runs its hooks, as on a device.
    void Draw(int frames)
    {
        // Stepping by the usual frame time keeps the game's pace the same as in the tests that
        // draw nothing.
        for (int frame = 0; frame < frames; ++frame)
            game.App().Step(Drive::GameDriver::StepSeconds, Application::Drawing::Picture);
    }

    /// Waits for it to load.
    SceneObject& ModelInBox(const std::string& asset)
    {
        const auto model = [&] { return Scene::Find("Box " + asset)->FindBelow("model"); };
        // The object is looked for before the wait because the lambda dereferences it. This throws
        // where other helpers assert, since a fatal GoogleTest assertion needs a function that
        // returns void.
        if (!Scene::Find("Box " + asset) || !game.WaitUntil(model)) throw std::runtime_error(asset + " is not shown");
        return *model();
    }
};

TEST_F(ShelfAndBox, WhatIsKeptArrangedAndSharedIsAsItWasLeftAfterARestart)
{
    StartWalk();
    game.Wait(2);
    for (int spot = 0; spot < 3; ++spot)
        ASSERT_NO_FATAL_FAILURE(KeepOpeningFind(spot));
    ASSERT_EQ(PlayerCollection::Count(), 3);
    const std::string chosen = PlayerCollection::Entries()[1].asset;

    Press("Collection");
    TapOnShelf(chosen);
    SceneObject& forward = *Scene::Find("Shelf " + chosen);
    ASSERT_TRUE(game.WaitUntil([&] { return forward.FindBelow("detail") != nullptr; }));
    // The tapped item has come forward to the middle of the view, 0.34 in front of the camera.
    EXPECT_TRUE(Testing::Near(Eye().WorldToViewport(forward.Position()), {0.5f, 0.5f, 0.34f}, 0.01f));

    Press("Box");
    TapCompartment(4);
    ASSERT_TRUE(Shelf().Picking());
    TapOnShelf(chosen);
    ASSERT_EQ(Box().Selected(), 4);
    const Quat asPut = ModelInBox(chosen).Rotation();
    // While the compartment is selected, a drag turns the item in it: 100 pixels to the right make
    // about 45 degrees.
    game.Drag(Middle() - Vec2(200, 0), Middle() - Vec2(100, 0), 0.3);
    const Quat turned = ModelInBox(chosen).Rotation();
    EXPECT_NEAR(AngleBetween(asPut, turned), 45, 8);

    for (const char* name : {"Edit", "Tile Cabinet", "Tab Light", "Tile Late sun", "Tab Wall", "Tile Deep sea", "Done"})
        Press(name);
    // After Done the same kind of drag turns the view of the box instead of the item.
    game.Drag(Middle() - Vec2(300, 0), Middle() - Vec2(200, 0), 0.3);
    const Quat view = Box().BoxCamera()->Object().Rotation();
    EXPECT_GT(EulerAngles(view).y, 20);

    // Called for its wait alone, so that the model stands in the box when the picture is taken.
    ModelInBox(chosen);
    Press("Share");
    const Result<Image> picture = LoadPng(Folders::Cache() / "Quillmarsh box.png");
    ASSERT_TRUE(picture) << picture.Reason();
    EXPECT_EQ(Int2(picture->width, picture->height), Int2(1620, 2025));
    EXPECT_EQ(log.Count("My box of finds from Quillmarsh"), 1);

    // A new start drops what was held in memory, so the checks below read what was stored: the
    // layout, the light and the wall from the tiles pressed above, and the turns of the view and
    // of the item.
    StartWalk();
    Press("Collection");
    EXPECT_EQ(Shelf().ShelfCount(), 2);
    Press("Box");
    EXPECT_EQ(Box().Layout().id, "cabinet");
    EXPECT_EQ(Shelf().applier->Current()->sunElevation, 16);
    EXPECT_EQ(BoxArrangement::Wall(), "sea");
    EXPECT_NEAR(AngleBetween(Box().BoxCamera()->Object().Rotation(), view), 0, 0.1f);
    EXPECT_NEAR(AngleBetween(ModelInBox(chosen).Rotation(), turned), 0, 0.1f);
    EXPECT_TRUE(Box().Compartment(4).Contains(ModelInBox(chosen).Parent()->LocalPosition()));
}

TEST_F(ShelfAndBox, TheBeachIsAsBeforeOnceTheBoxHasClosed)
{
    StartWalk();
    Shelf().applier->profile->timeOverride = 5;  // holds the waves still
    ASSERT_TRUE(game.Stand(500, 8, 290, 35));
    game.Wait(1);
    const float shadowDistance = Environment::Current().shadowDistance;
    const Image before = game.App().Capture();

    Press("Collection");
    Press("Box");
    // Draws a picture with the box open, so that the cameras have run before the walker's is
    // checked to be off.
    game.App().Capture();
    EXPECT_FALSE(Eye().Enabled());
    TapCompartment(0);
    for (const char* name : {"Close", "Back", "Close"})
        Press(name);
    // Puts the hour back, so that the time spent in the menus does not count as a change of the
    // beach.
    game.SetClock(StartUtc);
    game.Wait(0.5);

    EXPECT_EQ(Environment::Current().shadowDistance, shadowDistance);
    EXPECT_EQ(Shelf().applier->examineDistance, 0);
    const Image after = game.App().Capture();
    double difference = 0;
    // A mean over the green channel, not a count of changed pixels: small differences all over are
    // let through up to 2.5 levels on average.
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        difference += std::abs(before.pixels[i][1] - after.pixels[i][1]);
    EXPECT_LT(difference / static_cast<double>(before.pixels.size()), 2.5);
}

TEST_F(ShelfAndBox, TheWalkersGroundTilesAreNeitherDroppedNorBakedAgainWhileTheBoxShows)
{
    StartWalk();
    ASSERT_TRUE(game.Stand(500, 8, 290, 35));
    const Beach::GroundTiles& tiles = *Scene::First<Beach::GroundTiles>();
    // Per slot: the tile, and 1 once it is baked.
    const auto ring = [&] {
        std::vector<std::array<int, 3>> slots;
        for (const Vec4 slot : tiles.Coords().first(16))
            slots.push_back({ToInt(slot.x), ToInt(slot.y), ToInt(slot.z)});
        return slots;
    };
    const Int2 underfoot = tiles.TileAt(Eye().Object().Position());
    ASSERT_TRUE(game.WaitUntil([&] {
        // The condition draws a frame itself, so that the cameras' hooks run between the checks.
        // It holds once the 16 slots are baked and lie within two tiles of the one underfoot, on
        // both axes.
        Draw(1);
        return std::ranges::all_of(ring(), [&](const auto& slot) {
            return slot[2] == 1 && std::abs(slot[0] - underfoot.x) <= 2 && std::abs(slot[1] - underfoot.y) <= 2;
        });
    }));
    const auto walkers = ring();
    const int baked = tiles.TilesBaked();

    Press("Collection");
    Press("Box");
    ASSERT_TRUE(Shelf().BoxShowing());
    // Twenty drawn frames give the box's camera, which looks at another place, the chance to pull
    // the tiles after it.
    Draw(20);
    EXPECT_EQ(ring(), walkers);
    Press("Back");
    Press("Close");
    Draw(1);

    EXPECT_TRUE(Eye().Enabled());
    EXPECT_EQ(ring(), walkers);
    // The ring alone would not show a tile that was dropped and then baked again into its slot;
    // the running count does.
    EXPECT_EQ(tiles.TilesBaked(), baked);
}

}  // namespace
}  // namespace Quillmarsh::Demo
