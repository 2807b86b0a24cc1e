#pragma once

#include <string>
#include <string_view>

/// The player's stored values, by key. Changes are held in memory until `Flush`, which writes all of them or none:
/// killed at any moment, the store holds each key's old or new value. Main thread only.
///
/// A file that cannot be read at first is never written, but each flush reads it again. Once it reads, the changes
/// are laid over its values, except for the keys that the game looked for and took for missing while the file
/// could not be read: those keep the file's values for the rest of the run, and changes to them are ignored.
namespace Quillmarsh::inline Engine::Preferences {

bool Has(std::string_view key);
/// `fallback` when the key is missing or holds an integer.
std::string GetText(std::string_view key, std::string_view fallback = "");
/// `fallback` when the key is missing or holds no 32-bit integer.
int GetInt(std::string_view key, int fallback = 0);

void SetText(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);

/// False when the changes could not be written, which is logged; the next flush tries them again.
bool Flush();
/// As `Flush`, but the frame does not wait for the disk: for what is saved in mid-play and would be no great loss.
/// The next flush, or the end of the run, waits for this one, and makes up for it if it has failed.
void FlushInBackground();

}  // namespace Quillmarsh::inline Engine::Preferences
