/*
 * Plays every conversation of the fuzzing corpus and checks that each one leaves the game running.
 */
#include "Demo/Collection/PlayerCollection.h"
#include "Support/Conversation.h"
#include "Support/GameTest.h"

namespace Quillmarsh::Testing {
namespace {

using FuzzedConversations = GameTest;

TEST_F(FuzzedConversations, LeavesTheGameRunningAndTheCollectionWhole)
{
    StartGreeted(game);
    // One game runs through the whole corpus, so each conversation starts from whatever the one
    // before it left behind.
    for (const Path& file : Files::List(SourceFolder() / "tests/Fuzz/conversations", ".txt")) {
        EXPECT_TRUE(PlayConversation(game, *Files::ReadText(file))) << file;
        game.App().Step(0, Application::Drawing::Picture);
    }
    EXPECT_GT(Demo::PlayerCollection::Count(), 0) << "the corpus no longer reaches a keep";
    EXPECT_GT(log.Count("was taken by someone else first"), 0) << "the corpus no longer reaches a refusal";
}

}  // namespace
}  // namespace Quillmarsh::Testing
