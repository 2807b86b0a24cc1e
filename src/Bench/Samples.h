#pragma once

#include <vector>

namespace Quillmarsh::Bench {

/// The middle value, or the upper of the two; 0 of none.
float Median(std::vector<float> values);
/// The percentile by nearest rank, with `q` from 0 to 1; 0 of none.
float Pct(std::vector<float> values, float q);

/// The times of the frames of one measurement, in milliseconds.
struct FrameSamples {
    std::vector<float> gpu;  ///< Only of those frames for which the driver could tell.
    std::vector<float> cpu;
    std::vector<float> whole;  ///< From one frame to the next.

    /// Adds the frame that has just ended.
    void Take();
    float Worst() const { return Pct(whole, 1); }
    /// Frames a second, when they were taken over so many seconds.
    float Rate(float seconds) const { return seconds > 0 ? static_cast<float>(whole.size()) / seconds : 0; }
};

/// The real time of one measurement: a warm-up from now on, and then the time that counts.
class Stopwatch {
public:
    Stopwatch(float warmupSeconds, float measureSeconds);

    float Elapsed() const;
    bool Warm() const { return Elapsed() >= _warmupSeconds; }
    bool Over() const { return Elapsed() >= _warmupSeconds + _measureSeconds; }

private:
    float _began;
    float _warmupSeconds;
    float _measureSeconds;
};

}  // namespace Quillmarsh::Bench
