#pragma once

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {

/// The ground tiles with their real shaders, and a camera at the origin. Nothing is baked yet.
class GroundTest : public EngineTest {
protected:
    GroundTest()
    {
        camera = Scene::Create("Camera").Add<Camera>();
        tiles = Scene::Create("Ground").Add<Beach::GroundTiles>();
        tiles->groundBake = Shader::Find("Hidden/Quillmarsh/Beach/GroundBake");
        tiles->tileBake = Shader::Find("Hidden/Quillmarsh/Beach/TileBake");
        tiles->sandMaterial = Material::Load("Sand");
        tiles->mapResolution = 32;
        Beach::BeachFunction::TideLevel = 0;
    }

    /// Moves the camera and bakes the whole ring around it.
    void BakeAt(Vec2 p)
    {
        camera->Object().SetPosition(AtHeight(p, 2));
        tiles->BakeAround(AtHeight(p, 2), Beach::GroundTiles::MaxSlots);
    }

    /// The ground point `inland` metres from the still-water line.
    Vec2 Shore(float s, float inland) const
    {
        return Beach::BeachFunction::WaterlinePoint(tiles->beach, s, false) - Beach::BeachFunction::Sea * inland;
    }

    Ref<Camera> camera;
    Ref<Beach::GroundTiles> tiles;
};

/// Evaluates a GLSL expression of type vec4 for each input, which it knows as `v`, with the present globals.
std::vector<Vec4> EvaluateOnGpu(std::string_view includes, std::string_view expression, std::vector<Vec4> inputs);

}  // namespace Quillmarsh::Testing
