#pragma once

#include "Engine/Core/Json.h"

namespace Quillmarsh::Drive {

/// What the `state` command tells of the running game.
Json GameState();

}  // namespace Quillmarsh::Drive
