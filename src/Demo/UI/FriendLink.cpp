#include "Demo/UI/FriendLink.h"

#include "Engine/Core/Utf8.h"

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>
#include <fmt/core.h>

#include <vector>

namespace Quillmarsh::Demo {
namespace {

constexpr std::size_t LongestCode = 16;
/// A code of twice this many characters is written with a dash in the middle.
constexpr std::size_t HalfCode = 3;

std::optional<std::string> CleanCode(std::string_view text)
{
    std::u32string code = Utf8::Decode(Utf8::Upper(text));
    std::erase_if(code, [](char32_t character) { return !Utf8::IsLetterOrDigit(character); });
    if (code.empty()) return std::nullopt;
    if (code.size() == 2 * HalfCode) code.insert(HalfCode, U"-");
    return Utf8::Encode(code.substr(0, LongestCode));
}

}  // namespace

std::string FriendLink(std::string_view code)
{
    std::string bare(code);
    std::erase(bare, '-');
    return fmt::format("https://{}/f/{}", FriendSite, bare);
}

std::optional<std::string> FriendLinkCode(std::string_view address)
{
    const auto url = boost::urls::parse_uri(address);
    if (!url || Utf8::Lower(url->encoded_host()) != FriendSite) return std::nullopt;

    // The first segment is compared as it is written, so "%66" is not "f"; only the code is decoded.
    std::vector<boost::urls::pct_string_view> segments;
    for (const boost::urls::pct_string_view segment : url->encoded_segments())
        if (!segment.empty()) segments.push_back(segment);
    return segments.size() == 2 && segments[0] == "f" ? CleanCode(segments[1].decode()) : std::nullopt;
}

std::optional<char32_t> FriendCodeCharacter(char32_t typed)
{
    if (typed != U'-' && !Utf8::IsLetterOrDigit(typed)) return std::nullopt;
    return Utf8::Upper(typed);
}

}  // namespace Quillmarsh::Demo
