/*
 * Moves the shelf in unscaled time: LateUpdate advances the opening, coasts the scroll, then eases
 * each find to its place in the rows or before the eye. A closed shelf goes on until it has shrunk
 * away, and is then cleared.
 */
#include "Demo/Display/DemoShelf.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float OpenSeconds = 0.35f;
constexpr float Rise = 0.15f;  ///< Metres by which the rows come up as they open.
constexpr float Tilt = -55;    ///< Of each find, towards the eye.
constexpr int CentredColumns = 3;

// Rates per second.
constexpr float Friction = 4;
constexpr float SpringBack = 10;
constexpr float Follow = 12;

/// The share of a gap that closes in this time.
float Closing(float rate, float seconds)
{
    // Independent of the frame rate: two steps leave the same gap as one of twice the length. A
    // rate of 12 over 1/60 s closes 0.18.
    return Clamp01(1 - std::exp(-rate * seconds));
}

}  // namespace

void DemoShelf::LateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    _open = MoveTowards(_open, _isOpen ? 1.0f : 0.0f, seconds / OpenSeconds);
    if (!_isOpen && _open <= 0) {
        if (_filled) Clear();
        return;
    }

    const float opened = Smoothstep(_open);
    if (_focus < 0) Coast(seconds);
    for (int i = 0; i < ShelfCount(); ++i)
        LayOut(i, opened, Closing(Follow, seconds));

    const float sharpAt = _focus < 0 ? distance : focusDistance * _focusZoom;
    // The floor keeps this above 0, the value for a showing box or a cleared shelf.
    if (applier) applier->examineDistance = BoxShowing() ? 0 : std::max(opened, 0.01f) * sharpAt;
}

float DemoShelf::ScrollRange() const
{
    // Rounds up: 7 finds in 2 rows make 4 columns, and so a range of 0.51.
    const int columns = (ShelfCount() + Rows() - 1) / Rows();
    return cell * std::max(columns - 1, 0);
}

void DemoShelf::Coast(float seconds)
{
    _scroll += _scrollVel * seconds;
    _scrollVel *= std::exp(-Friction * seconds);
    // Pulls only beyond the ends, as Clamp changes nothing within them.
    _scroll = Lerp(_scroll, Clamp(_scroll, 0, ScrollRange()), Closing(SpringBack, seconds));
}

Vec3 DemoShelf::PlaceInRows(int index, float opened) const
{
    // Centres up to three columns. With more, the first starts 0.17 left of the middle and the
    // rest run on to the right.
    const float centring = std::min(ScrollRange(), (CentredColumns - 1) * cell) / 2;
    const int column = index / Rows();
    const float aboveMiddle = (Rows() - 1) / 2.0f - index % Rows();
    return {cell * column - centring - _scroll, cell * aboveMiddle - (1 - opened) * Rise, distance};
}

void DemoShelf::LayOut(int index, float opened, float follow)
{
    Item& item = _items[index];
    if (!item.root) return;

    const Transform& head = *player->head;
    const bool forward = index == _focus;
    const Vec3 position = forward ? Forward * (focusDistance * _focusZoom) : PlaceInRows(index, opened);
    const float scale = forward ? focusScale : _focus < 0 ? opened : 0;
    // Applied from right to left: own yaw, tilt, head, then the player's spin about world axes.
    const Quat rotation =
        (forward ? _focusSpin : NoRotation) * head.Rotation() * AngleAxis(Tilt, Right) * AngleAxis(item.yaw, Up);

    const bool placed = std::exchange(item.placed, true);
    // The first frame puts a find in place at no size, from which it grows.
    item.shownPos = placed ? Lerp(item.shownPos, position, follow) : position;
    item.shownScale = placed ? Lerp(item.shownScale, scale, follow) : 0;
    item.spin = placed ? Slerp(item.spin, rotation, follow) : rotation;
    item.root->SetLocal(head.ToWorld(item.shownPos), item.spin, Vec3(std::max(item.shownScale, 0.001f)));
}

}  // namespace Quillmarsh::Demo
