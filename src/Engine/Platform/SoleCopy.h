#pragma once

#include "Engine/Core/Result.h"

#include <string_view>

/// One copy of the game runs on a player's data, as on a phone: two would overwrite each other's collection. A
/// later launch hands its address to the copy that runs, and ends.
namespace Quillmarsh::inline Engine::SoleCopy {

/// Takes `Folders::Persistent` until this run ends or the process dies. False when another copy has it.
bool Claim();
/// For a launch whose claim failed: gives an address to the copy that runs.
Result<> HandOver(std::string_view address);
/// For the host, once per frame: raises `Links::Activated` with each address that was handed over.
void DeliverLinks();

}  // namespace Quillmarsh::inline Engine::SoleCopy
