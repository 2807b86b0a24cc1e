#pragma once

#include "GameDriver.h"

namespace Quillmarsh::Drive {

/// Goes on along the shore to the next find whose asset's name begins with `kind`, and picks it up with a tap.
Result<> Fetch(GameDriver& game, std::string_view kind);

}  // namespace Quillmarsh::Drive
