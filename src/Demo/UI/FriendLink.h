#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Friend codes as they are typed, and the links that carry them.
namespace Quillmarsh::Demo {

inline constexpr std::string_view FriendSite = "quillmarsh.example";

/// The link that invites others to befriend the owner of a code.
std::string FriendLink(std::string_view code);
/// The code in a link to the friend site: "ABC-123" for the path /f/abc123. None for any other address.
std::optional<std::string> FriendLinkCode(std::string_view address);
/// What a typed character becomes in a code; none when it has no place in one.
std::optional<char32_t> FriendCodeCharacter(char32_t typed);

}  // namespace Quillmarsh::Demo
