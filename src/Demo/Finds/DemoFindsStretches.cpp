// The endless beach: the opening finds, and the stretches of shore that are loaded around the walker.

#include "Demo/Finds/DemoFinds.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Core/Time.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Demo {

// Turns and moves the spots, which are given relative to the start, on to the beach. Index i means
// the same spot in _openingAt and in _opening.
void DemoFinds::PlanOpening(std::span<const std::string> order)
{
    const PlayerStart::Position start = PlayerStart::Start(Params());
    const int count = std::min(openingSpots, static_cast<int>(spots.size()));
    for (int i = 0; i < count; ++i) {
        const Vec2 point = Flat(start.feet + AngleAxis(start.yaw, Up) * spots[i].position);
        _openingAt.push_back(Spot::OnBeach(Params(), point, start.yaw + spots[i].yaw));
        // With six spots and four assets, four finds are planned, yet all six spots are kept clear
        // of dealt ones.
        if (std::cmp_less(i, order.size())) _opening.push_back(order[i]);
    }
}

// Keeps the shore around the walker loaded. With a server configured it waits until that is ready
// or the time for waiting is over; only without it are the opening finds laid out locally.
void DemoFinds::Stream()
{
    const bool ready = shore->Ready();
    if (shore->Configured() && !ready && Time::Unscaled() < _serverWaitUntil) return;

    if (!ready) LayOutOpening();
    // Cleared in either case, so the opening is laid out at most once. _openingAt stays, since
    // deals must keep clear of those spots.
    _opening.clear();

    const float s = PlayerStart::AlongShore(player->Feet());
    const bool gainedShared = LoadStretchesAround(s);
    const bool lostShared = ReleaseStretchesFarFrom(s);
    if (gainedShared || lostShared) WatchStretches();

    if (ready && !PlayerStart::OpeningAsked()) {
        shore->Opening(PlayerStart::AlongShore(PlayerStart::Start(Params()).feet));
        PlayerStart::SetOpeningAsked(true);
    }
}

// The index goes along as spotIndex, by which FinishKeep later marks the spot as kept.
void DemoFinds::LayOutOpening()
{
    for (int i = 0; i < static_cast<int>(_opening.size()); ++i)
        if (!OpeningKept(i)) StartRoutine(Spawn({.asset = _opening[i], .spot = _openingAt[i], .spotIndex = i}));
}

/// True when a shared stretch was added.
bool DemoFinds::LoadStretchesAround(float s)
{
    const bool shared = shore->Ready();
    const bool storm = LookDev::Weather::Today == LookDev::WeatherKind::Storm;
    const DealTable table{Params(), _pool, _openingAt, _kept, ground->wadeDepth, storm};

    bool added = false;
    // Rounds down also below zero, so -10 m belongs to stretch -1. With s = 120, a range of 60 and
    // stretches of 50 m, stretches 1 to 3 are loaded.
    const std::int64_t last = FloorToInt((s + loadRange) / stretchLength);
    for (std::int64_t next = FloorToInt((s - loadRange) / stretchLength); next <= last; ++next) {
        const auto k = static_cast<int>(next);
        // Skips what is loaded already. A new stretch gets its empty list here, before Spawn adds
        // finds to it.
        if (!_stretches.try_emplace(k).second) continue;
        // Whether a stretch is shared is settled as it loads and holds until it is unloaded, even
        // if the server becomes ready later.
        if (shared) added |= _serverStretches.insert(k).second;
        for (const DealtFind& dealt : Deal(*this, table, k, shared))
            StartRoutine(Spawn({.asset = dealt.asset, .spot = dealt.spot, .key = dealt.key, .owner = k}));
    }
    return added;
}

/// True when a shared stretch was released. The stretch of the find in hand stays, however far the walker goes.
bool DemoFinds::ReleaseStretchesFarFrom(float s)
{
    bool released = false;
    for (auto stretch = _stretches.begin(); stretch != _stretches.end();) {
        const auto& [k, finds] = *stretch;
        const float centre = (static_cast<float>(k) + 0.5f) * stretchLength;
        // True when even the nearer end is beyond unloadRange: with 100 and stretches of 50 m,
        // once the centre is more than 125 m away.
        const bool far = std::abs(centre - s) > unloadRange + stretchLength / 2;
        if (!far || (_held && std::ranges::count(finds, _held) > 0)) {
            ++stretch;
            continue;
        }

        // The iterator moves on before its entry is taken out, which would otherwise leave it
        // invalid. The finds are released when the map no longer holds the stretch.
        const auto dropped = _stretches.extract(stretch++);
        released |= _serverStretches.erase(dropped.key()) > 0;
        for (const Ref<DemoFind>& find : dropped.mapped())
            if (find) Release(*find);
    }
    return released;
}

}  // namespace Quillmarsh::Demo
