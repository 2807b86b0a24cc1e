#pragma once

#include "Bench/Report.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::Bench {

/// Measures what it costs to load the same few finds in three encodings, which are packaged under "tierbench".
class LookDevTierBench : public Component {
public:
    int objectsPerSet = 40;  ///< Loads of each of the two sets that would lie on the beach.

    /// Appends its section to the report.
    Routine Run(Path reportFile, StatusCallback status);

private:
    void Update() override;
    Routine MeasureSet(Report report, StatusCallback status, std::string set, int loads);

    float _worstFrameMs = 0;
};

}  // namespace Quillmarsh::Bench
