/*
 * Walks through the game's screens as a player would, by pressing named controls and tapping
 * compartments, and compares the visible texts, often as the complete ordered list, so that a
 * leftover from another screen fails too. Other checks measure rectangles on the screen.
 * OpenBoxWith sets up a stored collection and arrangement before it goes through the shelf to the
 * box. The screens are layers, so a test leaves them in the reverse order: Done, then Back, then
 * Close. A new screen size is set before the game is started at it.
 */
#include "Screens.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Display/CornellBox.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/UI/DemoUI.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;
using Drive::VisibleTexts;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* FirstHint = "Tap a find to pick it up";
constexpr const char* Tide = "the tide is coming in";

class Screens : public GameTest {
protected:
    // Reached through the shelf at each call, since a start builds a new scene.
    static CornellBox& Box() { return *Scene::First<DemoShelf>()->box; }

    void OpenBoxWith(std::initializer_list<int> compartments)
    {
        StartWalk();
        for (const int i : compartments) {
            // The compartment picks one of three clams: 0, 7 and 8 get shell_clam_01, 02 and 03. A
            // new find goes to the end of the entries, so the last one is what Put places.
            PlayerCollection::Add(fmt::format("shell_clam_0{}", i % 3 + 1), "shell");
            BoxArrangement::Put(i, PlayerCollection::Entries().back(), 0);
        }
        Press("Collection");
        Press("Box");
    }

    /// Every control that can be tapped now: wholly on the safe part of the screen, and clear of every other.
    static void ExpectControlsApart(std::string_view screen)
    {
        std::vector<std::pair<std::string, Rect>> controls;
        for (const ShownGraphic& shown : Canvas::ShownOnScreen()) {
            const SceneObject& object = shown.graphic->Object();
            // Graphics that take no input, are fully transparent or are neither a button nor a
            // field cannot be tapped, so they may overlap.
            if (!shown.takesInput || shown.alpha <= 0 || !(object.Get<Button>() || object.Get<InputField>())) continue;
            const Rect rect = shown.graphic->Area().OnScreen();
            const Rect safe = Screen::SafeArea();
            EXPECT_TRUE(safe.Contains(rect.Min()) && safe.Contains(rect.Max()))
                << object.name << " leaves the screen on " << screen;
            for (const auto& [name, other] : controls) {
                // Negative on an axis where the two are apart. Both axes must exceed half a pixel,
                // so buttons that merely share an edge, with an overlap of 0, pass.
                const Vec2 overlap = min(rect.Max(), other.Max()) - max(rect.Min(), other.Min());
                EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f)
                    << object.name << " covers " << name << " on " << screen;
            }
            controls.emplace_back(object.name, rect);
        }
        // Without this a screen that failed to open would pass for having nothing to compare.
        EXPECT_FALSE(controls.empty()) << screen;
    }

    void TapCompartment(int i)
    {
        // The two calls give the left edge and the right one, and their mean is the middle of the
        // compartment. The box must already be open.
        game.Tap((Box().ScreenEdgeOf(i, false) + Box().ScreenEdgeOf(i, true)) / 2.0f);
        game.Wait(0.4);
    }
};

TEST_F(Screens, TheStartCardHoldsTheBeachUntilItHasFadedAndTheHintComesOnce)
{
    Start();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Quillmarsh", "Begin", Tide}));
    EXPECT_THAT(VisibleTexts(), Contains(testing::MatchesRegex("[0-9]+ m along the shore")));
    // The card takes taps even in the corner, where it has no button, and so nothing beneath it
    // can be pressed.
    EXPECT_TRUE(Canvas::HitTest({5, 5}));
    EXPECT_FALSE(game.Press("Collection"));

    Press("Begin");
    // The tap on Begin starts the fade, and the game counts as started once that has ended.
    EXPECT_FALSE(DemoUI::Started());
    game.Wait(1.2);
    EXPECT_TRUE(DemoUI::Started());
    EXPECT_FALSE(Canvas::HitTest({5, 5}));
    EXPECT_THAT(VisibleTexts(), ElementsAre(Tide, "Collection"));

    // The hint is there about seven seconds after Begin and gone again before fifteen.
    game.Wait(6);
    EXPECT_THAT(VisibleTexts(), Contains(FirstHint));
    game.Wait(7.5);
    EXPECT_THAT(VisibleTexts(), Not(Contains(FirstHint)));
}

TEST_F(Screens, TheHoldPanelNamesAFindAndKeepingItIsCounted)
{
    StartWalk();
    DemoFinds& finds = *Scene::First<DemoFinds>();
    // A lambda, because finds may not lie on the beach yet: it is asked again until one is within
    // 30 of the player's feet.
    const auto nearest = [&] { return finds.NearestOnBeach(finds.player->Feet(), 30); };
    ASSERT_TRUE(game.WaitUntil(nearest));
    finds.PickUp(nearest());
    ASSERT_TRUE(game.WaitUntil([&] { return finds.Holding(); }));
    EXPECT_THAT(VisibleTexts(), ElementsAre(Tide, finds.HeldName(), finds.HeldWhere(), "Put back", "Keep"));

    Press("Keep");
    // As long as the hint took to appear in the test before, so its absence means that keeping a
    // find has cancelled it.
    game.Wait(6);
    EXPECT_THAT(VisibleTexts(), ElementsAre("1 find", Tide, "Collection")) << "and no hint any more";
    EXPECT_EQ(finds.CollectionOnScreen(), Drive::PointOfTarget("Collection"));
    EXPECT_EQ(Scene::Find("Collection")->Get<UiRect>()->scale, 1);
}

TEST_F(Screens, AShelfOpenedWhileTheDisplayFadesInIsNotDrawnOver)
{
    Start();
    Press("Begin");
    ASSERT_TRUE(game.WaitUntil(DemoUI::Started));
    // Pressed in the first moment that the walk accepts it, while the tide line and the Collection
    // button are still fading in. A second later neither may be among the shelf's texts.
    Press("Collection");
    game.Wait(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Your finds", "nothing kept yet", "Close",
                                            "Keep a find and it will be here", "Box", "Friends"));
}

TEST_F(Screens, TheShelfServesAsTheBoxsChooserAndThenGetsItsWordsBack)
{
    OpenBoxWith({0});
    // Compartment 4 is empty, so the tap opens the shelf as a chooser. The one find is already in
    // the box, which leaves none to offer.
    TapCompartment(4);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Your finds", "choose one for the box", "Close",
                                            "Nothing left on the shelf: keep more finds"));
    // Close on the chooser returns to the box and not to the walk.
    Press("Close");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Back", "Edit", "Share"));
    Press("Back");
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("one, since the ")));
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Box", "Friends", "Tap a find to look at it, drag to see more"}));
}

TEST_F(Screens, TheCalloutStandsBesideItsCompartmentOnTheSideThatHasRoom)
{
    game.screen = {400, 400};
    OpenBoxWith({3, 5});
    // One callout serves all compartments and is moved, so the reference stays good for both taps.
    const UiRect& callout = *Scene::Find("Selected")->Get<UiRect>();

    TapCompartment(5);
    EXPECT_THAT(VisibleTexts(), Contains("Clam shell: drag to turn it, pinch to look closer"));
    // Compartment 5 has its room on the left, so the callout's right edge ends 6 before the
    // compartment; for 3 it begins 6 after the right edge.
    EXPECT_NEAR(callout.OnScreen().Max().x, Box().ScreenEdgeOf(5, false).x - 6, 1);
    TapCompartment(3);
    EXPECT_NEAR(callout.OnScreen().x, Box().ScreenEdgeOf(3, true).x + 6, 1);

    Press("TakeOut");
    // Two finds were put in and the one in compartment 3 was taken out.
    EXPECT_EQ(Box().Filled(), 1);
    EXPECT_THAT(VisibleTexts(), Not(Contains("Take out")));
}

TEST_F(Screens, TheStylePanelMakesRoomForItselfAndSaysWhatALayoutCost)
{
    OpenBoxWith({0, 7, 8});
    TapCompartment(0);
    Press("Edit");
    EXPECT_NEAR(Box().panel, 0.35f, 1e-4f);
    // Share and Change belong to the box without the panel and cannot be pressed while it is open.
    EXPECT_FALSE(game.Press("Share"));
    EXPECT_FALSE(game.Press("Change"));

    Press("Tile Shelves");
    // Of the three finds in 0, 7 and 8 the smaller layout keeps one. The others return to the
    // collection and are not lost.
    EXPECT_THAT(VisibleTexts(), Contains("two finds went back to the shelf"));
    Press("Tab Wall");
    Press("Tile Sage");
    EXPECT_EQ(BoxArrangement::Wall(), "sage");
    EXPECT_TRUE(Scene::Find("Tile Sage")->FindBelow("Current"));

    Press("Done");
    EXPECT_EQ(Box().panel, 0);
    EXPECT_THAT(VisibleTexts(), Contains("Tap a compartment to change it, drag to turn the box"));
    Press("Edit");
    EXPECT_THAT(VisibleTexts(), Contains("Deep sea"));

    TapCompartment(0);
    EXPECT_THAT(VisibleTexts(), Not(Contains("Take out")));
    Press("Done");
    EXPECT_THAT(VisibleTexts(), Contains("Clam shell: drag to turn it, pinch to look closer"))
        << "for the find that was chosen beside the panel";
    EXPECT_THAT(VisibleTexts(), Not(Contains("Take out"))) << "the callout waits for the next choice";
}

TEST_F(Screens, ABoxStoredAsSeenFromBehindItsWallOpensFacingThePlayer)
{
    Start();
    // Written before OpenBoxWith starts the game again, so that this start reads it. The yaw looks
    // from behind, and the pitch is far beyond any real angle.
    Preferences::SetText(BoxArrangement::Key, R"({"slots":[],"viewYaw":180,"viewPitch":-1e30})");
    OpenBoxWith({4});
    TapCompartment(4);
    // A negative z puts the camera on the open side, and the tap reaching compartment 4 shows that
    // the view is usable too.
    EXPECT_LT(Box().BoxCamera()->Object().LocalPosition().z, 0);
    EXPECT_EQ(Box().Selected(), 4);
}

TEST_F(Screens, NoControlLeavesTheScreenOrCoversAnotherAtTheShapesOfCommonScreens)
{
    for (const Int2 screen : {Int2(1600, 740), Int2(1280, 720), Int2(2340, 1080), Int2(1024, 768), Int2(520, 900)}) {
        game.screen = screen;
        const std::string size = fmt::format("{}x{}", screen.x, screen.y);
        // This start is for the card alone; StartWalk then starts again and goes past it.
        Start();
        ExpectControlsApart(size + ", the start card");
        StartWalk();
        PlayerCollection::Add("shell_clam_01", "shell");
        BoxArrangement::Put(4, PlayerCollection::Entries().back(), 0);
        Press("Collection");
        ExpectControlsApart(size + ", the shelf");
        Press("Friends");
        ExpectControlsApart(size + ", the friends");
        Press("Close");
        Press("Box");
        ExpectControlsApart(size + ", the box");
        TapCompartment(4);
        ExpectControlsApart(size + ", a find chosen in the box");
        Press("Edit");
        ExpectControlsApart(size + ", the style panel");
        // Back out one layer at a time, from panel to box to shelf to beach, as the walk's own
        // controls are checked next.
        Press("Done");
        Press("Back");
        Press("Close");
        ExpectControlsApart(size + ", the walk");

        DemoFinds& finds = *Scene::First<DemoFinds>();
        const auto nearest = [&] { return finds.NearestOnBeach(finds.player->Feet(), 30); };
        ASSERT_TRUE(game.WaitUntil(nearest));
        finds.PickUp(nearest());
        ASSERT_TRUE(game.WaitUntil([&] { return finds.Holding(); }));
        // Gives the hold panel time to settle before its controls are measured.
        game.Wait(0.4);
        ExpectControlsApart(size + ", a find in the hand");
    }
}

TEST_F(Screens, EveryButtonCanBeReachedInAWindowOfAnyShape)
{
    // Tall, tiny and very flat windows, far from any usual shape. Here controls need only be
    // reachable, while overlaps are left to the test above.
    for (const Int2 screen : {Int2(240, 640), Int2(96, 54), Int2(1200, 120)}) {
        game.screen = screen;
        StartWalk();
        // The order is a path: each button is on the screen that the one before it leads to. The
        // first Close leaves the friends, the last one the shelf.
        for (const char* name : {"Collection", "Friends", "AddCode", "Close", "Box", "Edit", "Tab Light", "Tile Noon",
                                 "Done", "Back", "Close"}) {
            // A button that is not there becomes (-1, -1), which lies outside the safe area, so
            // the ASSERT reports it by name.
            const Vec2 middle = Drive::PointOfTarget(name).value_or(Vec2(-1));
            ASSERT_TRUE(Screen::SafeArea().Contains(middle)) << name << " at a width of " << screen.x;
            Press(name);
        }
        game.App().Capture();
        EXPECT_THAT(VisibleTexts(), Contains("Collection"));
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
