#pragma once

#include "Engine/Core/Result.h"
#include "LookDev/Look/LookDevDayCycle.h"

/// The authored looks and day cycles; assets/looks/README.md tells how they are written. They are read strictly, and
/// a failure names the file and the reason.
namespace Quillmarsh::LookDev::LookFiles {

/// From the packaged "looks/<name>.json".
Result<LookDevProfilePtr> ReadLook(std::string_view name);
/// From the packaged "looks/cycles/<name>.json", with the looks that it names.
Result<LookDevDayCyclePtr> ReadCycle(std::string_view name);

/// As above, but a failure is logged and gives null.
LookDevProfilePtr LoadLook(std::string_view name);
LookDevDayCyclePtr LoadCycle(std::string_view name);

}  // namespace Quillmarsh::LookDev::LookFiles
