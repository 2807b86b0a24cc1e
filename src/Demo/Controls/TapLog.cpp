/*
 * Records what became of each press and sends the records to the shore in batches. `Begin` opens
 * an entry with the time and place, `Became` completes it and puts it in the queue, and `Flush`,
 * called every frame, sends the queue when it is due. An entry that is never completed is never
 * sent.
 */
#include "Demo/Controls/TapLog.h"

#include "Demo/Controls/DragThreshold.h"
#include "Demo/Finds/DemoFind.h"
#include "Demo/Shore/ShoreClient.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Quillmarsh::Demo {
namespace {

/// To the nearest 1 / `steps`.
float Rounded(float value, float steps)
{
    // With 10 steps, 12.34 becomes 12.3.
    return RoundToEven(value * steps) / steps;
}

bool OnScreen(Vec3 point)
{
    // A point behind the camera can still project to pixels inside the screen, so its depth is
    // checked too.
    return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= Screen::Width() && point.y <= Screen::Height();
}

void NoteNearestFind(TapLog::Tap& tap, const Camera& camera, Vec2 position, Vec3 walker)
{
    float nearest = std::numeric_limits<float>::max();
    for (const DemoFind& find : Scene::All<DemoFind>()) {
        const Vec3 centre = find.TapCentre();
        const Vec3 seen = camera.WorldToScreen(centre);
        const float pixels = distance(Vec2(seen), position);
        if (!OnScreen(seen) || pixels >= nearest) continue;

        nearest = pixels;
        // Overwritten whenever a nearer find turns up, so the fields end up describing the nearest
        // on screen. With none there, they keep their defaults.
        tap.near = RoundToEven(pixels);
        tap.nearM = Rounded(distance(Flat(centre), Flat(walker)), 10);
        tap.nearType = find.asset;
    }
}

std::string DescribeDevice()
{
    return fmt::format("{} {} v{}", Device::Model(), Device::OperatingSystem(), Device::ApplicationVersion());
}

std::string DescribeScreen()
{
    const Rect safe = Screen::SafeArea();
    return fmt::format("{}x{}@{} safe (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f}) drag>{}px", Screen::Width(),
                       Screen::Height(), RoundToEven(Screen::Dpi()), safe.x, safe.y, safe.width, safe.height,
                       RoundToEven(DragThreshold()));
}

}  // namespace

TapLog::Tap& TapLog::Begin(Vec2 position, float held, float moved)
{
    const Vec2 share = position / max(Screen::Size(), Vec2(1));  // no division by zero before the window has a size
    // Positions are shares of the screen, to three decimals: 540 of 1080 pixels is 0.5. `emplace`
    // discards an entry left open by an earlier press.
    return _open.emplace(Tap{.t = Rounded(Time::Unscaled(), 10),
                             .dur = RoundToEven(held * 1000),
                             .move = RoundToEven(moved),
                             .x = Rounded(share.x, 1000),
                             .y = Rounded(share.y, 1000)});
}

void TapLog::Became(std::string_view outcome, const Camera* camera, Vec2 position, Vec3 walker, std::string_view ui)
{
    if (!_open) return;
    _open->out = outcome;
    _open->ui = ui;
    if (camera && outcome != "pick_up") NoteNearestFind(*_open, *camera, position, walker);

    // Has to come before the push: the waiting time runs from the first tap in an empty queue.
    if (_taps.empty()) _firstUnsent = Time::Unscaled();
    // While the shore can't take them, the oldest taps make room and the queue stays bounded.
    if (_taps.size() == Keep) _taps.erase(_taps.begin());
    _taps.push_back(std::move(*_open));
    _open.reset();
}

void TapLog::Flush(ShoreClient* shore, bool now)
{
    // The taps stay queued until the shore is ready, even when `now` is set.
    if (_taps.empty() || !shore || !shore->Ready()) return;
    const bool due = _taps.size() >= SendAt || Time::Unscaled() - _firstUnsent >= SendAfter;
    // The exchange empties the queue as the batch is built, so no tap goes out twice.
    if (due || now) shore->Taps(WriteRecord(Batch{DescribeDevice(), DescribeScreen(), std::exchange(_taps, {})}));
}

}  // namespace Quillmarsh::Demo
