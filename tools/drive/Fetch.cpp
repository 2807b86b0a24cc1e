/*
 * Searches the shore in long strides for a find of the wanted kind, then faces it and taps it as a
 * player would. The search ends when a find shows, when the strides run out or when the beach is
 * not endless, and success means that the find is in the hand.
 */
#include "Fetch.h"

#include "Beach/Model/BeachFunction.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Walker/DemoGround.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Drive {
namespace {

using namespace Beach::BeachFunction;

constexpr float Leg = 100;  ///< Metres; the finds are dealt a little less far to either side.
constexpr int MostLegs = 100;
constexpr float StandOff = 1.5f;

Demo::DemoFind* Shown(std::string_view kind)
{
    // A find without its `beachChild` is passed over. The kind is a prefix, so "shell" matches
    // "shell_clam_01".
    for (Demo::DemoFind& find : Scene::All<Demo::DemoFind>())
        if (find.beachChild && find.asset.starts_with(kind)) return &find;
    return nullptr;
}

/// Stands the walker on the landward side of a point, looking at it.
void Face(Demo::DemoFinds& finds, Vec3 point)
{
    const Vec2 feet = Flat(point) - Sea * StandOff;
    const float pitch = std::atan2(finds.player->eyeHeight, StandOff) * Rad2Deg;
    finds.player->Place(AtHeight(feet, finds.ground->Height(feet)), YawOf(Sea), pitch);
}

}  // namespace

Result<> Fetch(GameDriver& game, std::string_view kind)
{
    auto* finds = Scene::First<Demo::DemoFinds>();
    if (!finds || finds->Busy()) return Failure{"no find can be picked up now"};

    const float from = AlongShore(Flat(finds->player->Feet()));
    // Looks before the first stride, so a find already here costs no move. Strides are measured
    // from the start, so errors do not add up: from 50 they lead to 150, 250 and so on, 100 at
    // most.
    for (int leg = 1; !Shown(kind); ++leg) {
        if (leg > MostLegs || !finds->Endless()) return Failure{"there is no such find near"};
        if (Result<> stood = game.Stand(from + Leg * leg, 3, YawOf(Along), 20); !stood) return stood;
        // Gives the finds at the new place time to appear.
        game.Wait(1.5);
    }

    const Vec3 target = Shown(kind)->TapCentre();
    Face(*finds, target);
    game.Step();
    game.Tap(finds->player->Camera()->WorldToScreen(target));
    if (!game.WaitUntil([&] { return finds->Holding(); }, 5)) return Failure{"the tap did not lift the find"};
    return {};
}

}  // namespace Quillmarsh::Drive
