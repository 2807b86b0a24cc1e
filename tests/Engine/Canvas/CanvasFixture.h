/*
 * Gives canvas tests a canvas that takes input, with helpers to place graphics on it and to act as
 * the mouse. Put and PutTarget measure in canvas units, while Drag and Tap take screen pixels,
 * which are twice as many.
 */
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasInput.h"
#include "Engine/Canvas/Picture.h"
#include "Engine/Canvas/Text.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {

/// An overlay of 160 x 90 units on a screen of 320 x 180 pixels.
class CanvasFixture : public EngineTest {
protected:
    CanvasFixture()
    {
        // The scale of 2 comes from the height, 180 / 90. The reference width of 1000 would give
        // 0.32 and has no say here.
        canvas.scaling = CanvasScaling{.reference = {1000, 90}};
        canvas.Object().Add<CanvasInput>();
    }

    /// A graphic in a rectangle measured from the parent's bottom left corner.
    template <class T>
    static T& Put(const Component& parent, Rect area)
    {
        UiRect& rect = UiRect::Create(parent.Object(), "graphic");
        return rect.Place(Anchor::BottomLeft, Anchor::BottomLeft, area.Min(), area.Size()).Object().Add<T>();
    }

    // A picture without the hitTarget mark lets the pointer through to what lies below.
    static Picture& PutTarget(const Component& parent, Rect area)
    {
        auto& target = Put<Picture>(parent, area);
        target.hitTarget = true;
        return target;
    }

    // Each event gets a frame of its own, so press, move and release are handled one after
    // another.
    void Drag(Vec2 from, Vec2 to)
    {
        Input::Feed(InputEvents::Mouse{InputEvents::Phase::Down, from});
        Step();
        Input::Feed(InputEvents::Mouse{InputEvents::Phase::Move, to});
        Step();
        Input::Feed(InputEvents::Mouse{InputEvents::Phase::Up, to});
        Step();
    }

    void Tap(Vec2 point) { Drag(point, point); }

    Canvas& canvas = Scene::Create("canvas").Add<Canvas>();
};

}  // namespace Quillmarsh::Testing
