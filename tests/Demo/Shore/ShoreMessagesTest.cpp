/*
 * Checks which texts ReadMessage turns into a message and which it refuses by returning nothing.
 * Damage to the message as a whole refuses it, while a find or note with an impossible place is
 * dropped and the rest is kept. The last two tests bound the work and memory that one huge text
 * can cost.
 */
#include "Demo/Shore/ShoreMessages.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Testing {
namespace {

using Demo::ReadMessage;

TEST(ShoreMessages, TextThatIsNoMessageIsSkipped)
{
    // 4294967296 is 2^32, one more than 32 bits hold, and 1e39 is beyond the largest float, about
    // 3.4e38. The 100,000 open brackets must be refused without a nested call for each, which
    // could exhaust the stack. Types with a leading underscore are refused although they are well
    // formed.
    const std::string cases[] = {
        "",
        "hello",
        "[]",
        R"({"type":"gone")",
        std::string(100'000, '['),
        R"({"type":"gone","k":1e999})",
        R"({"type":"stretch","k":4294967296})",
        R"({"type":"stretch","finds":"none"})",
        R"({"type":"prints","prints":[1,2,3,4,1e39]})",
        R"({"type":"_closed"})",
        R"({"type":"_open"})",
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(ReadMessage(text)) << text.substr(0, 50);
}

TEST(ShoreMessages, UnknownKeysNullsAndAnOddGreetingAreTolerated)
{
    const auto arrived = ReadMessage(R"({"new":[{}],"id":null,"find":{"tier":null,"s":2.5},"type":"arrived"})");
    ASSERT_TRUE(arrived && arrived->find);
    EXPECT_EQ(arrived->find->s, 2.5f);
    // A seed above the signed 32-bit range and a time that is a word do not cost the greeting.
    EXPECT_TRUE(ReadMessage(R"({"type":"beach","seed":4000000000,"server_time":"noon"})"));
}

TEST(ShoreMessages, AFindOrNoteThatCannotBePlacedIsLeftOut)
{
    // "c" and "d" give no place at all and stay. What is dropped has a number too large for a
    // float, has text for a number, or is no object, like the 7.
    const auto message = ReadMessage(R"({"type":"any","find":{"id":"a","s":1e39},
        "finds":[{"id":"b","across":-1e39}, 7, {"id":"c"}], "notes":[{"id":"d"}, {"id":"e","x":"NaN"}]})");
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->find);
    ASSERT_EQ(message->finds.size(), 1u);
    EXPECT_EQ(message->finds[0].id, "c");
    ASSERT_EQ(message->notes.size(), 1u);
    EXPECT_EQ(message->notes[0].id, "d");
}

TEST(ShoreMessages, AnEndlessListIsCut)
{
    // The list holds 100,001 finds. The message still counts, with its list cut short.
    std::string text = R"({"type":"stretch","finds":[{})";
    for (int i = 0; i < 100'000; ++i)
        text += ",{}";
    const auto message = ReadMessage(text + "]}");
    ASSERT_TRUE(message);
    EXPECT_LT(message->finds.size(), 1000u);
}

// Here the long list stands under an unknown key, so cutting a known list would not help: the
// reading itself has to stop.
TEST(ShoreMessages, AListTooLongToReadIsSkippedWhole)
{
    // 5 million values in 15 MB, within what the connection takes in one message.
    std::string text = R"({"type":"x","new":[{})";
    text.reserve(15'000'100);
    while (text.size() < 15'000'000)
        text += ",{}";
    EXPECT_FALSE(ReadMessage(text + "]}"));
}

}  // namespace
}  // namespace Quillmarsh::Testing
