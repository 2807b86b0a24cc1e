// Feeds mutated conversations (Support/Conversation.h) to one running game. What it finds belongs in the corpus, which
// tests-Flows replays.
//
//     scripts/build debug fuzz-Messages
//     build/debug/bin/fuzz-Messages -max_total_time=600 -close_fd_mask=2 "$(mktemp -d)" tests/Fuzz/conversations

#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"
#include "Support/Conversation.h"

#include <cstring>
#include <sstream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Quillmarsh::Testing {
namespace {

using Lines = std::vector<std::string>;

const Json OddValues = Json::parse(R"([null, true, "", [], {}, [{}], 0, -1, 9, 10, 11, 0.5, 505, -505, 1e-40, 1e6, 1e10,
    -1e19, 3.4e38, -3.4e38, 1e39, 1e300, 2147483647, -2147483648, 4294967296, 1767226500, 7258118399, 946684800,
    "a", "b", "../a", "a\u0000b", "{0}%s<b>", "\u202e\n\n\ud83d\udc1a", "pebble", "seaglass_red_01", "wrack", "very_rare",
    "beach", "stretch", "arrived", "put_back", "gone", "refused", "prints", "notes", "written", "write_refused",
    "friends", "friend_code", "friend_added", "friend_refused"])");

auto& AnyOf(auto& things, SeededRandom& random)
{
    return *std::next(things.begin(), random.RangeInt(0, static_cast<int>(things.size())));
}

/// Gives one value, at any depth, an odd one's place.
void MutateValue(Json& json, SeededRandom& random)
{
    if (json.is_structured() && !json.empty() && random.Value() < 0.95f)
        MutateValue(AnyOf(json, random), random);
    else
        json = AnyOf(OddValues, random);
}

void MutateLines(Lines& lines, SeededRandom& random)
{
    std::string& line = AnyOf(lines, random);
    Result<Json> message = ParseJson(line);
    if (message && random.Value() < 0.75f) {
        MutateValue(*message, random);
        line = JsonText(*message);
    } else if (random.Value() < 0.5f) {
        std::swap(line, AnyOf(lines, random));
    } else {
        line = AnyOf(lines, random);
    }
}

}  // namespace

/// Changing bytes seldom leaves JSON whole, so most changes are to a value or to the order of the lines.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    SeededRandom random(seed);
    if (size == 0 || random.Value() < 0.15f) return LLVMFuzzerMutate(data, size, maxSize);

    Lines lines;
    std::istringstream input(std::string(data, data + size));
    for (std::string line; std::getline(input, line);)
        lines.push_back(line);
    MutateLines(lines, random);

    std::string output;
    for (const std::string& line : lines)
        output += line + '\n';
    size = std::min(output.size(), maxSize);
    std::memcpy(data, output.data(), size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Drive::GameDriver s_game;
    if (!s_game.Running()) {
        StartGreeted(s_game);
        std::atexit([] { s_game.Quit(); });  // Ahead of the statics that the game has made since.
    }
    if (!PlayConversation(s_game, std::string(data, data + size))) std::abort();
    return 0;
}

}  // namespace Quillmarsh::Testing
