/*
 * Packs the layers into three arrays of vectors and publishes them as shader globals at the start
 * of each frame, so a change to a layer shows in the next one. A shader keyword is on for as long
 * as the component is enabled.
 */
#include "Beach/Scenery/EndlessSkyline.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Shader.h"

namespace Quillmarsh::Beach {
namespace {

constexpr std::string_view Keyword = "LD_SKYLINE";

}  // namespace

void EndlessSkyline::OnEnable()
{
    Shader::SetKeyword(Keyword, true);
    _hook = Graphics::BeginFrame().Connect([this] { Publish(); });
}

void EndlessSkyline::OnDisable()
{
    // The hook goes first; a later Publish would set the global to 1 again.
    _hook.Disconnect();
    ShaderGlobals().Set("_LD_Skyline", 0);
    Shader::SetKeyword(Keyword, false);
}

void EndlessSkyline::Publish()
{
    const int count = std::min(static_cast<int>(layers.size()), Max);
    for (int i = 0; i < count; ++i) {
        const Layer& layer = layers[i];
        // A wavelength under a metre, the default 0 included, is published as 1.
        _geo[i] = {layer.seawardOffset, layer.baseHeight, layer.amplitude, std::max(layer.wavelength, 1.0f)};
        _look[i] = {layer.colour.Linear(), layer.extraHaze};
        _shape[i] = {static_cast<int>(layer.kind), layer.trees, layer.seed, layer.minDistance};
    }

    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_LD_Skyline", 1);
    globals.Set("_LD_SkylineCount", count);
    globals.Set("_LD_SkylineGeo", _geo);
    globals.Set("_LD_SkylineLook", _look);
    globals.Set("_LD_SkylineShape", _shape);
}

}  // namespace Quillmarsh::Beach
