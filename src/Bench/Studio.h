#pragma once

#include "Bench/LookDevCameraRig.h"
#include "Engine/Core/Result.h"
#include "LookDev/Look/LookDevProfileApplier.h"

namespace Quillmarsh::Bench {

/// What every bench needs of the scene that it measures: the look and the camera.
struct Studio {
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<LookDevCameraRig> rig;

    /// Loads a scene unless it is the present one, and waits until it stands.
    static Routine Enter(std::string scene);
    /// Of the present scene; fails when that is not the one named, or lacks either.
    static Result<Studio> Of(const std::string& scene);

    /// Applies a look, or without one the scene's own, and the rig's authored view.
    void SetUp(LookDev::LookDevProfilePtr look) const;
};

}  // namespace Quillmarsh::Bench
