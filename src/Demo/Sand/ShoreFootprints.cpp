/*
 * Collects the walker's prints into one bundle per stretch and sends the bundles together at
 * intervals, while prints from the server go straight to the footprints component. Both directions
 * start in Hook, which Update retries until a shore client exists.
 */
#include "Demo/Sand/ShoreFootprints.h"

#include "Beach/Model/BeachFunction.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {

void ShoreFootprints::Update()
{
    if (!Hook() || Time::Now() < _next || _outgoing.empty()) return;
    // A send at second 10 holds the next until 13, so a print made at 11 waits two seconds.
    _next = Time::Now() + sendEvery;
    for (StretchPrints& stretch : _outgoing)
        shore->Steps(stretch.k, std::move(stretch.prints));
    _outgoing.clear();
}

bool ShoreFootprints::Hook()
{
    if (_hooked) return bool(shore);
    if (!shore) shore = Scene::First<ShoreClient>();
    if (!shore) return false;

    if (footprints)
        footprints->PrintMade.Listen(*this, [this](Vec3 at, float yaw, float side) { Record(at, yaw, side); });
    shore->OnMessage.Listen(*this, [this](const ShoreClient::Msg& message) {
        if (message.type == "prints" && footprints) footprints->AddOthers(message.prints);
    });
    _hooked = true;
    return true;
}

void ShoreFootprints::Record(Vec3 position, float yaw, float side)
{
    // Prints made before the greeting are left out, not saved for later.
    if (!shore || !shore->Ready()) return;
    const int k = FloorToInt(Beach::BeachFunction::AlongShore(Flat(position)) / stretchLength);
    const auto known = std::ranges::find(_outgoing, k, &StretchPrints::k);
    // Someone who walks from stretch 1 to 2 and back fills two bundles, not three.
    std::vector<float>& prints = (known != _outgoing.end() ? *known : _outgoing.emplace_back(StretchPrints{k})).prints;
    prints.insert(prints.end(), {position.x, position.z, yaw, side});
}

}  // namespace Quillmarsh::Demo
