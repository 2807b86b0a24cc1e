#pragma once

#include "GameDriver.h"

namespace Quillmarsh::Testing {

/// Starts the beach as if a server had greeted it, with the walker in stretch 10, and no server at all. The models
/// "shell_tiny" and "seaglass_tiny" count as downloaded.
void StartGreeted(Drive::GameDriver& game);

/// Plays a conversation, a line to a frame. A line is a text from the server, or something that happens on the
/// player's side: "!pick", "!put", "!keep", "!write", "!wait" or "!lose" (the connection).
///
/// False when the collection has lost or changed an entry, or no longer equals what is stored.
[[nodiscard]] bool PlayConversation(Drive::GameDriver& game, std::string_view lines);

}  // namespace Quillmarsh::Testing
