#include "Demo/Finds/FindFiles.h"
#include "DisplayTest.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

using Testing::Near;

class Box : public DisplayTest {
protected:
    Vec2 OnScreen(Vec3 inSet) const { return box->BoxCamera()->WorldToScreen(CornellBox::Origin + inSet); }
    static bool Shows(const std::string& asset) { return Scene::Find("Box " + asset)->GetInChildren<MeshRenderer>(); }
};

TEST_F(Box, EveryLayoutGetsItsDividersAndEveryCompartmentItsTaps)
{
    const std::pair<const char*, std::size_t> dividers[] = {
        {"nine", 12}, {"large", 6}, {"shelves", 5}, {"cabinet", 12}};
    box->Open();
    EXPECT_TRUE(Near(box->Compartment(0).Min(), {-0.157f, 0.057f}));
    EXPECT_TRUE(Near(box->Compartment(8).Max(), {0.157f, -0.057f}));

    for (const auto& [id, count] : dividers) {
        box->SetLayout(BoxLayouts::Get(id));
        Step();
        EXPECT_EQ(Scene::Find("Inside")->Children().size(), count + 1) << id;  // and the outline
        for (int i = 0; i < std::ssize(box->Layout().compartments); ++i)
            EXPECT_EQ(box->CompartmentAt(OnScreen({box->Compartment(i).Min() + 0.002f, 0.063f})), i) << id;
        EXPECT_EQ(box->CompartmentAt(OnScreen({0.16f, 0, 0.063f})), -1);
    }
}

TEST_F(Box, StandsInTheMiddleOfWhatThePanelLeavesAndZoomsOnTheSelection)
{
    box->Open();
    for (const auto& [panel, x] : {std::pair{0.0f, 160.0f}, {0.5f, 80}, {0.9f, 48}}) {
        box->panel = panel;
        Step();
        EXPECT_TRUE(Near(OnScreen({0, 0, 0.0325f}), {x, 90}, 0.1f)) << panel;
    }
    box->panel = 0;
    box->Select(0);
    box->Zoom(0.01f);
    Step();
    EXPECT_TRUE(Near(OnScreen({-0.107f, 0.107f, 0.0325f}), {160, 90}, 0.1f));
}

TEST_F(Box, AFindStaysClearOfWallsLabelAndGlassHoweverItIsTurned)
{
    box->Open();
    box->Put(4, Keep("driftwood_plank_01"));
    ASSERT_TRUE(WaitUntil([] { return Shows("driftwood_plank_01"); }));
    const std::string stored = Preferences::GetText(BoxArrangement::Key);

    for (int turn = 0; turn < 12; ++turn) {
        box->Drag({31, 17});
        const Bounds bounds = LookDev::LookDevObjectSeating::WorldBounds(*Scene::Find("Box driftwood_plank_01"));
        EXPECT_TRUE(Near(Vec2(bounds.centre), {0, 600.011f}, 2e-4f));
        EXPECT_NEAR(bounds.Max().z, 0.053f, 2e-4f);
        const Vec3 share = bounds.Size() / Vec3(0.074f, 0.0577f, 0.045f);
        EXPECT_NEAR(std::max({share.x, share.y, share.z}), 1, 0.01f);
    }
    EXPECT_EQ(Preferences::GetText(BoxArrangement::Key), stored);
    box->Suspend(true);
    EXPECT_NE(Preferences::GetText(BoxArrangement::Key), stored);
}

TEST_F(Box, FallsBackToTheBeachModelAndThenToTheLabelAlone)
{
    const Path model = Testing::SourceFolder() / "tests/Fuzz/corpus/jpeg.glb";
    ASSERT_TRUE(Files::WriteBytes(FindFiles::Cache() / "beach/shell_plain.glb", *Files::ReadBytes(model)));
    const PlayerCollection::Entry entries[] = {{.asset = "shell_plain", .beachUrl = "http://cached.invalid/"},
                                               {.asset = "shell_gone"}};
    box->OpenWith(entries);
    Wait(1);
    EXPECT_TRUE(Shows("shell_plain"));
    EXPECT_FALSE(Shows("shell_gone"));
    EXPECT_NE(Scene::Find("Label 1"), nullptr);
    EXPECT_TRUE(BoxArrangement::At(0).Empty());
}

TEST_F(Box, ThePictureIgnoresTheLiveViewAndLeavesItAsItWas)
{
    box->Open();
    const Bytes plain = *box->Capture(80, 100);
    box->Select(2);
    box->Zoom(0.5f);
    box->panel = 0.35f;
    Step();
    const Vec3 place = box->BoxCamera()->Object().Position();

    EXPECT_TRUE(*box->Capture(80, 100) == plain);
    EXPECT_EQ(box->BoxCamera()->Object().Position(), place);
    EXPECT_NE(Scene::Find("Selection"), nullptr);
    EXPECT_EQ(Scene::Find("Mark"), nullptr);
}

TEST_F(Box, APictureThatCannotBeWrittenIsAnErrorAndIsNotShared)
{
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
    EXPECT_TRUE(std::isfinite(BoxArrangement::ViewYaw()) && std::isfinite(BoxArrangement::ViewPitch()));
    const Quat spun = SpunByDrag(NoRotation, {40, 0}, NoRotation);
    EXPECT_TRUE(std::isfinite(spun.w) && std::isfinite(spun.x) && std::isfinite(spun.y) && std::isfinite(spun.z));
}

}  // namespace
}  // namespace Quillmarsh::Demo
