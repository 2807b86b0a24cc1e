#pragma once

#include "GameDriver.h"

namespace Quillmarsh::Drive {

/// Steps the walker straight towards the nearest shown animal of a kind ("crab", "gull", "sanderling", "hopper" or
/// "swash"), or the nearest "burrow" or lugworm "cast", until it is `metres` away on the ground, and looks at it, with
/// the eyes `eye` metres above the feet when given: low for a close look. Fails when none is shown.
Result<> Meet(GameDriver& game, std::string_view kind, float metres, std::optional<float> eye = {});

}  // namespace Quillmarsh::Drive
