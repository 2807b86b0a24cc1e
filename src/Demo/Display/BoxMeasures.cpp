/*
 * Turns a layout's cells into rectangles centred on the box, fits finds into them, and places the
 * camera so that the box fills the free part of the picture.
 */
#include "Demo/Display/BoxMeasures.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float BehindGlass = 0.008f;
constexpr float LeastFreeWidth = 0.3f;
constexpr float Breathing = 1.04f;
constexpr float RoomForTurning = 0.35f;  ///< A turned box shows its sides and needs more distance.

}  // namespace

Rect BoxMeasures::RectOf(const BoxLayouts::Layout& layout, int compartment) const
{
    const BoxLayouts::Cells& cells = layout.compartments[compartment];
    // Counting one divider more than there are makes the cells even: three columns give 0.321 / 3
    // = 0.107, less 0.007, so 0.1 each.
    const Vec2 pitch = (inner + divider) / Vec2(layout.columns, layout.rows);
    const Vec2 size = pitch * Vec2(cells.width, cells.height) - divider;
    // Rows count down from the top while y points up.
    return {pitch.x * cells.x - inner / 2, inner / 2 - pitch.y * cells.y - size.y, size.x, size.y};
}

BoxMeasures::Fitted BoxMeasures::FitInto(const Rect& compartment, Vec3 size) const
{
    const Vec3 room{compartment.width * fill, (compartment.height - labelBand) * fill, depth - standOff - BehindGlass};
    // The lower bound keeps a flat find from dividing by zero.
    const Vec3 fits = room / max(size, Vec3(1e-4f));
    const float scale = std::min({fits.x, fits.y, fits.z, maxEnlarge});
    return {{compartment.Centre() + Vec2(0, labelBand / 2), depth - standOff - scale * size.z / 2}, scale};
}

BoxMeasures::Pose BoxMeasures::Framing(const View& view, float verticalFov, float aspect) const
{
    const float slopeUp = std::tan(verticalFov / 2 * Deg2Rad);
    const float slopeAcross = slopeUp * std::max(aspect, 0.1f);
    const float free = Clamp(1 - view.panel, LeastFreeWidth, 1);
    const float half = Outer() * (view.margin + 1) / 2;
    const float turned = std::abs(std::sin(view.yaw * Deg2Rad)) + std::abs(std::sin(view.pitch * Deg2Rad));
    const float away = half / std::min(slopeAcross * free, slopeUp) * Breathing * (1 + RoomForTurning * turned);

    const Vec3 focus{view.zoomTowards * InverseLerp(1, ClosestZoom, view.zoom), depth / 2};
    const Quat rotation = Euler(view.pitch, view.yaw, 0);
    // Moving right by the covered share of the half width centres the box in the rest: with 0.3
    // covered, it appears 0.3 of a half width left of the middle.
    return {focus + rotation * Vec3(slopeAcross * (1 - free), 0, -1) * (away * view.zoom), rotation};
}

}  // namespace Quillmarsh::Demo
