#pragma once

#include "Engine/Core/Result.h"

#include <vector>

/// Other programs, on a desktop.
namespace Quillmarsh::inline Engine::Process {

/// Runs a program, named by its path or found on the search path, and waits for its end. No shell reads the
/// arguments, and the program gets no input. Unless it exits with 0, the failure is what it wrote to standard error.
Result<> Run(const std::string& program, std::vector<std::string> arguments);

}  // namespace Quillmarsh::inline Engine::Process
