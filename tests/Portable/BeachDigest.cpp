// Prints a digest of the beach's bits for each kilometre of shore. Every processor must print the same.

#include "Beach/Model/BeachFunction.h"

#include <bit>
#include <cstdio>

int main()
{
    using namespace Quillmarsh;
    using namespace Beach::BeachFunction;
    constexpr auto Default = Beach::BeachParams::Default();

    TideLevel = 0.3f;
    for (int kilometre = -20; kilometre < 20; ++kilometre) {
        std::uint32_t digest = 0;
        for (int i = 0; i < 2000; ++i) {
            const float s = 1000 * (kilometre + Draw(i, 0));
            const Vec2 p = WaterlinePoint(Default, s, true) + Sea * (12 - 80 * Square(Draw(i, 5000)));
            for (const float value : {p.x, p.y, Height(Default, p), SwashDistance(Default, p), Sediment(Default, s)})
                digest = Pcg(digest ^ std::bit_cast<std::uint32_t>(value));
        }
        std::printf("%d %08x\n", kilometre, digest);
    }
}
