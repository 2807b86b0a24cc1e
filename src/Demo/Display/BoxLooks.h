#pragma once

#include "LookDev/Look/LookDevProfile.h"

namespace Quillmarsh::Demo {

/// The lights and the walls that the player may choose for the box.
struct BoxLooks {
    struct LightLook {
        std::string_view id;
        std::string_view name;
        float elevation, azimuth;
        float intensity, ambient, temperature;
        Color colour, ambientSky, ambientGround;
    };

    struct WallLook {
        std::string_view id;
        std::string_view name;
        Color colour;
    };

    // clang-format off
    static constexpr std::array<LightLook, 5> Lights{{
        {"morning", "Morning window", 30, -152, 2.3f, 0.55f, 2.5f,
         {1, 0.94f, 0.86f}, {0.62f, 0.62f, 0.66f}, {0.52f, 0.44f, 0.36f}},
        {"noon", "Noon", 38, -168, 2.6f, 0.6f, 0,
         {1, 0.98f, 0.95f}, {0.64f, 0.66f, 0.7f}, {0.55f, 0.5f, 0.44f}},
        {"evening", "Late sun", 16, 150, 2.4f, 0.42f, 6,
         {1, 0.74f, 0.5f}, {0.56f, 0.5f, 0.52f}, {0.55f, 0.4f, 0.3f}},
        {"grey", "Grey day", 34, -160, 0.8f, 1.05f, -3,
         {0.92f, 0.95f, 1}, {0.66f, 0.69f, 0.74f}, {0.55f, 0.53f, 0.5f}},
        {"lamp", "Lamplight", 26, -150, 2.2f, 0.22f, 4,
         {1, 0.68f, 0.4f}, {0.45f, 0.38f, 0.34f}, {0.4f, 0.3f, 0.22f}},
    }};
    // clang-format on

    static constexpr std::array<WallLook, 5> Walls{{
        {"plaster", "Plaster", {0.76f, 0.75f, 0.73f}},
        {"linen", "Linen", {0.82f, 0.77f, 0.67f}},
        {"sage", "Sage", {0.5f, 0.56f, 0.48f}},
        {"sea", "Deep sea", {0.22f, 0.33f, 0.41f}},
        {"ink", "Ink", {0.15f, 0.15f, 0.16f}},
    }};

    static constexpr Color LabelInk{0.227f, 0.18f, 0.141f};

    /// The first row for an id that the table lacks.
    static const LightLook& LightOf(std::string_view id) { return Find(Lights, id); }
    static const WallLook& WallOf(std::string_view id) { return Find(Walls, id); }

    /// A still room without weather, under that light.
    static LookDev::LookDevProfile ProfileFor(const LightLook& light);
    /// 0 for sun through the window, 1 for a grey sky, whose light comes broad and soft from the whole window.
    static float GreySky(const LightLook& light);
    /// The watermark's: light on a dark wall, dark on a light one.
    static Color MarkInkFor(const WallLook& wall);

private:
    template <class Look, std::size_t N>
    static const Look& Find(const std::array<Look, N>& table, std::string_view id)
    {
        const auto found = std::ranges::find(table, id, &Look::id);
        return found == table.end() ? table.front() : *found;
    }
};

}  // namespace Quillmarsh::Demo
