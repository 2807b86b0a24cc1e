/*
 * Checks that FriendLinkCode takes a code from an address on the friend site and returns nothing
 * for other addresses. Each case pairs an address with the code expected.
 */
#include "Demo/UI/FriendLink.h"

#include "Engine/Core/Utf8.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Demo {
namespace {

TEST(FriendLink, AcceptsOnlyLinksToTheFriendSite)
{
    const std::string host(FriendSite);
    const std::string site = "https://" + host;
    // Escapes are decoded, signs and broken bytes dropped, letters raised, and the code cut at 16
    // characters. Six characters get a dash in the middle: "%C3%A4bc%2F123" becomes "ÄBC-123". An
    // escaped slash belongs to the code, but a plain one starts another path segment and refuses
    // the link. With "@", the site's name is merely a user name before another host.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {FriendLink("ABC-123"), "ABC-123"},
        {site + "/f/abc123", "ABC-123"},
        {site + ":8443//f//ABC-123/?from=x#top", "ABC-123"},
        {"quillmarsh://" + Utf8::Upper(host) + "/f/wxyz1234", "WXYZ1234"},
        {site + "/f/%C3%A4bc%2F123", "ÄBC-123"},
        {site + "/f/ab%FF%C3%00c", "ABC"},
        {site + "/f/0123456789abcdefghij", "0123456789ABCDEF"},
        {site + "/f/-._", std::nullopt},
        {site + "/f/abc%zz123", std::nullopt},
        {site + "/f", std::nullopt},
        {site + "/F/abc123", std::nullopt},
        {site + "/%66/abc123", std::nullopt},
        {site + "/f/abc/123", std::nullopt},
        {site + "@elsewhere.example/f/abc123", std::nullopt},
        {site + ".elsewhere.example/f/abc123", std::nullopt},
        {host + "/f/abc123", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, code] : cases)
        EXPECT_EQ(FriendLinkCode(address), code) << address;
}

}  // namespace
}  // namespace Quillmarsh::Demo
