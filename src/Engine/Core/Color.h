#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::inline Engine {

inline float GammaToLinear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline float LinearToGamma(float c)
{
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

/// A colour as it is authored, in gamma (sRGB) space. Arithmetic works on all four channels.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromRgb(Vec3 rgb, float alpha = 1) { return {rgb.x, rgb.y, rgb.z, alpha}; }

    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The light that the colour stands for, as a shader wants it.
    Vec3 Linear() const { return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b)}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Quillmarsh::inline Engine
