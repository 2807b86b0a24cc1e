#pragma once

#include "GameDriver.h"

namespace Quillmarsh::Drive {

/// Steps the walker straight towards the nearest shown animal of a kind ("crab", "gull", "sanderling", "hopper" or
/// "swash") until it is `metres` away on the ground, and looks at it. Fails when none is shown.
Result<> Meet(GameDriver& game, std::string_view kind, float metres);

}  // namespace Quillmarsh::Drive
