/*
 * Adds a depth-dependent blur to the cameras' pictures while `active` is set. `Ensure` connects
 * `BeforeCamera`, which makes the material when first needed and enqueues the one shared pass;
 * `Record` then runs the chain of blits and puts its composite in place of the frame's colour.
 */
#include "LookDev/Look/LookDevExamineFocus.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderPass.h"

namespace Quillmarsh::LookDev::LookDevExamineFocus {
namespace {

constexpr std::string_view ShaderName = "Hidden/Quillmarsh/LookDev/ExamineFocus";

// Handed to `Blit` to choose the shader's pass, so the order here has to match the order in the
// shader.
enum ShaderPass { Down, Up, Composite };

struct Level {
    std::string_view name;
    int divisor;
    ShaderPass pass;
};

// Each step reads the result of the one before, so the order matters. A picture 1920 wide goes
// through 960, 480, 240 and 120, then back through 240 to 480; the composite does the rest.
constexpr Level Chain[] = {
    {"_ExamineDown2", 2, Down},   {"_ExamineDown4", 4, Down}, {"_ExamineDown8", 8, Down},
    {"_ExamineDown16", 16, Down}, {"_ExamineUp8", 8, Up},     {"_ExamineUp4", 4, Up},
};

/// Blurs the picture through ever smaller and then larger copies, and mixes the result in by depth.
class Pass : public RenderPass {
public:
    // Set before the pass is enqueued, so `Record` uses it without a check.
    MaterialPtr material;

    void Record(FrameTargets& frame) override
    {
        if (!frame.color) return;
        material->Set("_ExamineDepth", frame.depth);

        TexturePtr blur = frame.color;
        for (const Level& level : Chain) {
            TexturePtr next = frame.Temporary(level.name, level.divisor);
            // Only the first step sees the scene itself, and must leave out what is in focus.
            material->Set("_ExamineMask", blur == frame.color ? 1 : 0);
            Graphics::Blit(blur, {next}, *material, level.pass);
            blur = std::move(next);
        }

        TexturePtr composite = frame.Temporary("_ExamineComposite", 1);
        material->Set("_ExamineBlur", blur);
        Graphics::Blit(frame.color, {composite}, *material, Composite);
        // The composite needs a texture of its own, as it reads the frame's colour while it draws.
        // Whatever comes later in the frame finds the blurred picture here.
        frame.color = std::move(composite);
    }
};

struct State {
    ShaderPtr shader;
    Pass pass;
    Connection hook;
};

PerRun<State> s_state;

void BeforeCamera(Camera& camera)
{
    if (!active || camera.type == CameraType::Preview || camera.type == CameraType::Reflection) return;
    Pass& pass = s_state->pass;
    // Made once and kept, so a shader set afterwards has no effect on it. While there is no
    // material, the picture stays as it is and the next camera tries again.
    if (!pass.material) pass.material = Material::Create(shader() ? shader() : Shader::Find(ShaderName));
    if (pass.material) camera.Enqueue(pass);
}

}  // namespace

ShaderPtr& shader()
{
    return s_state->shader;
}

void Ensure()
{
    // The check keeps repeated calls from connecting twice, which would enqueue the pass twice for
    // a camera.
    if (!s_state->hook) s_state->hook = Graphics::BeginCamera().Connect(BeforeCamera);
}

}  // namespace Quillmarsh::LookDev::LookDevExamineFocus
