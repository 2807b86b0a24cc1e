#pragma once

#include "Audio/SoundBank.h"

#include <functional>

namespace Quillmarsh::Audio {

/// Draws a bank's events at random, by weight, and never one of the last few that it drew.
class EventPicker {
public:
    using Weight = std::function<float(const SoundBank::Event&)>;

    /// `memory` is how many of the latest picks are kept out.
    EventPicker(SoundBankPtr bank, int memory);

    /// Null when no event has both a clip and a weight above 0.
    const SoundBank::Event* Pick(const Weight& weight);

private:
    std::size_t Choose(float r) const;
    /// The weight of an event that is not recent, else 0.
    float Eligible(std::size_t index) const;
    /// The sum of the weights of the events that are not recent.
    float SumOfEligible() const;
    bool Recent(std::size_t index) const;

    SoundBankPtr _bank;
    std::vector<std::size_t> _recent;  ///< Oldest first.
    std::size_t _memory;
    std::vector<float> _weights;
};

}  // namespace Quillmarsh::Audio
