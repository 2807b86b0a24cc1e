/*
 * Heaps random stones into one shared pile and paints two maps from it, so that colour and shape
 * agree stone for stone. Dropping a stone updates height, order and colour together wherever it
 * comes out on top. The pile is built by whichever map asks first and is not changed afterwards.
 */
#include "Engine/Core/Random.h"
#include "Field.h"
#include "Maps.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int Side = 1024;
constexpr float TallestStone = 16;  ///< Texels.

/// Linear, each as often as it is listed; in the key of the real pebbles (Beach/PebbleRule.glsl).
constexpr Vec3 Rocks[] = {
    {0.235f, 0.228f, 0.215f}, {0.235f, 0.228f, 0.215f}, {0.26f, 0.24f, 0.21f},   {0.135f, 0.148f, 0.165f},
    {0.16f, 0.165f, 0.17f},   {0.36f, 0.305f, 0.23f},   {0.33f, 0.275f, 0.2f},   {0.085f, 0.084f, 0.086f},
    {0.29f, 0.2f, 0.15f},     {0.19f, 0.2f, 0.17f},     {0.43f, 0.405f, 0.365f},
};

/// Stones heaped on one another, the small ones first.
struct Gravel {
    Field height{Side};
    // Bare ground keeps an order of 1, while each stone stamps its own random rank on the texels
    // it wins.
    Field order{Side, [](Vec2) { return 1.0f; }};
    std::vector<Vec3> color = std::vector<Vec3>(Side * Side, Vec3(0.16f, 0.14f, 0.11f));

    Gravel()
    {
        SeededRandom random(21);
        for (const auto& [count, radius] : {std::pair(30000, 3.6f), {9000, 6.5f}, {1700, 11.0f}, {260, 17.0f}})
            for (int stone = 0; stone < count; ++stone)
                Drop(random, radius * random.Range(0.7f, 1.3f));
    }

    void Drop(SeededRandom& random, float radius)
    {
        const Int2 centre(random.RangeInt(0, Side), random.RangeInt(0, Side));
        const float angle = random.Range(0, Pi);
        const Vec2 axis(std::cos(angle), std::sin(angle));
        const float narrowing = random.Range(1.05f, 1.6f);
        const float skew = random.Range(-0.2f, 0.2f);
        const Vec3 rock = Rocks[random.RangeInt(0, std::ssize(Rocks))] * random.Range(0.75f, 1.3f);
        const float base = radius * random.Range(0.15f, 0.4f);
        const float rank = random.Value();

        const int reach = CeilToInt(radius);
        for (int y = -reach; y <= reach; ++y)
            for (int x = -reach; x <= reach; ++x) {
                const float along = dot(Vec2(x, y), axis) / radius;
                // The skew makes an egg of the ellipse: at 0.2, the stone is a tenth narrower
                // halfway towards its +axis end.
                const float across = narrowing * (1 + skew * along) * (x * axis.y - y * axis.x) / radius;
                const float inside = 1 - along * along - across * across;
                const Int2 at(Mod(centre.x + x, Side), Mod(centre.y + y, Side));
                // A stone's edge stands at its base, not at zero. With radius 10 and base 2 it
                // rises from 2 to 6.2, and where the pile already reaches 7 it stays hidden.
                const float top = base + 0.42f * radius * std::sqrt(std::max(inside, 0.0f));
                if (inside <= 0 || top < height.At(at.x, at.y)) continue;
                height.At(at.x, at.y) = top;
                order.At(at.x, at.y) = rank;
                // This draws from the shared stream for each texel won, so a change to the test
                // above alters every later stone too.
                color[at.y * Side + at.x] = rock * random.Range(0.88f, 1.12f);
            }
    }
};

const Gravel& TheGravel()
{
    // A local static is initialised once even if two threads arrive together; the second waits for
    // the finished pile.
    static const Gravel s_gravel;
    return s_gravel;
}

}  // namespace

Image GravelColorMap()
{
    const Gravel& gravel = TheGravel();
    return Painted(Int2(Side), [&](int x, int y) {
        const Vec3 color = gravel.color[y * Side + x];
        return Vec4(std::sqrt(color.x), std::sqrt(color.y), std::sqrt(color.z), gravel.order.At(x, y));
    });
}

Image GravelShapeMap()
{
    const Field& height = TheGravel().height;
    const Field around = height.Blurred(5);
    return Painted(Int2(Side), [&](int x, int y) {
        // Level with its surroundings a texel gets 0.85, two texels below them 0.37, and from
        // about three below it rests at 0.12.
        const float open = Clamp(0.85f + 0.24f * (height.At(x, y) - around.At(x, y)), 0.12f, 1);
        return Vec4(Signed(height.Slope(x, y) / 2.0f), height.At(x, y) / TallestStone, open);
    });
}

}  // namespace Quillmarsh::Forge
