#pragma once

#include "LookDev/Look/LookDevProfileApplier.h"

namespace Quillmarsh::Demo {

/// Drives the look's hour and the tide: by the shared world clock, or through a local day at still water that
/// begins with the walk.
class DemoClock : public Component {
public:
    Ref<LookDev::LookDevProfileApplier> applier;  ///< Without one, only the tide is driven.
    LookDev::LookDevDayCyclePtr cycle;
    bool useWorldClock = true;
    float startHour = 16.5f;                                       ///< Of the local day.
    float dayMinutes = 12;                                         ///< Real minutes per local day.
    float tideOverride = std::numeric_limits<float>::quiet_NaN();  ///< A number holds the tide there, in metres.

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Quillmarsh::Demo
