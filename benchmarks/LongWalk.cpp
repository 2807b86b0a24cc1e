// Ten kilometres on foot, through every hour and weather, keeping finds and opening the shelf and the box. Prints
// what the game holds after each kilometre; it should stay level. Fails when the walk missed an hour or a weather,
// since then it would not have shown what it claims to.

#include "Beach/Model/WorldClock.h"
#include "Beachcomber.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <bitset>
#include <cmath>
#include <fstream>

namespace Quillmarsh::Drive {
namespace {

double ResidentMegabytes()
{
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// What the game holds at one moment.
struct Holdings {
    double megabytes = 0;
    int objects = 0;
    int textures = 0;
    int meshes = 0;
    int buffers = 0;

    static Holdings Now()
    {
        return {ResidentMegabytes(), static_cast<int>(Scene::ObjectCount()), LiveResources.textures,
                LiveResources.meshes, LiveResources.buffers};
    }
};

/// The hours of the game day that game time passed through between two readings of `WorldClock::Days`.
void MarkHours(double fromDays, double toDays, std::bitset<24>& hours)
{
    constexpr double Hour = 1.0 / 24;
    for (double days = fromDays; days < toDays + Hour; days += Hour) {
        const double at = std::min(days, toDays);
        hours.set(static_cast<std::size_t>((at - std::floor(at)) * 24) % 24);
    }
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
    std::bitset<24> hours;
    std::bitset<LookDev::WeatherKindCount> weathers;
    Holdings first, last;

    for ([[maybe_unused]] auto once : state) {
        for (int outing = 1; going && outing <= 10 * OutingsPerKilometre; ++outing) {
            const double began = Beach::WorldClock::Days();
            going = comber.Outing(1000.0f / OutingsPerKilometre);
            MarkHours(began, Beach::WorldClock::Days(), hours);
            weathers.set(static_cast<std::size_t>(LookDev::Weather::Today));
            if (outing % OutingsPerKilometre != 0) continue;
            last = Holdings::Now();
            if (outing == OutingsPerKilometre) first = last;
            Log::Info("{:2} km: {:.0f} MB, {} objects, {} textures, {} meshes, {} buffers, {} finds kept, {:.1f} game "
                      "days, {} GL errors",
                      outing / OutingsPerKilometre, last.megabytes, last.objects, last.textures, last.meshes,
                      last.buffers, Demo::PlayerCollection::Count(), began, Graphics::Stats().glErrors);
        }
    }
    Log::Watch({});
    state.counters["MB_at_1km"] = first.megabytes;
    state.counters["MB_at_10km"] = last.megabytes;
    state.counters["growth_%"] = first.megabytes > 0 ? 100 * (last.megabytes / first.megabytes - 1) : 0;
    state.counters["objects_gained"] = last.objects - first.objects;
    state.counters["textures_gained"] = last.textures - first.textures;
    state.counters["meshes_gained"] = last.meshes - first.meshes;
    state.counters["buffers_gained"] = last.buffers - first.buffers;
    state.counters["finds"] = Demo::PlayerCollection::Count();
    state.counters["hours"] = static_cast<double>(hours.count());
    state.counters["weathers"] = static_cast<double>(weathers.count());
    state.counters["gl_errors"] = Graphics::Stats().glErrors;
    state.counters["complaints"] = complaints;
    if (!going)
        state.SkipWithError(going.Reason().c_str());
    else if (!hours.all() || !weathers.all())
        state.SkipWithError("the walk did not pass through every hour and weather");
}

BENCHMARK(TenKilometres)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Quillmarsh::Drive
