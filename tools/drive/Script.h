#pragma once

#include "GameDriver.h"

#include <iosfwd>

namespace Quillmarsh::Drive {

/// Runs a script (see README.md), one command a line, and answers each with a line of JSON. False if any failed.
bool RunScript(GameDriver& game, std::istream& script, std::ostream& answers);

}  // namespace Quillmarsh::Drive
