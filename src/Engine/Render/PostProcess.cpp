/*
 * Takes a frame's picture through optional bloom and then one last blit into the output, both with
 * a single material whose passes are chosen by number. Run fills in that material's values. Bloom
 * is called in the midst of this, shares the material and leaves its result in a temporary texture
 * at a quarter of the picture's width and height.
 */
#include "Engine/Render/PostProcess.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::inline Engine {
namespace {

enum Pass { BloomBright, BloomDown, BloomUp, Finish, FinishSmooth };

/// Scales the eye's three cone responses (von Kries, in the CAT02 space) so that a white a little way along or
/// across the daylight locus becomes the display's.
Mat3 WhiteBalance(float temperature, float tint)
{
    const Mat3 rgbToXyz(0.4124f, 0.2126f, 0.0193f, 0.3576f, 0.7152f, 0.1192f, 0.1805f, 0.0722f, 0.9505f);
    const Mat3 xyzToCones(0.7328f, -0.7036f, 0.0030f, 0.4296f, 1.6975f, 0.0136f, -0.1624f, 0.0061f, 0.9834f);
    const auto conesOfWhite = [&](float warmth, float magenta) {
        // A warm setting assumes a bluish white, which the division below turns into a gain for
        // red: 100 gives x = 0.3127 - 0.075 = 0.2377, and -100 gives 0.3527.
        const float x = 0.3127f - warmth * (warmth < 0 ? 0.0004f : 0.00075f);
        const float y = 2.87f * x - 3 * x * x - 0.275f + magenta * 0.00075f;
        return xyzToCones * Vec3(x / y, 1, (1 - x - y) / y);
    };
    // Without turn or shift this is a pure scale. At temperature 0 and tint 0 each gain is 1, and
    // the result is the identity but for rounding.
    const Mat3 gains = Trs(Vec3(0), NoRotation, conesOfWhite(0, 0) / conesOfWhite(temperature, tint));
    const Mat3 rgbToCones = xyzToCones * rgbToXyz;
    return inverse(rgbToCones) * gains * rgbToCones;
}

}  // namespace

void PostProcess::Run(const FrameTargets& frame, const PostSettings& settings, bool smoothEdges,
                      const RenderTarget& output)
{
    if (!_material) _material = Material::Create(Shader::Find("Hidden/Engine/Post"));
    if (!_material) return;

    const bool bloom = settings.bloomIntensity > 0;
    const bool forDisplay = !output.texture || output.texture->Desc().format == TextureFormat::Rgba8;
    _material->Set("_Bloom", bloom ? Bloom(frame, settings.bloomThreshold) : nullptr);
    _material->Set("_BloomIntensity", bloom ? settings.bloomIntensity : 0);
    _material->Set("_Balance",
                   Mat4(WhiteBalance(settings.temperature, settings.tint) * std::exp2(settings.postExposure)));
    _material->Set("_Contrast", 1 + settings.contrast / 100);
    _material->Set("_ColorFilter", settings.colorFilter);
    _material->Set("_Saturation", 1 + settings.saturation / 100);
    _material->Set("_Tonemapping", static_cast<int>(settings.tonemapping));
    _material->Set("_ForDisplay", forDisplay ? 1 : 0);
    _material->Set("_KeepAlpha", output.texture ? 1 : 0);
    Graphics::Blit(frame.color, output, *_material, smoothEdges ? FinishSmooth : Finish);
    // The material outlives the frame and would otherwise hold on to the bloom texture until the
    // next run.
    _material->Set("_Bloom", TexturePtr());
}

TexturePtr PostProcess::Bloom(const FrameTargets& frame, float threshold)
{
    constexpr int Finest = 4;
    constexpr int Coarsest = 64;
    // Counts on getting the same texture for the same divisor, since each blit reads what the one
    // before it wrote.
    const auto level = [&](int divisor) { return frame.Temporary("Bloom", divisor); };

    _material->Set("_BloomThreshold", GammaToLinear(threshold));
    Graphics::Blit(frame.color, {level(Finest)}, *_material, BloomBright);
    for (int divisor = Finest; divisor < Coarsest; divisor *= 2)
        Graphics::Blit(level(divisor), {level(2 * divisor)}, *_material, BloomDown);
    // Climbs back from 64 to 4, drawing into levels that the way down has already filled.
    for (int divisor = Coarsest; divisor > Finest; divisor /= 2)
        Graphics::Blit(level(divisor), {level(divisor / 2)}, *_material, BloomUp);
    return level(Finest);
}

}  // namespace Quillmarsh::inline Engine
