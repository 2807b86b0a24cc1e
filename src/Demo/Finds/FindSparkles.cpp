/*
 * Kindles short-lived sparks on finds and sand, and draws them all as a single mesh. Each frame
 * `Update` drops the sparks that have burnt out, lets `Kindle` add new ones and has `Draw` rebuild
 * the quads. `Kindle` first works out the frame's daylight, which the find and sand steps then
 * weigh against the torch. Nearby finds glint on a timer of their own, while distant finds and the
 * sand glint by chance.
 */
#include "Demo/Finds/FindSparkles.h"

#include "Demo/Collection/PlayerProgress.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

constexpr std::size_t MostSparks = 24;
constexpr float NearestFind = 0.4f;
constexpr float NearestSand = 1.2f;
constexpr float WetWithin = 2.5f;  ///< Metres from the water.
constexpr float WetBoost = 1.5f;
constexpr float FarFacing = 0.35f;
constexpr float SandBrightness = 0.7f;

bool InView(const Camera& camera, Vec3 point)
{
    // A share of the view: points up to 5% outside an edge still count, so a spark can start just
    // off screen. The test on z drops points behind the camera.
    constexpr float Margin = 0.05f;
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && std::min(seen.x, seen.y) >= -Margin && std::max(seen.x, seen.y) <= 1 + Margin;
}

/// It flashes up, twinkles, and takes more than half its life to fade.
void AddQuad(MeshData& mesh, const FindSparkles::Spark& spark, float now)
{
    const float age = Clamp01((now - spark.born) / spark.life);
    // The product of the sines stays within -1 and 1, so the twinkle runs from 0.5 to 1. `turn`
    // shifts the phase, which keeps sparks born together out of step.
    const float twinkle = 0.75f + 0.25f * std::sin(17 * now + 13 * spark.turn) * std::sin(31 * now + 40 * spark.turn);
    // Rises over the first 8% of life, holds until 45%, then fades. At age 0.04 it is 0.5, at 0.3
    // it is 1, and at 0.725 the fade is half done, so it is 0.5 again.
    const float envelope = Clamp01(age / 0.08f) * (1 - Smoothstep((age - 0.45f) / 0.55f));
    const float level = twinkle * envelope;

    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // All four corners share one position; only `uv` tells them apart when the shader spreads
        // the quad.
        mesh.positions.push_back(spark.at);
        mesh.uv.push_back(corner);
        // A spark at level 0 keeps 70% of its size but has no brightness, so it dims more than it
        // shrinks. It turns by a quarter of a radian over its life.
        mesh.uv2.emplace_back(spark.size * (0.3f * level + 0.7f), spark.bright * level, spark.turn + 0.25f * age, 0);
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void FindSparkles::OnEnable()
{
    if (!shader) shader = Shader::Find("Quillmarsh/Beach/Sparkle");
    if (!flashlight) flashlight = Scene::First<DemoFlashlight>();
    _material = Material::Create(shader);
    _mesh = Mesh::Create("Sparkles");
}

void FindSparkles::OnDisable()
{
    _material = nullptr;
    _mesh = nullptr;
}

void FindSparkles::Update()
{
    Camera* camera = player ? player->Camera() : nullptr;
    // Clearing here keeps old sparks from showing up again when the camera or the walk returns.
    if (!camera || !_material || !WalkBegun::Started()) {
        _sparks.clear();
        return;
    }
    // Done before kindling, so that burnt-out sparks don't take up places under `MostSparks`.
    std::erase_if(_sparks, [](const Spark& spark) { return Time::Now() - spark.born > spark.life; });
    Kindle(*camera);
    Draw(*camera);
}

void FindSparkles::Kindle(const Camera& camera)
{
    const LookDev::LookDevProfile* look = applier ? applier->Current() : nullptr;
    const float torch = flashlight ? flashlight->On() : 0;
    // With no look to judge by, the default light stands in: full strength from straight above.
    _daylight = look ? Daylight(*this, *look) : SparkleLight{};
    // The torch takes away from the daylight as it comes on: at 0.25, three quarters are left.
    _daylight.strength *= 1 - torch;
    // Only new sparks stop here; those already alive are still drawn to their end.
    if ((torch <= 0 && _daylight.strength <= 0) || (finds && finds->Busy())) return;

    for (const DemoFind& find : Scene::All<DemoFind>())
        if (!find.pebble) KindleFind(find, camera);
    if (ground) KindleSand(camera, torch);
}

void FindSparkles::KindleFind(const DemoFind& find, const Camera& camera)
{
    const Vec3 eye = camera.Object().Position();
    const float away = distance(eye, find.Position());
    if (away < NearestFind || away > maxDistance || !InView(camera, find.Position())) return;

    SparkleLight light = _daylight;
    const float torch = flashlight ? flashlight->Lit(find.Position()) : 0;
    // The torch replaces the daylight for this find only where it is the stronger, and the glint
    // is then sought towards the lamp.
    if (torch > light.strength) light = {torch, Normalized(flashlight->Position() - find.Position())};
    if (light.strength <= 0.02f) return;

    const bool near = light.strength > 0.1f && away < nearRange;
    // The timer or the dice come before the search for a point, which is the costlier step. A near
    // glint that finds no fitting point has still used up its turn.
    if (near ? !NearGlintDue(find) : !FarGlintDue(find, light.strength)) return;
    if (const auto point = _points.Seek(find.Object(), light.direction, eye, near ? 0 : FarFacing)) AddSpark(*point, 1);
}

bool FindSparkles::NearGlintDue(const DemoFind& find)
{
    const float now = Time::Now();
    const auto [next, firstSight] = _nextNearGlint.try_emplace(find.Id());
    // The first sight only sets a time, up to `nearEvery.y` seconds away. Finds that come into
    // range together would otherwise all glint at once.
    if (firstSight) next->second = now + Random::Range(0, nearEvery.y);
    if (firstSight || now < next->second) return false;

    next->second = now + Random::Range(nearEvery);
    // Keeps the map from growing with every find ever passed. Finds still near simply start again
    // as if first seen.
    if (_nextNearGlint.size() > GlintPoints::MostModels) _nextNearGlint.clear();
    return true;
}

bool FindSparkles::FarGlintDue(const DemoFind& find, float light) const
{
    const float beginner = 1 + 2 * Clamp01(PlayerProgress::FindGlow());
    const bool wet = ground && ground->WaterDistance(Flat(find.Position())) < WetWithin;
    const float rate = beginner * (wet ? WetBoost : 1) * light * findRate * Shininess(find.type, find.asset);
    // Scaling by the frame time keeps the rate the same at any frame rate. Dry glass in full sun
    // without glow has a rate of 0.35, so at 60 frames a second the chance is about 0.006 a frame.
    return Random::Value() < Time::Delta() * rate;
}

void FindSparkles::KindleSand(const Camera& camera, float torch)
{
    if (Random::Value() >= Time::Delta() * std::max(_daylight.strength, torch) * sandRate) return;
    const Vec2 inLowerView{Random::Range(0.1f, 0.9f), Random::Range(0.08f, 0.55f)};
    const Vec3 direction = camera.ScreenRay(inLowerView * Vec2(camera.PixelSize())).direction;
    // Refuses rays that are level, rising or nearly flat: the division below needs a clear
    // downward slope.
    if (direction.y >= -0.05f) return;

    const Vec3 eye = camera.Object().Position();
    // Meets the level plane through the ground under the eye, then takes the true height at that
    // place. With the eye 1.6 m up and a `direction.y` of -0.5, the point is 3.2 m along the ray.
    Vec3 point = eye + direction * ((eye.y - ground->Height(Flat(eye))) / -direction.y);
    point.y = ground->Height(Flat(point)) + 0.01f;

    const float away = distance(eye, point);
    // `flashlight` needs no check here: without daylight, `Kindle` only gets this far if the torch
    // is on.
    const bool lit = _daylight.strength > 0 || flashlight->Lit(point) > 0.3f;
    if (lit && away > NearestSand && away < maxDistance) AddSpark(point, SandBrightness);
}

void FindSparkles::AddSpark(Vec3 at, float brightness)
{
    // When full, new sparks are dropped rather than cutting short the ones already burning.
    if (_sparks.size() >= MostSparks) return;
    _sparks.push_back({.at = at,
                       .born = Time::Now(),
                       .life = Random::Range(life),
                       .size = Random::Range(sizeOfScreen) * Screen::Size().y,
                       .turn = Random::Range(0, Pi / 2),
                       .bright = Random::Range(0.7f, 1) * brightness});
}

void FindSparkles::Draw(Camera& camera)
{
    if (_sparks.empty()) return;
    MeshData& data = _mesh->Edit();
    data.Clear();
    for (const Spark& spark : _sparks)
        AddQuad(data, spark, Time::Now());
    // Centred on the eye with two metres to spare, since the walker may move away from a spark
    // during its life.
    _mesh->SetLocalBounds({camera.Object().Position(), Vec3(maxDistance + 2)});

    DrawCall call;
    call.mesh = _mesh;
    call.material = _material;
    call.camera = camera;
    call.layer = Object().layer;
    call.receiveShadows = false;
    Graphics::Submit(std::move(call));
}

}  // namespace Quillmarsh::Demo
