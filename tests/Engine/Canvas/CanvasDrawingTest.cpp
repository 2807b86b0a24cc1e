/*
 * Draws canvases and checks the pixels that come out. Most tests place white pictures or text on a
 * black ground, capture the screen or read a camera's target, and let Inked find the rectangle
 * that was painted. Expected rectangles are in pixels from the bottom left, so each follows from
 * the canvas scale and the anchors. Others compare whole images or count draw calls.
 */
#include "CanvasFixture.h"
#include "Engine/Canvas/FadeGroup.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::Testing {
namespace {

class CanvasDrawingTest : public CanvasFixture {
protected:
    CanvasDrawingTest()
    {
        // A black ground without post-processing leaves the canvas as the source of any bright
        // pixel.
        camera.background = Colors::Black;
        camera.postProcessing = false;
    }

    Text& PutText(const Component& parent, std::string words, int size)
    {
        auto& text = UiRect::Create(parent.Object(), "text").Stretch().Object().Add<Text>();
        text.text = std::move(words);
        text.size = size;
        text.alignment = Anchor::Centre;
        return text;
    }

    Camera& camera = Scene::Create("camera").Add<Camera>();
};

/// The pixels around everything whose red is above a half.
Rect Inked(const Image& image)
{
    // The corners start at the wrong ends, so the first pixel found sets both. One is added to the
    // upper corner to cover the pixel itself: a single pixel gives a rectangle of 1 x 1.
    Vec2 low(image.width, image.height);
    Vec2 high(0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y)[0] > 127) {
                low = min(low, Vec2(x, y));
                high = max(high, Vec2(x + 1, y + 1));
            }
    // If nothing was found the upper corner is still 0, and an empty rectangle is returned in
    // place of one turned inside out.
    return high.x > 0 ? Rect::Between(low, high) : Rect();
}

TEST_F(CanvasDrawingTest, AlphaIsAShareOfLight)
{
    auto& ground = Put<Picture>(canvas, {0, 0, 160, 90});
    auto& veil = Put<Picture>(canvas, {0, 0, 160, 90});
    for (const float behind : {0.15f, 0.5f, 0.85f}) {
        for (const auto& [grey, alpha] : {std::pair{0.12f, 0.62f}, {0.12f, 0.95f}, {0.95f, 0.22f}, {0.3f, 1.0f}}) {
            ground.color = Color::FromRgb(Vec3(behind));
            veil.color = Color::FromRgb(Vec3(grey), alpha);
            // The mixing is done in linear light and turned back into a screen value. Grey 0.95 at
            // 0.22 over 0.15 comes to about 127 of 255, where mixing the screen values directly
            // would give about 83.
            const float light = Lerp(GammaToLinear(behind), GammaToLinear(grey), alpha);
            EXPECT_NEAR(app->Capture().At(100, 100)[1], 255 * LinearToGamma(light), 11)
                << grey << " at " << alpha << " over " << behind;
        }
    }
}

TEST_F(CanvasDrawingTest, AWholeScreenIsOneDrawAndAHiddenOneNone)
{
    Draw();
    // The draws of an empty canvas are counted first, so what the graphics add can be told apart.
    const int without = Graphics::Stats().draws;
    Image dot(4, 4);
    for (int i = 0; i < 5; ++i) {
        // Each picture has a sprite of its own and each text its own size and a blurred shadow.
        // They must still share one draw.
        Put<Picture>(canvas, {0, 0, 20, 20}).sprite = std::make_shared<Sprite>(dot, i % 2);
        PutText(canvas, "shell", 10 + i).shadows = {{.blur = 3}};
    }
    Draw();
    EXPECT_EQ(Graphics::Stats().draws, without + 1);

    canvas.Object().Add<FadeGroup>().alpha = 0;
    Draw();
    EXPECT_EQ(Graphics::Stats().draws, without);
}

TEST_F(CanvasDrawingTest, TextOutlastsAFullAtlas)
{
    PutText(canvas, "Keep", 30);
    const Image before = app->Capture();
    EXPECT_TRUE(Near(Inked(before).Centre(), {160, 90}, 12));

    // As when a window is dragged through many sizes. It stands off the screen.
    Text& growing = PutText(canvas, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0);
    growing.Area().position.y = 1000;
    // 26 letters in 12 sizes ask for 312 large glyphs. "Keep" must come out pixel for pixel the
    // same after each size, even if its own letters had to be made again.
    for (growing.size = 100; growing.size < 112; ++growing.size)
        ASSERT_EQ(app->Capture().pixels, before.pixels) << growing.size;
}

TEST_F(CanvasDrawingTest, ACanvasInTheWorldIsSeenByItsCameraAtItsTrueSize)
{
    camera.orthographicSize = 0.09f;  // a millimetre to the pixel
    Canvas& slip = Scene::Create("slip").Add<Canvas>(CanvasSpace::World, camera);
    // At this scale 10 canvas units make a pixel, so the slip is 80 x 20 pixels. Its centre lies
    // 20 right of the screen's, at 180, so its left edge is at 140. The picture covers the left
    // half, 40 x 20.
    slip.Object().SetLocal({0.02f, 0, 1}, NoRotation, Vec3(0.0001f));
    slip.Area().size = {800, 200};
    Put<Picture>(slip, {0, 0, 400, 200});
    EXPECT_EQ(Inked(app->Capture()), (Rect{140, 80, 40, 20}));

    slip.camera = Scene::Create("other").Add<Camera>();
    // The slip belongs to a camera that is switched off, and the one still drawing must not show
    // it.
    slip.camera->SetEnabled(false);
    EXPECT_EQ(Inked(app->Capture()), Rect());
}

TEST_F(CanvasDrawingTest, ACameraCanvasScalesWithItsCamerasTargetAndStaysOffTheScreen)
{
    auto& photographer = Scene::Create("photographer").Add<Camera>();
    photographer.Settings() = camera.Settings();
    photographer.target = Texture::Create({.width = 150, .height = 200});
    Canvas& mark = Scene::Create("mark").Add<Canvas>(CanvasSpace::Camera, photographer);
    // A match of 0 takes the scale from the width alone: 150 / 100 = 1.5, whatever the height. The
    // 20 x 10 mark becomes 30 x 15 and its right edge stands 6 pixels in, at 144, so it starts at
    // 114.
    mark.scaling = CanvasScaling{.reference = {100, 1}, .match = 0};
    Put<Picture>(mark, {}).Area().Place(Anchor::BottomRight, Anchor::BottomRight, {-4, 2}, {20, 10});

    EXPECT_EQ(Inked(app->Capture()), Rect());
    EXPECT_EQ(Inked(photographer.target->ReadImage()), (Rect{114, 3, 30, 15}));
}

}  // namespace
}  // namespace Quillmarsh::Testing
