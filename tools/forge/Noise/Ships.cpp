/*
 * Draws five ships in profile, side by side in one strip. Each ship is a list of flat plates in
 * units of a hundredth of its square, and later plates cover earlier ones. ShipsTexel picks the
 * square from the horizontal position and averages nine samples of Paint, so edges come out soft
 * and colour is already multiplied by coverage.
 */
#include "Ships.h"

#include "TilingNoise.h"

#include <vector>

namespace Quillmarsh::Forge {
namespace {

constexpr Vec3 White{0.8f, 0.79f, 0.75f};
constexpr Vec3 Navy{0.02f, 0.035f, 0.07f};
constexpr Vec3 Rust{0.2f, 0.04f, 0.025f};
constexpr Vec3 Steel{0.16f, 0.17f, 0.18f};
constexpr Vec3 Teal{0.04f, 0.13f, 0.16f};
constexpr Vec3 Cargo[] = {Rust, Teal, Steel, {0.35f, 0.2f, 0.08f}, {0.45f, 0.45f, 0.43f}};

/// A shape with a level foot and head, in hundredths of its ship's square.
struct Plate {
    Vec2 foot;  ///< From left to right.
    Vec2 head;
    Vec2 heights;
    Vec3 paint;

    bool Holds(Vec2 p) const
    {
        // The sides run straight from foot to head. A hull with foot 6 to 91 and head 4 to 96
        // spans 5 to 93.5 at half height. The upper bounds are exclusive, so stacked plates do not
        // both claim the line where they meet.
        const Vec2 span = Lerp(foot, head, InverseLerp(heights.x, heights.y, p.y));
        return p.y >= heights.x && p.y < heights.y && p.x >= span.x && p.x < span.y;
    }
};

using Ship = std::vector<Plate>;

Plate Box(float left, float right, float bottom, float top, Vec3 paint)
{
    return {{left, right}, {left, right}, {bottom, top}, paint};
}

Ship ContainerShip()
{
    Ship ship{{{6, 91}, {4, 96}, {0, 5}, Navy},
              Box(26, 31, 5, 16, White),
              Box(28, 28.8f, 16, 19, White),
              Box(15, 18, 5, 14, Navy),
              Box(93, 93.6f, 5, 10, White)};
    for (int bay = 0; bay < 17; ++bay) {
        const float left = 5.5f + 5 * bay;
        // Bays 2 and 4 start at 15.5 and 25.5, where the funnel and the bridge stand. They stay
        // empty, or the containers, being added later, would be painted over both.
        const int tiers = bay == 2 || bay == 4 ? 0 : 2 + ToInt(2.6f * TilingNoise::White({bay, 0}, 64, 1));
        for (int tier = 0; tier < tiers; ++tier)
            ship.push_back(Box(left, left + 4.6f, 5 + 1.8f * tier, 6.8f + 1.8f * tier,
                               Cargo[ToInt(TilingNoise::White({bay, tier}, 64, 2) * std::size(Cargo))]));
    }
    return ship;
}

Ship Tanker()
{
    // The order matters: the rust band comes after the navy hull and so shows along its lowest 1.6
    // units.
    return {
        {{6, 93}, {4, 96}, {0, 4.5f}, Navy}, Box(6, 93, 0, 1.6f, Rust),      {{87, 96}, {89, 97}, {4.5f, 5.7f}, Navy},
        Box(12, 20, 4.5f, 11.5f, White),     Box(15, 21, 11.5f, 13, White),  Box(17, 17.7f, 13, 17, White),
        Box(7.5f, 11, 4.5f, 13, Rust),       Box(22, 86, 4.5f, 5.3f, Steel), Box(53, 53.8f, 4.5f, 10, Steel),
        Box(91, 91.6f, 5, 10, White)};
}

Ship Coaster()
{
    return {{{7, 89}, {4, 94}, {0, 5.5f}, Teal},
            {{80, 94}, {83, 97}, {5.5f, 8.5f}, Teal},
            Box(4, 24, 5.5f, 8, Teal),
            Box(9, 22, 8, 14, White),
            Box(13, 23, 14, 17.5f, White),
            Box(15, 23, 15.3f, 16.4f, Navy),
            Box(8, 11.5f, 14, 18, Rust),
            Box(17, 18, 17.5f, 25, White),
            Box(27, 77, 5.5f, 8, Steel),
            Box(51, 53, 8, 17, White),
            {{52, 55}, {70, 73}, {14, 18}, White},
            Box(88, 89, 8.5f, 19, White)};
}

Ship FishingBoat()
{
    // The two slanting steel plates share one head, so they lean together and meet at a height of
    // 34.
    return {{{12, 80}, {8, 88}, {0, 10}, Rust},
            {{52, 88}, {70, 94}, {10, 17}, Rust},
            Box(8, 60, 9, 10.5f, White),
            {{42, 66}, {43, 64}, {10.5f, 28}, White},
            Box(47, 64, 22, 25.5f, Navy),
            Box(50, 52, 28, 48, Steel),
            Box(45, 57, 38, 39.5f, Steel),
            {{14, 17}, {19, 21.5f}, {10, 34}, Steel},
            {{36, 39}, {19, 21.5f}, {10, 34}, Steel},
            Box(78, 79.5f, 17, 31, Steel)};
}

Ship Yacht()
{
    // White sails would be lost against the horizon.
    constexpr Vec3 Canvas{0.3f, 0.27f, 0.26f};
    return {{{22, 74}, {17, 84}, {0, 7}, Navy},     {{34, 62}, {36, 56}, {7, 10}, White},
            Box(52, 53.5f, 7, 90, Steel),           {{22, 52}, {38, 52}, {13, 54}, Canvas},
            {{38, 52}, {50, 52}, {54, 88}, Canvas}, {{55, 82}, {53.5f, 54.5f}, {9, 80}, Canvas * 1.3f}};
}

Vec4 Paint(const Ship& ship, Vec2 p)
{
    // Searched from the back, so the plate added last wins. A miss returns zero colour as well as
    // zero alpha, which keeps the average in ShipsTexel multiplied by coverage.
    for (auto plate = ship.rbegin(); plate != ship.rend(); ++plate)
        if (plate->Holds(p)) return {plate->paint, 1};
    return Vec4(0);
}

}  // namespace

Vec4 ShipsTexel(Vec2 p)
{
    static const Ship s_fleet[] = {ContainerShip(), Tanker(), Coaster(), FishingBoat(), Yacht()};
    constexpr int Samples = 3;

    const float square = p.x * std::size(s_fleet);
    Vec4 sum(0);
    for (int i = 0; i < Samples * Samples; ++i) {
        // Offsets of -1/3, 0 and 1/3 of a texel each way. A texel is 100 / 128 = 0.78 units wide,
        // so a single sample could miss a mast 0.6 wide altogether.
        const Vec2 within = (Vec2(i % Samples, i / Samples) + 0.5f) / float{Samples} - 0.5f;
        sum += Paint(s_fleet[ToInt(square)], 100.0f * (Vec2(Fract(square), p.y) + within / float{ShipMapSize.y}));
    }
    return sum / float{Samples * Samples};
}

}  // namespace Quillmarsh::Forge
