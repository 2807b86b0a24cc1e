#include "Kit/Loop.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int StepsPerSpan = 32;
constexpr int Samples = 1024;

/// A cubic whose ends point along the neighbouring chords, with handles in proportion to its own chord, so that
/// points may crowd at a corner without making it overshoot.
Vec2 Span(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t)
{
    const float handle = distance(from, to) / 3;
    const Vec2 leaving = from + normalize(to - before) * handle, arriving = to - normalize(after - from) * handle;
    const float s = 1 - t;
    return s * s * s * from + 3 * s * s * t * leaving + 3 * s * t * t * arriving + t * t * t * to;
}

}  // namespace

Loop::Loop(std::initializer_list<Vec2> points)
{
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) { return points.begin()[Mod(i, count)]; };
    std::vector<Vec2> path{point(0)};
    std::vector<float> walked{0};
    for (int i = 0; i < count; ++i)
        for (float step = 1; step <= StepsPerSpan; ++step) {
            const Vec2 next = Span(point(i - 1), point(i), point(i + 1), point(i + 2), step / StepsPerSpan);
            walked.push_back(walked.back() + distance(path.back(), next));
            path.push_back(next);
        }

    for (int i = 0; i < Samples; ++i) {
        const float goal = walked.back() * i / Samples;
        const auto end = std::ranges::upper_bound(walked, goal) - walked.begin();
        _evenlySpaced.push_back(Lerp(path[end - 1], path[end], InverseLerp(walked[end - 1], walked[end], goal)));
    }
}

Vec2 Loop::At(float share) const
{
    const float place = share * Samples;
    const int i = FloorToInt(place);
    return Lerp(_evenlySpaced[Mod(i, Samples)], _evenlySpaced[Mod(i + 1, Samples)], Fract(place));
}

}  // namespace Quillmarsh::Forge
