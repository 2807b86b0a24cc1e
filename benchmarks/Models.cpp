// What it costs to load a find, and to open a shelf of very many.

#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/FindFiles.h"
#include "Demo/Finds/FindModel.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/Scene.h"
#include "GameDriver.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

namespace Quillmarsh {
namespace {

/// Of this thread's own work, which other programs on the machine do not add to.
double ThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double HeapMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// All the work of loading `file` of a tier, and the most of it that falls into one frame. The frame in which the
/// load ends also puts the model into the scene as the game does, on the sand or in the hand. `eachFrame` runs
/// before the load's part of every frame, and is not counted.
double WorstFrameOf(Application& app, const Path& file, std::string_view tier, bool inHand,
                    const std::function<void()>& eachFrame = {})
{
    const ShaderPtr shader = Shader::Find(LookDev::LookDevObjectMaterials::ShaderName);
    const Demo::FindModel::Look look{.shader = shader,
                                     .type = LookDev::LookDevObjectSeating::TypeOf(file.stem().string())};
    GltfImport import(std::make_unique<LookDev::FindMaterialGenerator>(shader, look.type));
    SceneObject& find = Scene::Create(file.stem().string());
    find.SetActive(inHand);  // one on the sand is hidden until it is seated
    std::vector<MaterialPtr> materials;
    double worst = 0;
    for (Routine load = import.Load(file);; app.Step()) {
        if (eachFrame) eachFrame();
        const double began = ThreadMs();
        const bool loaded = load.Step();
        if (loaded && import.Succeeded()) {
            const SceneObject& model = Demo::FindModel::Build(import, find, std::string(tier), look, 0, materials);
            if (inHand)
                Demo::FindModel::Hold(materials, true, look.type, 0.8f);
            else
                Demo::FindModel::Seat(find, model, Vec3(0), Up, 0, look.type, 2);
        }
        worst = std::max(worst, ThreadMs() - began);
        if (loaded) break;
    }
    find.Destroy();
    return worst;
}

/// Every packaged model of a tier in turn, after one load that leaves behind spare textures of the tier's shapes.
void LoadFind(benchmark::State& state, const char* tier)
{
    const auto app = Application::Open({.size = {64, 64}, .offscreen = true});
    if (!app) return state.SkipWithError(app.Reason().c_str());
    const std::vector<Path> files = Files::List(Demo::FindFiles::Library() / tier, ".glb");
    const bool inHand = std::string_view(tier) == "examine";
    WorstFrameOf(**app, files.front(), tier, inHand);  // the first also reads the shaders

    std::vector<double> worst;
    for ([[maybe_unused]] auto iteration : state)
        worst.push_back(WorstFrameOf(**app, files[worst.size() % files.size()], tier, inHand));
    std::ranges::sort(worst);
    state.counters["worst_frame_ms"] = worst.back();
    state.counters["median_load_worst_frame_ms"] = worst[worst.size() / 2];
}

/// The first find lifted in a fresh game, which finds no texture that a model before it left. The shaders are read
/// first from a model on the sand, whose pictures are of another size. Then, as the finds manager does while the
/// hand is empty, spares of the examine tier's shapes are prepared, and the worst of those frames is counted too.
void LoadFindInFreshGame(benchmark::State& state)
{
    constexpr int IdleFrames = 60;
    std::vector<double> worst;
    double preparing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto app = Application::Open({.size = {64, 64}, .offscreen = true});
        if (!app) return state.SkipWithError(app.Reason().c_str());
        const Path examine = Files::List(Demo::FindFiles::Library() / "examine", ".glb").front();
        WorstFrameOf(**app, Demo::FindFiles::Library() / "beach" / examine.filename(), "beach", true);

        bool lifting = false;
        Routine keeping = Demo::FindModel::KeepExamineRoom(examine, [&] { return !lifting; });
        for (int frame = 0; frame < IdleFrames; ++frame, (**app).Step()) {
            const double began = ThreadMs();
            keeping.Step();
            preparing = std::max(preparing, ThreadMs() - began);
        }
        lifting = true;
        worst.push_back(WorstFrameOf(**app, examine, "examine", true, [&] { keeping.Step(); }));
    }
    std::ranges::sort(worst);
    state.counters["worst_frame_ms"] = worst.back();
    state.counters["median_load_worst_frame_ms"] = worst[worst.size() / 2];
    state.counters["preparing_worst_frame_ms"] = preparing;
}

/// In the whole game, with copies of every asset. A frame's logic ends where its drawing begins.
void OpenShelfOf500(benchmark::State& state)
{
    Drive::GameDriver game;
    game.screen = {640, 296};
    if (!game.Start()) return state.SkipWithError("the game did not start");
    const std::vector<Path> files = Files::List(Demo::FindFiles::Library() / "beach", ".glb");
    for (std::size_t i = 0; i < 500; ++i) {
        const std::string asset = files[i % files.size()].stem();
        Demo::PlayerCollection::Add(asset, LookDev::LookDevObjectSeating::TypeOf(asset));
    }
    game.Wait(5);

    std::optional<double> drawingBegan;
    const Connection watching = Graphics::BeginFrame().Connect([&] { drawingBegan = ThreadMs(); });
    const auto worstFrameAfter = [&](void (Demo::DemoShelf::*action)()) {
        double worst = 0;
        for (int frame = 0; frame < 180; ++frame) {
            drawingBegan.reset();
            const double began = ThreadMs();
            if (frame == 0) (Scene::First<Demo::DemoShelf>()->*action)();
            game.Step();
            worst = std::max(worst, drawingBegan.value_or(ThreadMs()) - began);
        }
        return worst;
    };

    for ([[maybe_unused]] auto iteration : state) {
        const double before = HeapMb();
        state.counters["opening_worst_ms"] = worstFrameAfter(&Demo::DemoShelf::Open);
        state.counters["open_mb"] = HeapMb() - before;
        state.counters["closing_worst_ms"] = worstFrameAfter(&Demo::DemoShelf::Close);
        state.counters["closed_mb"] = HeapMb() - before;
    }
}

BENCHMARK_CAPTURE(LoadFind, Beach, "beach")->Iterations(81)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFind, Examine, "examine")->Iterations(81)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFindInFreshGame)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenShelfOf500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillmarsh
