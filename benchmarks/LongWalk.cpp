// Ten kilometres on foot, through every hour and weather, keeping finds and opening the shelf and the box. Prints
// what the game holds after each kilometre; it should stay level.

#include "Beachcomber.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace Quillmarsh::Drive {
namespace {

double ResidentMegabytes()
{
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void TenKilometres(benchmark::State& state)
{
    constexpr int OutingsPerKilometre = 8;
    int complaints = 0;
    Log::Watch([&](Log::Level level, std::string_view) { complaints += level != Log::Level::Info; });
    GameDriver game;
    game.screen = {1280, 720};
    game.SetClock(1767226500);
    Result<> going = game.Start();
    if (going) going = game.Press("Begin");
    Beachcomber comber(game);

    for ([[maybe_unused]] auto once : state) {
        for (int outing = 1; going && outing <= 10 * OutingsPerKilometre; ++outing) {
            going = comber.Outing(1000.0f / OutingsPerKilometre);
            if (outing % OutingsPerKilometre != 0) continue;
            Log::Info("{:2} km: {:.0f} MB, {} objects, {} textures, {} meshes, {} buffers, {} finds kept",
                      outing / OutingsPerKilometre, ResidentMegabytes(), Scene::ObjectCount(), LiveResources.textures,
                      LiveResources.meshes, LiveResources.buffers, Demo::PlayerCollection::Count());
        }
    }
    Log::Watch({});
    state.counters["complaints"] = complaints;
    if (!going) state.SkipWithError(going.Reason().c_str());
}

BENCHMARK(TenKilometres)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Quillmarsh::Drive
