#pragma once

#include "Demo/Collection/BoxLayouts.h"
#include "Engine/Core/Geometry.h"

namespace Quillmarsh::Demo {

/// The box's measures in metres, and the geometry that follows from them.
///
/// In the set, x is right, y up and z into the box: its front is at z = 0 and its lining at z = `depth`.
struct BoxMeasures {
    /// Where the set stands in the world, well clear of the beach.
    static constexpr Vec3 Origin{0, 600, 0};
    static constexpr float ClosestZoom = 0.4f;

    float inner = 0.314f;  ///< The side of the square inside.
    float divider = 0.007f;
    float frame = 0.02f;
    float depth = 0.065f;
    float fill = 0.74f;        ///< A find's size as a share of its compartment.
    float maxEnlarge = 2;      ///< Times its true size.
    float standOff = 0.012f;   ///< From the lining to the back of a find, so that its shadow falls beside it.
    float labelBand = 0.022f;  ///< At the foot of each compartment.

    /// Where the camera looks from.
    struct View {
        float yaw = 0;
        float pitch = 0;
        float margin = 0;  ///< Around the box, as a share of its size.
        float panel = 0;   ///< The share of the picture's width that is covered on the right.
        float zoom = 1;
        Vec2 zoomTowards{0};
    };

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    struct Fitted {
        Vec3 centre;
        float scale;
    };

    float Outer() const { return inner + 2 * frame; }
    Rect RectOf(const BoxLayouts::Layout& layout, int compartment) const;
    /// Where a find of that size goes in a compartment, above the label and behind the glass.
    Fitted FitInto(const Rect& compartment, Vec3 size) const;
    /// The camera's place in the set, from which the box fills what the panel leaves free.
    Pose Framing(const View& view, float verticalFov, float aspect) const;
};

}  // namespace Quillmarsh::Demo
