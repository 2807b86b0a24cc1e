#pragma once

#include "Beach/Model/BeachFunction.h"

#include <optional>
#include <span>

// Where and when animals are about.
namespace Quillmarsh::Beach {

/// A line along the shore from which distances up the beach are measured.
enum class ShoreLine {
    StillWater,
    Tide,
    SwashEdge,  ///< The tide line with the swash's ragged edge.
};

/// Moves a ground point across the shore, `steps` times, towards `up` metres inland of a line.
Vec2 MoveUpTheBeach(const BeachParams& b, Vec2 p, ShoreLine line, float up, int steps = 3);
/// The ground point at `s` along the shore that lies about `up` metres inland of a line.
Vec2 UpTheBeach(const BeachParams& b, float s, ShoreLine line, float up, int steps = 3);

inline Vec3 OnTheGround(const BeachParams& b, Vec2 p)
{
    return AtHeight(p, BeachFunction::Height(b, p));
}

/// A place in the middle three fifths of a cell, chosen by a value from 0 to 1.
constexpr float WellInsideCell(int key, float cellLength, float where)
{
    return cellLength * (static_cast<float>(key) + 0.2f + 0.6f * where);
}

/// A head count within a range, before rounding.
constexpr float HowMany(Int2 range, float t)
{
    return Lerp(static_cast<float>(range.x), static_cast<float>(range.y), t);
}

/// A corner of a curve over the day. Two at the same hour make a jump.
struct HourKnot {
    float hour;
    float value;
};

/// Straight lines between the knots, and level before the first and after the last.
float AtHour(std::span<const HourKnot> curve, float hour);

/// Keeps the nearest of the points that it is offered.
class Nearest {
public:
    explicit Nearest(Vec3 from) : _from(from) {}

    void Offer(Vec3 point)
    {
        if (distance(_from, point) < Distance()) _point = point;
    }

    std::optional<Vec3> Point() const { return _point; }
    /// The largest float while there is no point.
    float Distance() const { return _point ? distance(_from, *_point) : std::numeric_limits<float>::max(); }

private:
    Vec3 _from;
    std::optional<Vec3> _point;
};

}  // namespace Quillmarsh::Beach
