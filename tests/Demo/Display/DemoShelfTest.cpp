/*
 * Checks the shelf that shows the player's collection: the order and places of the finds, focusing
 * one, downloads, and the release of everything on closing. Entries are added with Keep before the
 * shelf opens, and the tests then step or wait while models load and movements settle. Places are
 * measured from the eye, while leaks are found by comparing counts of live resources and scene
 * objects before and after. Closing takes some time, so those counts are read half a second after
 * Close.
 */
#include "Demo/Finds/FindFiles.h"
#include "DisplayTest.h"
#include "LookDev/Objects/LookDevObjectSeating.h"
#include "Support/Eventually.h"
#include "Support/FileServer.h"

namespace Quillmarsh::Demo {
namespace {

using Testing::Near;

class Shelf : public DisplayTest {
protected:
    /// As the eye sees it.
    Vec3 PlaceOf(const std::string& asset) const
    {
        // Works only for a find that is on the shelf, since the result of the search is used
        // without a check for null.
        return eye->Object().ToLocal(Scene::Find("Shelf " + asset)->Position());
    }

    void OpenWithSeven()
    {
        // The order matters: each entry is a second newer than the one before, so the plank, kept
        // last, comes first on the shelf.
        for (const char* asset : {"shell_clam_01", "shell_clam_02", "shell_clam_03", "stone_slate_01", "stone_slate_02",
                                  "stone_slate_03", "driftwood_plank_01"})
            Keep(asset);
        shelf->Open();
        Wait(2);
    }
};

TEST_F(Shelf, ShowsTheNewestFirstAndSpringsBackFromAFlingPastEitherEnd)
{
    OpenWithSeven();
    // Finds fill columns of two from the top, 0.17 m apart. The oldest of the seven has index 6
    // and so lies at the top of the fourth column, at -0.17 + 3 * 0.17 = 0.34.
    EXPECT_TRUE(Near(PlaceOf("driftwood_plank_01"), {-0.17f, 0.085f, 0.55f}));
    EXPECT_TRUE(Near(PlaceOf("stone_slate_03"), {-0.17f, -0.085f, 0.55f}));
    EXPECT_TRUE(Near(PlaceOf("shell_clam_01"), {0.34f, 0.085f, 0.55f}));

    const SceneObject& plank = *Scene::Find("Shelf driftwood_plank_01");
    const Vec3 size = LookDev::LookDevObjectSeating::BoundsIn(plank, plank.WorldToLocal())->Size();
    EXPECT_NEAR(std::max(size.x, size.z), 0.12f, 1e-3f);

    shelf->Drag({-100, 0});
    Wait(4);
    // At the far end the last column rests where the first one did, 0.51 m further along, however
    // hard the fling was.
    EXPECT_NEAR(PlaceOf("shell_clam_01").x, -0.17f, 1e-3f);
    shelf->Drag({100, 0});
    Wait(4);
    EXPECT_NEAR(PlaceOf("shell_clam_01").x, 0.34f, 1e-3f);
}

TEST_F(Shelf, ATapNearAFindBringsItForwardAndAnyTapPutsItBack)
{
    OpenWithSeven();
    std::vector<std::string> focused;
    shelf->OnFocusChanged.Listen(*shelf, [&](const auto* entry) { focused.push_back(entry ? entry->asset : ""); });
    // Taken before the taps, because the find leaves this place once it comes forward.
    const Vec2 at = eye->WorldToScreen(Scene::Find("Shelf stone_slate_02")->Position());

    // Misses at 19 pixels, where 17 is near enough. Had both hit, the second would have put the
    // find back and the list below would differ.
    shelf->Tap(at + Vec2(0, 19));
    shelf->Tap(at + Vec2(0, 17));
    shelf->Zoom(0.1f);
    Wait(2);
    EXPECT_TRUE(Near(PlaceOf("stone_slate_02"), {0, 0, 0.17f}));
    EXPECT_FLOAT_EQ(shelf->applier->examineDistance, 0.17f);
    shelf->Tap({0, 0});
    EXPECT_EQ(focused, (std::vector<std::string>{"stone_slate_02", ""}));
}

TEST_F(Shelf, CopiesShareOneModelAndClosingGivesEverythingBack)
{
    for (int i = 0; i < 20; ++i)
        Keep("shell_whelk_01");
    Keep("shell_unheard_of");
    const ResourceCounts before = LiveResources;
    const std::size_t objects = Scene::ObjectCount();

    shelf->Open();
    Wait(1);
    EXPECT_EQ(shelf->ShelfCount(), 21);
    // The entry without a model still counts among the 21, but no object is left for it.
    EXPECT_EQ(Scene::Find("Shelf shell_unheard_of"), nullptr);
    // Twenty whelks add a single mesh between them.
    EXPECT_EQ(LiveResources.meshes, before.meshes + 1);

    shelf->Close();
    Wait(0.5f);
    EXPECT_EQ(LiveResources.textures, before.textures);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_EQ(PlayerCollection::Count(), 21);
}

TEST_F(Shelf, AnAddressThatFailedIsNotAskedAgainUntilTheShelfNextOpens)
{
    const Testing::FileServer server(Testing::SourceFolder() / "tests/Fuzz/corpus/jpeg.glb");
    for (int i = 0; i < 3; ++i)
        Keep("shell_gone", server.Url("/gone"));
    // Counts the warnings in the log, as each failed download leaves one.
    const auto failures = [&] { return log.Count("[Finds] could not download"); };
    // Long enough in real time for the server to turn down another request.
    const auto settle = [&] {
        // The server answers in real time, not in the app's stepped time, so the wait goes by the
        // steady clock while the app keeps stepping.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        std::ignore = Testing::Eventually([&] { return std::chrono::steady_clock::now() > until; }, [&] { Step(); });
    };

    shelf->Open();
    ASSERT_TRUE(Testing::Eventually([&] { return failures() > 0; }, [&] { Step(); }));
    for (int refill = 0; refill < 2; ++refill) {  // as choosing a find for the box does
        shelf->Refresh();
        settle();
    }
    // Three entries share the address and the shelf was refilled twice, yet it was asked only
    // once. Reopening below brings the second failure.
    EXPECT_EQ(failures(), 1);

    shelf->Close();
    Wait(0.5f);
    shelf->Open();
    EXPECT_TRUE(Testing::Eventually([&] { return failures() == 2; }, [&] { Step(); }));
}

TEST_F(Shelf, ClosingAtAnyMomentOfAnImportGivesEverythingBack)
{
    // Large enough that its textures and meshes go up over several frames, on the shelf and in the box at once.
    BoxArrangement::Put(0, Keep("coral_branching_02"), 0);
    Keep("coral_branching_02");
    // The root object may be there before its model, so only the child named "model" shows that
    // the import is done.
    const auto shown = [](const char* name) {
        const SceneObject* root = Scene::Find(name);
        return root && root->FindBelow("model");
    };

    shelf->Open();
    shelf->OpenBox();
    int framesToShow = 0;
    for (; !shown("Shelf coral_branching_02") || !shown("Box coral_branching_02"); ++framesToShow) {
        ASSERT_LT(framesToShow, 60);
        Step();
    }
    shelf->Close();
    Wait(0.5f);
    // Counted after one full opening and closing, so that whatever is loaded once and then kept is
    // not taken for a leak.
    const ResourceCounts before = LiveResources;

    // Closes one frame later in each round, from no frame at all up to the one in which both
    // models are shown.
    for (int frames = 0; frames <= framesToShow; ++frames) {
        shelf->Open();
        shelf->OpenBox();
        Step(frames);
        shelf->Close();
        Wait(0.5f);
        EXPECT_EQ(LiveResources.textures, before.textures) << frames;
        EXPECT_EQ(LiveResources.meshes, before.meshes) << frames;
        EXPECT_EQ(LiveResources.buffers, before.buffers) << frames;
    }
}

TEST_F(Shelf, ClosingAnEmptyOneEndsTheBlur)
{
    shelf->Open();
    Wait(0.5f);
    // Even with no finds the look is focused at the shelf's distance, and closing has to set it
    // back to 0.
    EXPECT_FLOAT_EQ(shelf->applier->examineDistance, 0.55f);
    shelf->Close();
    Wait(0.5f);
    EXPECT_EQ(shelf->applier->examineDistance, 0);
}

TEST_F(Shelf, ClosingWhileChoosingUnwindsInOrderAndStopsEveryDownload)
{
    const Testing::FileServer server(Testing::SourceFolder() / "tests/Fuzz/corpus/jpeg.glb");
    // A download under way keeps a .part file in its tier's folder, so the number of these files
    // tells how many are running.
    const auto parts = [](const char* tier) { return Files::List(FindFiles::Cache() / tier, ".part").size(); };
    // The /stall address keeps its download from finishing, so both are still under way when the
    // shelf closes.
    BoxArrangement::Put(0, Keep("shell_boxed", server.Url("/stall")), 0);
    Keep("shell_shelved", server.Url("/stall"));
    shelf->Open();
    shelf->OpenBox();
    shelf->BeginPick(1);
    ASSERT_EQ(parts("beach"), 1u);
    ASSERT_EQ(parts("examine"), 1u);

    std::string ended;
    shelf->OnPickChanged.Listen(*shelf, [&](bool) { ended += "pick "; });
    shelf->OnBoxChanged.Listen(*shelf, [&](bool) { ended += "box "; });
    shelf->OnOpenChanged.Listen(*shelf, [&](bool) { ended += "shelf"; });
    shelf->Close();
    Wait(0.5f);
    // The listeners write in the order in which they are called: what was opened last ends first,
    // and each tells of its end just once.
    EXPECT_EQ(ended, "pick box shelf");
    EXPECT_EQ(parts("beach") + parts("examine"), 0u);
    EXPECT_TRUE(eye->Enabled());
}

}  // namespace
}  // namespace Quillmarsh::Demo
