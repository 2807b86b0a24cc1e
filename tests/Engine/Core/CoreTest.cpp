/*
 * Checks the core helpers by small worked cases: axes and rotations, conversion to integers, UTF-8
 * text, seeded random numbers, signals, background tasks and JSON records. The record tests share
 * Row, whose member defaults are what a lenient read must leave in place when a value can't be
 * used.
 */
#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Core/Utf8.h"
#include "Support/Helpers.h"

#include <future>

namespace Quillmarsh::Testing {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Conventions, SpaceIsLeftHandedAndAPositivePitchLooksDown)
{
    EXPECT_TRUE(Near(cross(Right, Up), Forward));
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Forward, Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Forward, -Up));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * Right, Up));
    EXPECT_NEAR(YawOf({1, 0}), 90, 1e-4f);
}

TEST(Conventions, EulerRollsThenPitchesThenYaws)
{
    // By hand: the roll takes x to y, the pitch y to z, the yaw z to x.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Right, Right));
    // The pitch of 30 tips forward down to (0, -0.5, 0.866), then the yaw of 90 carries z over to
    // x.
    EXPECT_TRUE(Near(Euler(30, 90, 0) * Forward, {0.8660f, -0.5f, 0}));
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 135, 60)), {-20, 135, 60}, 1e-3f));
    EXPECT_LT(AngleBetween(LookRotation({0.8660f, -0.5f, 0}), Euler(30, 90, 0)), 0.2f);
}

TEST(Conventions, RotationsSurviveDegenerateDirections)
{
    // Looking straight down leaves no sideways axis to derive from the up direction, and a zero
    // vector has no direction at all. Both must still give a usable rotation.
    EXPECT_TRUE(Near(LookRotation(-Up) * Forward, -Up));
    EXPECT_TRUE(Near(LookRotation(Vec3(0)) * Forward, Forward));
    EXPECT_TRUE(Near(FromToRotation(Up, -Up) * Up, -Up));
    // At a pitch of 90, yaw and roll turn about the same axis. The whole turn is reported as yaw,
    // with a roll of 0.
    EXPECT_TRUE(Near(EulerAngles(Euler(90, 40, 0)), {90, 40, 0}, 0.05f));
}

TEST(Conventions, ConversionToAnIntegerIsTotalAndRoundsHalvesToEven)
{
    // A plain cast of NaN or of a value out of range is undefined in C++. Here NaN gives 0 and the
    // rest stop at the nearest limit: 2147483648 is one too many for an int.
    const std::pair<float, int> cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.6f, -3},
        {NaN, 0},
        {2147483648.0f, 2147483647},
        {1e30f, 2147483647},
        {-INFINITY, -2147483647 - 1},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToEven(value), rounded) << value;
    EXPECT_EQ(FloorToInt(-0.1f), -1);
    EXPECT_EQ(ToInt<std::uint8_t>(-3.0f), 0);
    EXPECT_EQ(ToInt<std::int64_t>(1e300), std::numeric_limits<std::int64_t>::max());
}

TEST(Utf8Text, IsCutAndCasedByCharacter)
{
    // The limit of 3 counts code points, and a cut inside a joined character moves back to its
    // start. The family would be cut after its first person, so only "ab" stays. Of two flags, two
    // code points each, one stays.
    const std::pair<std::string, std::string> prefixes[] = {
        {"Zoë's shell", "Zoë"},
        {"Jose\u0301", "Jos"},  // the accent stays with its letter
        {"ab\U0001f468\u200d\U0001f469\u200d\U0001f467", "ab"},
        {"\U0001f1ec\U0001f1f7\U0001f1ec\U0001f1f7", "\U0001f1ec\U0001f1f7"},
        {"\U0001f44d\U0001f3fd!", "\U0001f44d\U0001f3fd!"},
    };
    for (const auto& [text, prefix] : prefixes)
        EXPECT_EQ(Utf8::Prefix(text, 3), prefix) << text;
    EXPECT_EQ(Utf8::Upper("café"), "CAFÉ");
    EXPECT_EQ(Utf8::Trim(" \u00a0a b\n"), "a b");
    // Broken sequences are dropped, but the "(" after the unfinished \xC3 is a character of its
    // own and stays.
    EXPECT_EQ(Utf8::Decode("a\xC3(\xFF\xE2\x82"), U"a(");
}

TEST(SeededRandomness, KeepsItsSequenceAndStaysInRange)
{
    SeededRandom a(7), b(7), other(8);
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_NE(a.Next(), other.Next());

    std::array<int, 3> hits{};
    // The upper bound is excluded, so the values are -1, 0 and 1. A 2 would make at() throw.
    for (int i = 0; i < 3000; ++i)
        ++hits.at(a.RangeInt(-1, 2) + 1);
    for (const int count : hits)
        EXPECT_NEAR(count, 1000, 100);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.RangeInt(4, 4), 4);
}

TEST(Signals, MayBeChangedWhileTheyAreRaised)
{
    Signal<> signal;
    std::string calls;
    Connection first, second, late;
    // The first call drops itself and the second listener before that one's turn, and the listener
    // it adds waits for the next call. So the first round gives "first third " and the next "third
    // late ".
    first = signal.Connect([&] {
        first.Disconnect();
        second.Disconnect();
        late = signal.Connect([&] { calls += "late "; });
        calls += "first ";
    });
    second = signal.Connect([&] { calls += "second "; });
    const Connection third = signal.Connect([&] { calls += "third "; });

    signal();
    signal();
    EXPECT_EQ(calls, "first third third late ");
}

TEST(Signals, MayBeDestroyedByAListener)
{
    auto signal = std::make_unique<Signal<int>>();
    int heard = 0;
    // The signal is destroyed in the middle of its own call, yet the listener after this one must
    // still get the 5.
    const Connection destroyer = (*signal).Connect([&](int) { signal.reset(); });
    const Connection listener = (*signal).Connect([&](int value) { heard = value; });
    (*signal)(5);
    EXPECT_EQ(heard, 5);
}

TEST(ThreadPool, HandsOverResultsAndFailuresAndIsNotWaitedForByADroppedTask)
{
    std::promise<void> release;
    // The task can't finish before release is set, which happens only after this statement. If
    // Take or the destructor waited for it, the test would hang.
    Task<int>([held = release.get_future()] {
        held.wait();
        return 0;
    }).Take();
    release.set_value();

    Task<int> sum([owned = std::make_unique<int>(40)] { return *owned + 2; });
    Task<int> failing([]() -> int { throw std::bad_alloc(); });
    // The held task had to be released first, or the pool would never become idle.
    TaskPool::WaitUntilIdle();
    ASSERT_TRUE(sum.Finished() && failing.Finished());
    EXPECT_EQ(sum.Take(), 42);
    EXPECT_EQ(failing.Take(), std::nullopt);
    // Taking the result leaves the task empty.
    EXPECT_FALSE(sum);
}

struct Row {
    std::string name = "none";
    float size = 1;
    int count = 3;
    std::vector<std::int64_t> times;
    QUILLMARSH_FIELDS(name, size, count, times)
};

TEST(Records, AreWrittenInDeclarationOrderWithShortNumbersAndValidText)
{
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so whole numbers mustn't pass
    // through one. The invalid byte is replaced, as JSON text must be valid UTF-8.
    EXPECT_EQ(WriteRecord(Row{"a\"\xFF", 0.1f, -2, {9007199254740993}}),
              R"({"name":"a\"�","size":0.1,"count":-2,"times":[9007199254740993]})");
    EXPECT_EQ(WriteRecord(Row{.size = NaN}), R"({"name":"none","size":0.0,"count":3,"times":[]})");
}

TEST(Records, KeepTheirDefaultsWhereAValueIsMissingOrDoesNotFit)
{
    // A number out of range isn't clamped: 1e39 is too large for a float, and size stays 1.
    // Unknown keys are passed over.
    for (const char* text : {"{}", R"({"name":5,"size":"x","count":null,"times":{}})",
                             R"({"size":1e39,"count":2147483648})", R"({"count":-1e20,"other":[[1]]})"}) {
        const Result<Row> row = ReadRecord<Row>(text);
        ASSERT_TRUE(row) << text;
        EXPECT_EQ(WriteRecord(*row), WriteRecord(Row{})) << text;
    }
    // The strict reader fails on the same kinds of input and names the key.
    EXPECT_EQ(ReadRecordStrictly<Row>(R"({"size":"x"})").Reason(), "\"size\" has a value of the wrong kind");
    EXPECT_EQ(ReadRecordStrictly<Row>(R"({"sise":2})").Reason(), "\"sise\" is not a known key");
}

TEST(Records, AreNotReadFromWhatIsNoObject)
{
    // Nesting this deep must be refused, not followed until the stack runs out.
    const std::string deep = R"({"times":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string(R"({"size":1e999})"), std::string("{\"name\":"), deep})
        EXPECT_FALSE(ReadRecord<Row>(text)) << text.substr(0, 20);
    // Brackets inside a string are no nesting, and the escaped quote before them doesn't end the
    // string.
    EXPECT_TRUE(ReadRecord<Row>(R"({"name":"\")" + std::string(100, '[') + "\"}"));
}

TEST(Json, CountsEveryElementAndMemberTowardsTheMostValues)
{
    // The outermost value isn't counted. In the case of 7, the array has four elements, "b" is one
    // member and its array adds two.
    const std::pair<const char*, std::size_t> cases[] = {
        {"{}", 0},
        {"[ ]", 0},
        {R"({"a":1})", 1},
        {R"([{},[],"x,y",{"b":[1, 2]}])", 7},
        {R"({"a":"[,\",", "b":[[[]]]})", 4},
    };
    for (const auto& [text, values] : cases) {
        EXPECT_TRUE(ParseJson(text, values)) << text;
        // For 0, one less would wrap round to the largest std::size_t.
        if (values > 0) EXPECT_FALSE(ParseJson(text, values - 1)) << text;
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
