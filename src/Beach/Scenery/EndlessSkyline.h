#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <string>

namespace Quillmarsh::Beach {

/// Describes the far land and the sea stacks along the horizon, for the sky to draw (Sky/Skyline.glsl).
class EndlessSkyline : public Component {
public:
    static constexpr int Max = 4;

    enum class Kind { Ridge, SeaStacks };

    /// A line of land that runs with the shore. Lengths are metres.
    struct Layer {
        std::string name;
        Kind kind = Kind::Ridge;
        float seawardOffset = 0;  ///< From the coast; negative inland.
        float baseHeight = 0;     ///< Of its lowest point.
        float amplitude = 0;      ///< How much higher its peaks rise.
        float wavelength = 0;     ///< The length of one hill, or of the stretch that may hold one stack.
        Color colour{0.14f, 0.13f, 0.12f};
        float extraHaze = 0;  ///< 0 to 1.
        float trees = 0;      ///< Their cover, 0 to 1.
        int seed = 0;
        float minDistance = 350;  ///< Nearer than this the ground stands in front of it.
    };

    /// Each is drawn over those before it; any beyond `Max` are left out.
    std::vector<Layer> layers{
        {"Far mountains", Kind::Ridge, -1400, 60, 220, 1200, {0.16f, 0.15f, 0.15f}, 0.3f, 0, 1},
        {"Hills", Kind::Ridge, -520, 12, 55, 380, {0.12f, 0.11f, 0.1f}, 0.05f, 0.6f, 2},
        {"Far coast", Kind::Ridge, -40, 2, 9, 160, {0.13f, 0.12f, 0.1f}, 0, 0.9f, 3},
        {"Sea stacks", Kind::SeaStacks, 650, 10, 35, 500, {0.13f, 0.12f, 0.11f}, 0.1f, 0, 7},
    };

private:
    void OnEnable() override;
    void OnDisable() override;

    void Publish();

    Connection _hook;
    std::array<Vec4, Max> _geo{};
    std::array<Vec4, Max> _look{};
    std::array<Vec4, Max> _shape{};
};

}  // namespace Quillmarsh::Beach
