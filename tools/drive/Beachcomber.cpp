/*
 * Plays through a day on the beach: it walks along the water, picks up and keeps finds, and looks
 * through the collection. Outing chains the other three methods and skips the rest after a
 * failure. Walking gives orders to the walker directly, while picking up and browsing go through
 * taps, drags and buttons. Success is judged by what the game then shows, such as the walker's
 * progress or the number of finds kept.
 */
#include "Beachcomber.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Controls/DemoPlayer.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Quillmarsh::Drive {
namespace {

using namespace Beach::BeachFunction;
using namespace Demo;

DemoPlayer& Walker()
{
    // The scene must hold a walker. KeepNext asks for one before it comes here.
    return *Scene::First<DemoPlayer>();
}

float WalkerAlong()
{
    return AlongShore(Flat(Walker().Feet()));
}

/// On the present water line, so many metres further along the shore than the walker.
Vec2 WaterAhead(const Beach::BeachParams& beach, float metres)
{
    // The shore's axis is a little short of unit length, which comes to metres after some kilometres.
    return WaterlinePoint(beach, (WalkerAlong() + metres) / dot(Along, Along), true);
}

/// The first find from a few steps behind the walker on.
DemoFind* NextFind()
{
    const auto along = [](const DemoFind& find) { return AlongShore(Flat(find.Position())); };
    // Three metres behind still count, so a find just passed is not lost. With the walker at 100
    // and finds at 96, 98 and 105, the one at 98 is next.
    DemoFind* next = nullptr;
    for (DemoFind& find : Scene::All<DemoFind>())
        if (along(find) > WalkerAlong() - 3 && (!next || along(find) < along(*next))) next = &find;
    return next;
}

}  // namespace

Result<> Beachcomber::Stroll(float metres)
{
    constexpr float Leg = 8;
    constexpr float AboveTheWater = 1.5f;
    const Beach::BeachParams beach = Scene::First<Beach::GroundTiles>()->beach;
    // The end is fixed once, and the legs are not shortened to meet it: 20 metres take three full
    // legs of 8 and end near 24.
    for (const float end = WalkerAlong() + metres; WalkerAlong() < end;) {
        const float from = WalkerAlong();
        // Against `Sea` is landward, so the path keeps 1.5 m away from the water line.
        const Vec2 target = WaterAhead(beach, Leg) - Sea * AboveTheWater;
        Walker().Face(YawOf(target - Flat(Walker().Feet())), 15);
        Walker().WalkTo(AtHeight(target, Height(beach, target)));
        // The result can be ignored, because a walk that stopped short or ran out of time shows
        // below as too little progress.
        std::ignore = _game.WaitUntil([] { return !Walker().Walking(); });

        // Where rock meets a high tide there is no way on but to wait for the ebb.
        constexpr double HalfATide = 600;
        if (WalkerAlong() < from + 1 && !_game.WaitUntil(
                                            [&] {
                                                if (!Walker().Walking())
                                                    Walker().WalkTo(AtHeight(WaterAhead(beach, 2), 0));
                                                return WalkerAlong() > from + 2;
                                            },
                                            HalfATide))
            return Failure{fmt::format("the walker is stuck {:.0f} m along the shore", from)};
    }
    return {};
}

Result<> Beachcomber::KeepNext()
{
    if (!Scene::First<DemoPlayer>()) return Failure{"the scene has no walker"};
    if (!_game.WaitUntil([] { return NextFind() != nullptr; })) return Failure{"there is no find ahead"};
    const DemoFind& find = *NextFind();
    Walker().Place(find.Position() - AtHeight(Sea, 0), YawOf(Sea), 55);
    // The walker has just been moved, so a frame runs before the camera is asked where the find is
    // on the screen.
    _game.Step();
    _game.Tap(Walker().Camera()->WorldToScreen(find.TapCentre()));
    if (!_game.WaitUntil([] { return Walker().finds->Holding(); })) return Failure{"the find was not picked up"};

    _game.Drag(Screen::Size() * 0.5f, Screen::Size() * 0.6f, 0.5);
    // Counted before the press, so that a higher count afterwards shows that this find was kept.
    const int before = PlayerCollection::Count();
    if (Result<> pressed = _game.Press("Keep"); !pressed) return pressed;
    if (!_game.WaitUntil([&] { return PlayerCollection::Count() > before; })) return Failure{"the find was not kept"};
    _game.Wait(0.5);
    return {};
}

Result<> Beachcomber::Browse()
{
    // The order matters, as each button must be on the screen that the one before it leads to.
    for (const char* button : {"Collection", "Box", "Back", "Close"}) {
        if (Result<> pressed = _game.Press(button); !pressed) return pressed;
        _game.Wait(1.5);
        _game.App().Step(GameDriver::StepSeconds, Application::Drawing::Picture);
    }
    return {};
}

Result<> Beachcomber::Outing(float metres)
{
    // The turn passes on even when the outing fails, so the next one gets other weather. With
    // three kinds, the fourth outing has the first again.
    _game.SetWeather(static_cast<LookDev::WeatherKind>(_outings++ % std::size(LookDev::Weather::Chance)));
    Result<> went = Stroll(metres);
    if (went) went = KeepNext();
    if (went) went = Browse();
    // Captured after a failure too, and the picture itself is dropped.
    _game.App().Capture();
    return went;
}

}  // namespace Quillmarsh::Drive
