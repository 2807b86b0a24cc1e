/*
 * Plays scripted talks between a shore server and the running game, without a server. StartGreeted
 * opens the game, fills the model cache and hands the client a greeting. PlayConversation then
 * feeds lines in, as messages or player actions, steps the game after each, and compares the
 * collection at the end with the one at the beginning. Messages go straight to ShoreClient::Hear,
 * past the network.
 */
#include "Support/Conversation.h"

#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Finds/FindFiles.h"
#include "Demo/Sand/SandWriting.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Json.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scene.h"
#include "Support/Helpers.h"

#include <sstream>

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;

// Follows the "ws" or "http" of an address; it leads to a loopback port where no server is
// expected.
constexpr std::string_view ClosedPort = "://127.0.0.1:1/";
/// Long frames, so that a few take a find through a lift or a flight.
constexpr double FrameSeconds = 0.15;
// Together 0.6 s of game time.
constexpr int WaitFrames = 4;

/// A mutated address must not reach out into the world.
void KeepAtHome(ShoreFind& find)
{
    // An empty address stays empty, so a find without a model keeps that case.
    for (std::string* url : {&find.beach_url, &find.examine_url})
        if (!url->empty()) *url = "http" + std::string(ClosedPort);
}

/// Decoding a real find takes longer than all the rest of a conversation.
void CacheTinyModels()
{
    // One small model stands in for both finds in both tiers.
    const Bytes model = *Files::ReadBytes(SourceFolder() / "tests/Fuzz/corpus/separate.glb");
    for (const char* tier : {"beach", "examine"})
        for (const char* file : {"shell_tiny.glb", "seaglass_tiny.glb"})
            std::ignore = Files::WriteBytes(FindFiles::Cache() / tier / file, model);
}

void HearText(std::string_view text)
{
    std::optional<IncomingMessage> message = ReadMessage(text);
    // Text that does not read as a message is dropped, and the frame after it still runs.
    if (!message) return;
    // A message can carry one find or a list; both are redirected before the client hears them.
    if (message->find) KeepAtHome(*message->find);
    std::ranges::for_each(message->finds, KeepAtHome);
    Scene::First<ShoreClient>()->Hear(*message);
}

void PlayLine(std::string_view line)
{
    DemoFinds& finds = *Scene::First<DemoFinds>();
    if (line == "!pick")
        finds.PickUp(finds.NearestOnBeach(finds.player->Feet(), 100));
    else if (line == "!put")
        finds.PutBack();
    else if (line == "!keep")
        finds.Keep();
    else if (line == "!write")
        Scene::First<SandWriting>()->Write("ABC-123", "hello");
    else if (line == "!lose")
        finds.shore->Hear({.type = std::string(ClosedType)});
    else
        HearText(line);
}

bool CollectionIsWhole(std::span<const PlayerCollection::Entry> before)
{
    const auto& now = PlayerCollection::Entries();
    const auto stored = ReadRecord<PlayerCollection::Store>(Preferences::GetText(PlayerCollection::Key));
    // The old entries must be the beginning of the present ones, in the same order: from [a, b] to
    // [a, b, c] is whole, to [b, a] is not. If the stored text does not read, the collection must
    // be empty.
    return std::ranges::mismatch(before, now).in1 == before.end() && (stored ? stored->items == now : now.empty());
}

}  // namespace

void StartGreeted(Drive::GameDriver& game)
{
    game.screen = {320, 148};
    // Must be set before the start, so that the game does not look for a real server.
    game.server = "ws" + std::string(ClosedPort);
    if (const Result<> started = game.Start(); !started) throw std::runtime_error(started.Reason());
    CacheTinyModels();
    WalkBegun::SetStarted(true);
    std::ignore = game.Stand(505, 3, 20, 30);
    HearText(R"({"type":"beach"})");
    game.Wait(1);
}

bool PlayConversation(Drive::GameDriver& game, std::string_view lines)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the conversation may change the original.
    const std::vector<PlayerCollection::Entry> before = PlayerCollection::Entries();
    std::istringstream conversation{std::string(lines)};
    for (std::string line; std::getline(conversation, line);) {
        PlayLine(line);
        // Every line gets at least one frame, so its effects run before the next line is heard.
        for (int frames = line == "!wait" ? WaitFrames : 1; frames > 0; --frames)
            game.App().Step(FrameSeconds);
    }
    return CollectionIsWhole(before);
}

}  // namespace Quillmarsh::Testing
