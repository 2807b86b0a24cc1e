/*
 * Before a game camera renders, BeforeCamera decides whether the cube is needed and draws either
 * all six faces or the next one in turn. It judges by the cloud, sun and time globals, so a look
 * has to be published first for the faces to match it. _full says that the cube holds a complete
 * set. A jump in those values, a clear sky or the end of play clears it, and the next drawing then
 * covers all the faces.
 */
#include "LookDev/Look/SkyCube.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::LookDev {
namespace {

constexpr std::string_view ShaderName = "Hidden/Quillmarsh/LookDev/SkyCube";
/// Spares the sky shader its own tracing of the clouds.
constexpr std::string_view Keyword = "LD_SKY_CUBE";
constexpr int Faces = 6;

// More than any of these from one frame to the next is a cut rather than weather going by.
constexpr float CloudJump = 0.05f;
constexpr float SunJump = 0.1f;
constexpr float TimeJump = 10;

}  // namespace

SkyCube::Conditions SkyCube::Conditions::Now()
{
    const PropertyBlock& globals = ShaderGlobals();
    return {globals.GetVector("_LD_Clouds"), globals.GetVector("_LD_SunDir"), globals.GetFloat("_LD_Time")};
}

bool SkyCube::Conditions::JumpedFrom(const Conditions& before) const
{
    return distance(clouds, before.clouds) > CloudJump || distance(sun, before.sun) > SunJump ||
           std::abs(time - before.time) > TimeJump;
}

void SkyCube::OnEnable()
{
    _material = Material::Create(shader ? shader : Shader::Find(ShaderName));
    if (!_material) {
        Log::Warning("[SkyCube] shader missing");
        SetEnabled(false);
        return;
    }
    _material->Set("_CloudMap", Texture::Load("maps/clouds.png"));
    _material->Set("_PuffMap", Texture::Load("maps/puffs.png"));
    _cube = Texture::Create({.name = "SkyCube",
                             .width = size,
                             .height = size,
                             .format = TextureFormat::Rgba16F,
                             .kind = TextureKind::Cube});
    _full = false;
    _hook = Graphics::BeginCamera().Connect([this](const Camera& camera) { BeforeCamera(camera); });
}

void SkyCube::OnDisable()
{
    _hook.Disconnect();
    Shader::SetKeyword(Keyword, false);
    SwitchOff();
    // The global would otherwise go on naming the cube that is let go below.
    ShaderGlobals().Set("_LD_SkyCube", TexturePtr());
    _cube = nullptr;
    _material = nullptr;
}

void SkyCube::BeforeCamera(const Camera& camera)
{
    if (camera.type != CameraType::Game) return;
    Shader::SetKeyword(Keyword, Scene::Playing());
    if (!Scene::Playing()) return SwitchOff();
    // The exchange stores this frame and yields the one stored before, so a second game camera in
    // the same frame stops here and no extra face is drawn.
    if (std::exchange(_lastFrame, Time::FrameCount()) == Time::FrameCount()) return;

    const Conditions now = Conditions::Now();
    if (now.clouds.x <= 0) return SwitchOff();
    // _last is renewed at each pass, so only neighbouring passes are compared: a slow drift never
    // adds up to a jump, while a leap of more than 10 in time does count.
    if (now.JumpedFrom(std::exchange(_last, now))) _full = false;
    // By default a face is drawn every fourth frame, so a full round takes 24. The max keeps a
    // framesPerFace of 0 from dividing by zero.
    if (_full && _lastFrame % std::max(framesPerFace, 1) != 0) return;

    // Six steps from whichever face is next reach every face once, so _nextFace needs no reset.
    for (int faces = _full ? 1 : Faces; faces > 0; --faces)
        DrawNextFace();
    _full = true;
    ShaderGlobals().Set("_LD_SkyCube", _cube);
    ShaderGlobals().Set("_LD_SkyCubeOn", 1);
}

void SkyCube::DrawNextFace()
{
    ShaderGlobals().Set("_SkyCubeSize", size);
    ShaderGlobals().Set("_SkyCubeFace", _nextFace);
    Graphics::DrawFullScreen({_cube, _nextFace}, *_material, 0);
    _nextFace = (_nextFace + 1) % Faces;
}

void SkyCube::SwitchOff()
{
    ShaderGlobals().Set("_LD_SkyCubeOn", 0);
    _full = false;
}

}  // namespace Quillmarsh::LookDev
