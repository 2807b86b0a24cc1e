#include "Audio/EventPicker.h"

#include "Engine/Core/Random.h"

namespace Quillmarsh::Audio {

EventPicker::EventPicker(SoundBankPtr bank, int memory)
    : _bank(std::move(bank)),
      _memory(std::max(std::min(memory, static_cast<int>(_bank->events.size()) - 1), 0)),
      _weights(_bank->events.size())
{
    _recent.reserve(_memory + 1);
}

const SoundBank::Event* EventPicker::Pick(const Weight& weight)
{
    std::ranges::transform(_bank->events, _weights.begin(), [&](const SoundBank::Event& event) {
        const float given = event.clip ? weight(event) : 0;
        return given > 0 ? given : 0;
    });
    if (std::ranges::none_of(_weights, [](float given) { return given > 0; })) return nullptr;
    // When all that can be played is recent, waiting would not help: only a pick makes the picker forget.
    while (SumOfEligible() <= 0)
        _recent.erase(_recent.begin());

    const std::size_t chosen = Choose(SumOfEligible() * Random::Value());
    _recent.push_back(chosen);
    if (_recent.size() > _memory) _recent.erase(_recent.begin());
    return &_bank->events[chosen];
}

/// The first event at which `r` has fallen to 0 or below once the weights before it and its own are taken off,
/// else the last; one that cannot be picked gives way to the nearest before it that can, or to the first that can.
std::size_t EventPicker::Choose(float r) const
{
    const std::size_t last = _weights.size() - 1;
    std::size_t chosen = last;
    for (std::size_t index = 0; index < last; ++index) {
        r -= Eligible(index);
        if (r <= 0) {
            chosen = index;
            break;
        }
    }
    while (chosen > 0 && Eligible(chosen) <= 0)
        --chosen;
    while (Eligible(chosen) <= 0)
        ++chosen;
    return chosen;
}

float EventPicker::Eligible(std::size_t index) const
{
    return Recent(index) ? 0 : _weights[index];
}

float EventPicker::SumOfEligible() const
{
    float sum = 0;
    for (std::size_t index = 0; index < _weights.size(); ++index)
        sum += Eligible(index);
    return sum;
}

bool EventPicker::Recent(std::size_t index) const
{
    return std::ranges::find(_recent, index) != _recent.end();
}

}  // namespace Quillmarsh::Audio
