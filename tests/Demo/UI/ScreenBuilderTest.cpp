/*
 * Builds tracked text and tier marks on a real canvas and reads back the graphics that would be
 * shown. It also loads the packaged fonts by name, where a missing one must give the built-in font
 * and not an error.
 */
#include "Demo/UI/ScreenBuilder.h"

#include "Engine/Canvas/Canvas.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Demo {
namespace {

class ScreenBuilderTest : public Testing::EngineTest {
protected:
    Canvas& canvas = Scene::Create("canvas").Add<Canvas>();
};

TEST_F(ScreenBuilderTest, TrackedTextIsACentredRowOfLettersThatLastsWhileItsTextDoes)
{
    TrackedText& tracked = ScreenBuilder::Tracked(canvas, "n n", Font::BuiltIn(), 40, Colors::White, 0.25f);
    const auto shown = Canvas::ShownOnScreen();
    ASSERT_EQ(shown.size(), 3u);
    // The space is a graphic of its own, so it is the middle one of three and sits at 160, half
    // the screen's 320 pixels. The gap of 10 is the tracking, 0.25, times the size, 40.
    EXPECT_NEAR(shown[1].frame.rect.Centre().x, 160, 0.01f);
    EXPECT_GT(shown[1].frame.rect.width, 5);
    EXPECT_NEAR(shown[2].frame.rect.x - shown[1].frame.rect.Max().x, 10, 0.01f);

    // The reference turns false once its graphic is destroyed. It must still hold after a frame,
    // so setting an equal text may not rebuild the letters.
    const Ref<Graphic> first = shown[0].graphic;
    tracked.SetValue("n n");
    Step();
    EXPECT_TRUE(first);

    tracked.SetValue(std::string(1 << 20, 'x'));
    EXPECT_EQ(Canvas::ShownOnScreen().size(), TrackedText::MaxLetters);
}

TEST_F(ScreenBuilderTest, MarksCountTheTier)
{
    // Lit marks have an alpha of 0.9 and unlit ones 0.22, and without a tier all four vanish. The
    // cases share one row, so each must also undo the one before.
    const std::pair<std::optional<Rarity::Tier>, Vec4> cases[] = {
        {Rarity::Tier::Common, {0.9f, 0.22f, 0.22f, 0.22f}},
        {Rarity::Tier::VeryRare, Vec4(0.9f)},
        {std::nullopt, Vec4(0)},
    };
    const ScreenBuilder::MarkRow marks = ScreenBuilder::Marks(canvas, {0, 0});
    for (const auto& [tier, alphas] : cases) {
        ScreenBuilder::ShowMarks(marks, tier);
        EXPECT_EQ(Vec4(marks[0]->color.a, marks[1]->color.a, marks[2]->color.a, marks[3]->color.a), alphas);
    }
}

TEST_F(ScreenBuilderTest, EveryFontIsPackagedAndAMissingOneFallsBack)
{
    for (const char* name : {"FellSC", "FellItalic", "Spectral", "SpectralLight", "SpectralLightItalic"})
        EXPECT_NE(ScreenBuilder::Load(name), Font::BuiltIn()) << name;
    EXPECT_EQ(ScreenBuilder::Load("Missing"), Font::BuiltIn());
}

}  // namespace
}  // namespace Quillmarsh::Demo
