/*
 * Renders small scenes and checks them by the colour of single pixels, by the frame statistics,
 * and by the messages that faulty shaders and materials give. In a typical picture test Paint
 * makes a material from the shared test shader, Place puts a mesh with it into the scene, and Seen
 * projects a world point through the camera and reads the captured pixel there. A capture shows
 * the scene as it stands at that call, so a test can change something and look again, and it reads
 * the statistics only after the look they belong to.
 */
#include "Engine/Platform/Folders.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameTimer.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PostVolume.h"
#include "Engine/Render/RenderPass.h"
#include "Engine/Render/Texture.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

// The vertex stage adds the instance's own record to the world position, so a test can shift one
// copy without touching its object. The shadow pass has an empty main because only depth matters
// there. Alpha is _Opacity alone, whatever alpha the texture has, and at the default of 1 the
// blending leaves the colour opaque.
constexpr std::string_view PaintShader = R"(
#pragma shader "Paint"
#pragma keywords SKINNED
#pragma property color _Color 1 1 1
#pragma property sampler2D _Map white
#pragma property float _Opacity 1
#pragma pass Forward blend=SrcAlpha,OneMinusSrcAlpha
#pragma pass ShadowCaster
#include "Engine/Mesh.glsl"
#include "Engine/Shadows.glsl"
VARYING vec3 vWorld, vNormal;
VARYING vec2 vUv;
#ifdef VERTEX
void main()
{
    vWorld = ObjectToWorld() * vec4(inPosition, 1.0) + inRecordA.xyz;
    vNormal = NormalToWorld(ObjectToWorld(), inNormal);
    vUv = inUv;
    gl_Position = WorldToClip(vWorld);
}
#elif defined(PASS_ShadowCaster)
void main() {}
#else
out vec4 outColor;
void main() { outColor = vec4(_Color.rgb * texture(_Map, vUv).rgb * SunShadow(vWorld, vNormal), _Opacity); }
#endif
)";

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

/// A camera at the origin, looking along +z at a black background.
class Rendering : public EngineTest {
protected:
    // With a black background, Vec3(0) at a point means that nothing lit was drawn there. The
    // camera member already exists here, since members are set up before the constructor's body
    // runs.
    Rendering() { camera.background = Colors::Black; }

    // Each call makes a new material. A test that wants its things drawn together calls this once
    // and hands the same pointer to every Place.
    MaterialPtr Paint(Color color) const
    {
        MaterialPtr material = Material::Create(paint);
        material->Set("_Color", color);
        return material;
    }

    static SceneObject& Place(const MeshPtr& mesh, const MaterialPtr& material, Vec3 position)
    {
        SceneObject& object = Scene::Create("Thing");
        object.SetPosition(position);
        object.Add<MeshRenderer>(mesh, material);
        return object;
    }

    /// The gamma-space colour on the screen where a world point is.
    Vec3 Seen(Vec3 point)
    {
        // The conversion drops the fraction and so picks the pixel that the point falls in. The
        // point has to lie on the screen, as nothing here checks the range.
        const Int2 at(camera.WorldToScreen(point));
        const Image::Pixel pixel = app->Capture().At(at.x, at.y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    Camera& camera = Scene::Create("Camera").Add<Camera>();
    ShaderPtr paint = *Shader::FromText("Paint.shader", PaintShader);
};

TEST_F(Rendering, PutsRightAndUpWhereTheCameraSaysAndKeepsAuthoredColours)
{
    const Vec3 upperRight(2, 1, 5);
    Place(Mesh::Quad(), Paint({0.8f, 0.5f, 0.2f}), upperRight);

    const Vec3 onScreen = camera.WorldToScreen(upperRight);
    EXPECT_GT(onScreen.x, 160);
    EXPECT_GT(onScreen.y, 90);
    // z is the depth along the view axis, not the distance to the point, which would be about 5.48
    // for (2, 1, 5).
    EXPECT_FLOAT_EQ(onScreen.z, 5);
    EXPECT_TRUE(Near(camera.ScreenToWorld(onScreen), upperRight));
    EXPECT_TRUE(Near(camera.ScreenRay(onScreen).direction, normalize(upperRight)));
    EXPECT_TRUE(Near(Seen(upperRight), {0.8f, 0.5f, 0.2f}, 0.01f));
    // The same point mirrored below the axis has to stay black, so a quad drawn on the wrong side
    // of the middle would be noticed.
    EXPECT_TRUE(Near(Seen({2, -1, 5}), Vec3(0)));
}

TEST_F(Rendering, ShowsClockwiseFacesAlsoInAMirror)
{
    // Seen from the camera the corners run bottom left, top, bottom right, which is clockwise. The
    // normal worked out from them therefore points back at the camera, along -z.
    MeshData triangle{.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .indices = {0, 1, 2}};
    triangle.RecalculateNormals();
    EXPECT_TRUE(Near(triangle.normals[0], -Forward));

    SceneObject& object = Place(Mesh::Create("Triangle", triangle), Paint(Red), {0, 0, 5});
    EXPECT_TRUE(Near(Seen({0, 0, 5}), Red.Rgb()));
    // A negative scale on one axis reverses the winding on the screen, so the renderer has to swap
    // which side counts as the front. The triangle is symmetric in x and covers the same pixels as
    // before.
    object.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(Seen({0, 0, 5}), Red.Rgb()));
    // Half a turn shows the camera the back, which must be culled even though the object is still
    // mirrored.
    object.SetRotation(Euler(0, 180, 0));
    EXPECT_TRUE(Near(Seen({0, 0, 5}), Vec3(0)));
}

TEST_F(Rendering, InstancesKeepTheirOwnRecordsAndCoarsenAndDropOutWithDistance)
{
    const MaterialPtr red = Paint(Red);
    std::vector<MeshRenderer*> cubes;
    for (const float x : {-2.0f, 2.0f}) {
        // Both cubes stand at the same position and share one material, so only their records set
        // them apart. If one record served both, one of the two looks below would find black.
        cubes.push_back(Place(Mesh::Cube(), red, {0, 0, 5}).Get<MeshRenderer>());
        cubes.back()->record = {x, 0, 0, 0};
    }
    EXPECT_TRUE(Near(Seen({-2, 0, 5}), Red.Rgb()));
    EXPECT_TRUE(Near(Seen({2, 0, 5}), Red.Rgb()));
    const FrameStats near = Graphics::Stats();

    // Both cubes are 5 away, beyond the limit of 4 set on each: the first changes to its far mesh
    // and the second is not drawn at all.
    cubes[0]->farMesh = Mesh::Quad();
    cubes[0]->farFrom = 4;
    cubes[1]->drawDistance = 4;
    EXPECT_TRUE(Near(Seen({2, 0, 5}), Vec3(0)));
    EXPECT_FALSE(cubes[1]->Visible());
    EXPECT_EQ(Graphics::Stats().draws, near.draws);
    // Two cubes of 12 triangles each give way to a single quad of 2, while the number of draws
    // stays the same.
    EXPECT_EQ(Graphics::Stats().triangles, near.triangles - 2 * 12 + 2);
}

TEST_F(Rendering, ATexturesFirstTexelIsAtTheBottomLeft)
{
    Image image(2, 2);
    // Only the texel in column 0 of row 0 is green. The trip through PNG and back is part of the
    // test, as a codec that turned the rows over would move the green texel to the top.
    image.At(0, 0) = {0, 255, 0, 255};
    const MaterialPtr material = Paint(Colors::White);
    // Point filtering keeps the four texels from mixing, so each look below gets one texel's pure
    // colour.
    material->Set("_Map", Texture::FromImage(*DecodePng(*EncodePng(image)), {.filter = TextureFilter::Point}));
    Place(Mesh::Quad(), material, {0, 0, 2});

    EXPECT_TRUE(Near(Seen({-0.25f, -0.25f, 2}), Green.Rgb()));
    EXPECT_TRUE(Near(Seen({-0.25f, 0.25f, 2}), Vec3(0)));
    EXPECT_TRUE(Near(Seen({0.25f, -0.25f, 2}), Vec3(0)));
}

TEST_F(Rendering, DrawsEqualThingsAsOneAndUnseenOnesNotAtAll)
{
    // A frame without any objects gives the base line, so that whatever an empty frame costs is
    // subtracted below.
    Draw();
    const FrameStats empty = Graphics::Stats();
    const MaterialPtr red = Paint(Red);
    // Five quads share a mesh and a material, at x from -4 to 4. They have to come out as one draw
    // of 5 * 2 = 10 triangles.
    for (int i = -2; i <= 2; ++i)
        Place(Mesh::Quad(), red, {2 * i, 0, 10});
    const SceneObject& behind = Place(Mesh::Cube(), red, {0, 0, -10});
    Place(Mesh::Cube(), red, {0, 2, 10}).layer = 3;
    // The mask has every bit set but bit 3, which hides the cube on layer 3 although it stands in
    // view. The other cube is behind the camera and falls to visibility culling instead.
    camera.cullingMask = ~(1u << 3);

    EXPECT_TRUE(Near(Seen({4, 0, 10}), Red.Rgb()));
    EXPECT_EQ(Graphics::Stats().draws - empty.draws, 1);
    EXPECT_EQ(Graphics::Stats().triangles - empty.triangles, 10);
    EXPECT_FALSE(behind.Get<MeshRenderer>()->Visible());
}

TEST_F(Rendering, TheGpuTimeIsOnlyOfFramesThatDrewAndNeverLongerThanTheyTook)
{
    if (!epoxy_has_gl_extension("GL_EXT_disjoint_timer_query")) GTEST_SKIP() << "the driver keeps no GPU time";
    // The answer is dropped on purpose: asking here keeps the time of earlier frames out of the
    // next answer.
    Graphics::Timing();
    // With its only camera off, the scene draws nothing, and the GPU time has to be exactly 0
    // rather than some left-over reading.
    camera.SetEnabled(false);
    for (int frame = 0; frame < 8; ++frame)
        Draw();
    EXPECT_EQ(Graphics::Timing().gpuMs, 0) << "with nothing drawn";

    camera.SetEnabled(true);
    Place(Mesh::Cube(), Paint(Red), {0, 0, 5});
    const auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 8; ++frame) {
        Draw();
        Step(3);
    }
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    EXPECT_GT(Graphics::Timing().gpuMs, 0);
    // The wall time covers the steps as well as the draws, so an eighth of it is a generous upper
    // bound for the GPU's average over the 8 frames.
    EXPECT_LT(Graphics::Timing().gpuMs, took / 8);
}

TEST(FrameTimes, AGpuAnswerIsBelievedOnlyAfterADrawAndWithinTheTimeItCouldHaveTaken)
{
    using namespace std::chrono_literals;
    // An answer counts only if something was drawn and it is above 0 and no longer than the wait.
    // The limit itself is still allowed: 20'000'000 ns in a wait of 20 ms gives 20.0, and one
    // nanosecond more gives nothing.
    const struct {
        std::uint64_t nanoseconds;
        bool drew;
        std::chrono::nanoseconds waited;
        std::optional<double> ms;
    } cases[] = {
        {4'500'000, true, 20ms, 4.5},
        {20'000'000, true, 20ms, 20.0},
        {4'500'000, false, 20ms, std::nullopt},
        {754'220'500'000'000, true, 20ms, std::nullopt},  // counted from no start: the machine's uptime
        {20'000'001, true, 20ms, std::nullopt},
        {0, true, 20ms, std::nullopt},
    };
    for (const auto& [nanoseconds, drew, waited, ms] : cases)
        EXPECT_EQ(FrameTimer::GpuMs(nanoseconds, drew, waited), ms) << nanoseconds << (drew ? " drawn" : " undrawn");
}

TEST_F(Rendering, BlendsTransparentThingsFarToNearInLinearLight)
{
    // The near red pane is made before the far green one, so drawing in order of creation would
    // give the wrong mix. Far to near, green covers half of black and red then half of that, which
    // leaves 0.5 red and 0.25 green in linear light. Blending the encoded values would show those
    // two numbers themselves on the screen.
    for (const auto& [color, z] : {std::pair(Red, 3), std::pair(Green, 4)}) {
        const MaterialPtr glass = Paint(color);
        glass->Set("_Opacity", 0.5f);
        glass->SetQueue(RenderQueue::Transparent);
        Place(Mesh::Quad(), glass, {0, 0, z});
    }
    EXPECT_TRUE(Near(Seen({0, 0, 3}), {0.735f, 0.537f, 0}, 0.01f));  // a half and a quarter, encoded
}

TEST_F(Rendering, ShadowsFallInBothCascadesKilometresFromTheOrigin)
{
    // So far out, neighbouring floats are about 0.0005 apart in z, so any loss of precision in the
    // shadow matrices is more likely to show than near the origin.
    const Vec3 here(1700, 0, 4700);
    camera.Object().SetPose(here + 2.0f * Up, Euler(25, 0, 0));
    SceneObject& sun = Scene::Create("Sun");
    // The light travels equally far towards +x and down, so a caster 40 to the left of a spot and
    // 40 above it throws its shadow exactly there, while staying out of the picture itself.
    sun.SetRotation(LookRotation({1, -1, 0}));
    sun.Add<DirectionalLight>();
    SceneObject& ground = Place(Mesh::Quad(), Paint(Colors::White), here);
    ground.SetLocal(here, Euler(90, 0, 0), Vec3(100));

    // The two distances are meant to fall into different cascades. The caster is stretched along
    // the view in step with the distance, 1 at 3 and 5 at 15, since the far ground is seen at a
    // flatter angle.
    for (const float ahead : {3.0f, 15.0f}) {
        const Vec3 spot = here + ahead * Forward;
        Place(Mesh::Cube(), Paint(Red), spot + Vec3(-40, 40, 0)).SetLocalScale({1, 1, ahead / 3});
        EXPECT_TRUE(Near(Seen(spot), Vec3(0))) << ahead;
        // Ground beside the shadow must be fully lit, which shows that the darkness at the spot
        // comes from the caster and not from the ground being dark throughout.
        EXPECT_TRUE(Near(Seen(spot + 2.0f * Right), Vec3(1))) << ahead;
    }
}

TEST_F(Rendering, ASkinnedCastersShadowFallsWhereItsJointsPutItNotWhereItsObjectIs)
{
    camera.Object().SetPose(2.0f * Up, Euler(25, 0, 0));
    SceneObject& sun = Scene::Create("Sun");
    sun.SetRotation(LookRotation({1, -1, 0}));
    sun.Add<DirectionalLight>();
    Place(Mesh::Quad(), Paint(Colors::White), Vec3(0)).SetLocal(Vec3(0), Euler(90, 0, 0), Vec3(100));

    MeshData cube = MeshData::Cube();
    // Every vertex hangs on joint 0 with its full weight, so the whole cube moves rigidly with
    // that one joint.
    cube.joints.assign(cube.positions.size(), {0, 0, 0, 0});
    cube.weights.assign(cube.positions.size(), {1, 0, 0, 0});
    // The object's own place would throw the shadow at rest, (3, 0, 3), and the joint's place
    // throws it at spot, (0, 0, 3). The looks at the end tell the two apart.
    const Vec3 spot = 3.0f * Forward, rest = spot + 3.0f * Right;
    SceneObject& caster = Place(Mesh::Create("Skinned", cube), Paint(Red), rest + Vec3(-40, 40, 0));
    SceneObject& joint = caster.AddChild("Joint");
    // The bind matrix is the identity, so the mesh's own coordinates are taken as coordinates of
    // the joint.
    caster.Get<MeshRenderer>()->skin = {{joint}, {Mat4(1)}};
    joint.SetPosition(spot + Vec3(-40, 40, 0));

    EXPECT_TRUE(Near(Seen(spot), Vec3(0)));
    EXPECT_TRUE(Near(Seen(rest), Vec3(1)));
}

TEST_F(Rendering, AClonedSkinFollowsItsOwnJoints)
{
    MeshData quad = MeshData::Quad();
    quad.joints.assign(4, {0, 0, 0, 0});
    quad.weights.assign(4, {1, 0, 0, 0});
    SceneObject& original = Place(Mesh::Create("Skinned", quad), Paint(Red), {0, 0, 5});
    original.Get<MeshRenderer>()->skin = {{original.AddChild("Joint")}, {Mat4(1)}};

    // The skin was wired before the cloning, so the clone has to be pointed at its own copy of the
    // joint. If it still used the original's, nothing would show at x = 2; if the joint itself
    // were shared, the original would leave x = 0.
    Scene::Clone(original, nullptr).FindBelow("Joint")->SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(Near(Seen({2, 0, 5}), Red.Rgb()));
    EXPECT_TRUE(Near(Seen({0, 0, 5}), Red.Rgb()));
}

TEST_F(Rendering, AKernelDecidesAnIndirectDrawAndItsReadBackComesLater)
{
    const ShaderPtr kernel = *Shader::FromText("Place.shader", R"(
#pragma shader "Place"
#pragma kernel Place
layout(local_size_x = 1) in;
layout(std430, binding = 0) buffer _Commands { uint commands[]; };
layout(std430, binding = 1) buffer _Records { vec4 records[]; };
uniform vec3 _Where;
void main() { commands[1] = 1u; records[2] = vec4(_Where, 0.0); }
)");
    // Six indices are the quad's two triangles. The instance count is left out, and it is the
    // kernel that sets it to 1 by writing the second word of the command.
    const IndirectCommand none{.indexCount = 6};
    const DrawCall call{.mesh = Mesh::Quad(),
                        .material = Paint(Green),
                        .matrix = Trs({0, 0, 5}),
                        .commands = GpuBuffer::Create(sizeof none, &none),
                        .records = GpuBuffer::Create(64),
                        .firstRecord = 1};
    PropertyBlock values;
    values.Set("_Commands", call.commands);
    values.Set("_Records", call.records);
    values.Set("_Where", Vec3(2, 0, 0));
    kernel->Dispatch("Place", {1, 1, 1}, values);

    std::optional<int> instances;
    GpuBuffer::DelayReadBacks(3);
    // Byte 4 is the lowest byte of the second 32-bit word, the instance count, on a little-endian
    // machine. The lambda writes to a local, so the answer has to arrive before the test ends.
    call.commands->ReadBack([&](std::span<const std::uint8_t> bytes) { instances = bytes[4]; });
    Step(3);
    // With a delay of 3 the answer must still be out after three steps and arrive in the fourth.
    EXPECT_FALSE(instances);
    Step();
    EXPECT_EQ(instances, 1);

    // The call is submitted anew whenever a camera begins. The connection is held in a local so
    // that it is still in force while Seen draws.
    const Connection hook = Graphics::BeginCamera().Connect([&](Camera&) { Graphics::Submit(call); });
    EXPECT_TRUE(Near(Seen({2, 0, 5}), Green.Rgb()));
}

TEST_F(Rendering, AnEnqueuedPassGetsDepthFromAMultisampledTargetAndReplacesThePicture)
{
    struct DepthAsColor : RenderPass {
        MaterialPtr material = Material::Create(*Shader::FromText("Depth.shader", R"(
#pragma shader "Depth"
#pragma pass Show
#include "Engine/Camera.glsl"
#include "Engine/FullScreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _BlitTexture;
out vec4 outColor;
void main() { outColor = vec4(EyeDepth(texture(_BlitTexture, vUv).r)); }
#endif
)"));
        void Record(FrameTargets& frame) override
        {
            // Putting a new texture in frame.color makes the pass's output the picture from here
            // on; what was drawn before remains only as the source of the depth.
            frame.color = frame.Temporary("Depth", 1);
            Graphics::Blit(frame.depth, {frame.color}, *material, 0);
        }
    } pass;
    Place(Mesh::Quad(), Paint(Red), {0, 0, 2});
    // The float format can hold an eye depth of 2, which an 8-bit target would cut off at 1. The
    // odd size puts one texel exactly on the view axis: row 4, column 4.
    camera.target = Texture::Create({.width = 9, .height = 9, .format = TextureFormat::Rgba16F, .samples = 4});
    // The pass is handed over as an object of this function, and so lives until after the render
    // below.
    camera.Enqueue(pass);
    camera.Render();
    EXPECT_NEAR(camera.target->ReadTexels()[4 * 9 + 4].x, 2, 0.01f);
}

TEST_F(Rendering, PostProcessingExposesWarmsRollsOffAndBlooms)
{
    const MaterialPtr lamp = Paint({0.2f, 0.2f, 0.2f});
    Place(Mesh::Quad(), lamp, {0, 0, 5});
    PostSettings& post = Scene::Create("Post").Add<PostVolume>().settings;

    // One step of exposure doubles the linear light: 0.2 on the screen is about 0.033 linear, and
    // 0.066 encodes to 0.285.
    post.postExposure = 1;
    EXPECT_TRUE(Near(Seen({0, 0, 5}), Vec3(0.285f), 0.01f));
    post.temperature = 30;
    EXPECT_GT(Seen({0, 0, 5}).x, Seen({0, 0, 5}).z + 0.03f);

    // Assigning a whole new value also takes back the exposure and the temperature set above.
    post = {.tonemapping = Tonemapping::Neutral};
    lamp->Set("_Color", Vec4(2));
    // The lamp is brighter than the screen can show, yet lands a little below 1, so the tonemapper
    // bends bright values instead of cutting them off.
    EXPECT_NEAR(Seen({0, 0, 5}).x, 0.96f, 0.03f);
    // This point lies beside the lamp and is black at first, so any light found there later can
    // only be bloom.
    EXPECT_TRUE(Near(Seen({0.8f, 0, 5}), Vec3(0)));
    post.bloomIntensity = 1;
    EXPECT_GT(Seen({0.8f, 0, 5}).x, 0.1f);
}

using Shaders = EngineTest;

TEST_F(Shaders, AllPackagedShadersCompileAndAllMaterialsRead)
{
    // Without this check, a package in which no shader was found would pass, as the loop would
    // have nothing to do.
    ASSERT_FALSE(Shader::Names().empty());
    for (const std::string& name : Shader::Names()) {
        const Result<> compiled = Shader::Find(name)->CompileAll();
        EXPECT_TRUE(compiled) << compiled.Reason();
    }
    for (const Path& file : Files::List(SourceFolder() / "assets/materials", ".json")) {
        const Result<MaterialPtr> material = Material::Read(file.stem().string());
        EXPECT_TRUE(material) << material.Reason();
    }
}

TEST_F(Shaders, AMaterialFileIsReadStrictly)
{
    const MaterialPtr read =
        *Material::FromText("Good.json", R"({"shader": "Quillmarsh/Beach/Rock", "properties": {"_Rust": [1, 0, 0]}})");
    // Three numbers are enough for a colour; the missing alpha is filled in as 1.
    EXPECT_TRUE(Near(read->GetVector("_Rust"), Vec4(1, 0, 0, 1)));
    EXPECT_TRUE(Material::FromText("Plain.json", R"({"shader": "Quillmarsh/Beach/Rock"})"));

    // Each text has one fault, and the whole message is compared, so a change of wording in the
    // reader has to be made here too. A texture path that leads nowhere gets the same reason as a
    // value of the wrong type.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"shader": "Quillmarsh/Beach/Rock", "propertes": {"_Rust": [1, 0, 0]}})",
         "\"propertes\" is not a known key"},
        {R"({"properties": {}})", "it names no shader"},
        {R"({"shader": 3})", "it names no shader"},
        {R"(["Quillmarsh/Beach/Rock"])", "not a JSON object"},
        {R"({"shader": "Quillmarsh/Nowhere"})", "there is no shader \"Quillmarsh/Nowhere\""},
        {R"({"shader": "Quillmarsh/Beach/Rock", "properties": [1]})", "\"properties\" has a value of the wrong kind"},
        {R"({"shader": "Quillmarsh/Beach/Rock", "properties": {"_Rusty": [1, 0, 0]}})",
         "the shader has no property \"_Rusty\""},
        {R"({"shader": "Quillmarsh/Beach/Rock", "properties": {"_Rust": "red"}})",
         "\"_Rust\" does not read as a color"},
        {R"({"shader": "Quillmarsh/Beach/Rock", "properties": {"_Face": 1}})",
         "\"_Face\" does not read as a sampler2D"},
        {R"({"shader": "Quillmarsh/Beach/Rock", "properties": {"_Face": "maps/none.png"}})",
         "\"_Face\" does not read as a sampler2D"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_EQ(Material::FromText("Bad.json", text).Reason(), std::string("Bad.json: ") + reason) << text;
}

TEST_F(Shaders, AMistakeIsReportedWithItsFileAndLine)
{
    const std::string header = "#pragma shader \"Bad\"\n#pragma pass Only\n#include \"Engine/FullScreen.glsl\"\n";
    const std::string compiled =
        (*Shader::FromText("Bad.shader", header + "\nfloat x = nowhere;\n"))->CompileAll().Reason();
    EXPECT_TRUE(compiled.starts_with("Bad.shader:5: ")) << compiled;
    EXPECT_NE(compiled.find("nowhere"), std::string::npos);

    const TempFolder package;
    // The header's own include has to be found in the pretended package as well, so it is copied
    // over first, while the real package is still the one being read.
    ASSERT_TRUE(Files::WriteText(package / "shaders/Engine/FullScreen.glsl",
                                 *Folders::ReadPackagedText("shaders/Engine/FullScreen.glsl")));
    ASSERT_TRUE(Files::WriteText(package / "shaders/Sea/Mistake.glsl", "// Calm.\n\nfloat y = elsewhere;\n"));
    Folders::PretendPackaged(package.Root(), true);
    const std::string included =
        (*Shader::FromText("Bad.shader", header + "float x = 1.0;\n#include \"Sea/Mistake.glsl\"\n"))
            ->CompileAll()
            .Reason();
    EXPECT_TRUE(included.starts_with("Sea/Mistake.glsl:3: ")) << included;
    EXPECT_NE(included.find("elsewhere"), std::string::npos);

    for (const char* line :
         {"#pragma pass Other cull=Sideways", "#include \"Missing.glsl\"", "#pragma property float _X y"})
        EXPECT_TRUE(Shader::FromText("Bad.shader", header + line).Reason().starts_with("Bad.shader:4: ")) << line;
}

}  // namespace
}  // namespace Quillmarsh::Testing
