/*
 * Checks that one data folder serves one running game at a time, and that a later launch hands its
 * address to the game that runs. Three kinds of copy meet on the same folder: the game inside the
 * test, a second one driven by commands, and the real program as a child process. The folder is a
 * temporary one, which the program finds through XDG_DATA_HOME.
 */
#include "Demo/Collection/PlayerCollection.h"
#include "Engine/Platform/Links.h"
#include "Support/GameTest.h"
#include "Support/OtherGame.h"

namespace Quillmarsh::Testing {
namespace {

class OneCopy : public GameTest {
protected:
    OneCopy() { game.data = userData / "quillmarsh"; }
    // The temporary folder belongs to this class and goes before the base's game does, so the game
    // has to quit here, while its data still exists.
    ~OneCopy() override { game.Quit(); }

    /// The real program's exit status. It has no display, so it can only succeed by leaving the work to another.
    int Launch(const std::string& address)
    {
        return ChildProcess({"env", "XDG_DATA_HOME=" + userData.Root().string(), "SDL_VIDEODRIVER=none",
                             ProgramFolder() / "quillmarsh", address})
            .Finish();
    }

    TempFolder userData;
};

TEST_F(OneCopy, ALaterLaunchHandsOverItsAddressAndEnds)
{
    Start();
    std::vector<std::string> links;
    const Connection listening = Links::Activated().Connect([&](const std::string& link) { links.push_back(link); });

    EXPECT_EQ(Launch("https://a.example/1"), 0);
    EXPECT_EQ(Launch(""), 0);
    // An address this long is not taken over, and the launch reports failure. The empty one
    // succeeds but brings no link, so two links are left in the end.
    EXPECT_NE(Launch(std::string(100'000, 'x')), 0);
    EXPECT_EQ(Launch("two\nlines"), 0);
    game.Step();
    EXPECT_EQ(links, (std::vector<std::string>{"https://a.example/1", "two\nlines"}));
}

TEST_F(OneCopy, AFolderIsRefusedWhileInUseAndFreeOnceItsHolderHasQuitOrDied)
{
    Start();
    {
        OtherGame other;
        other.Run("screen 160 90");
        other.Run("data {}", game.data.string());
        EXPECT_EQ(other.Try("start")["ok"], false);
        // Frees the folder for the other copy, which then holds it, so this game's own start has
        // to fail.
        game.Quit();
        other.Run("start");
        EXPECT_FALSE(game.Start());
    }
    // The other copy was sent no command to quit before its block ended; what it leaves behind
    // must not keep the folder taken.
    EXPECT_TRUE(game.Start());
    EXPECT_EQ(Launch("https://a.example/after-a-kill"), 0);
}

TEST_F(OneCopy, ASecondCopyOnTheSameDataCannotWipeOutTheFirstOnesFinds)
{
    {
        OtherGame first;
        first.Run("screen 160 90");
        first.Run("data {}", game.data.string());
        first.Run("start");
        first.Run("press Begin");
        first.Run("wait 1.5");
        first.Run("keep");
        first.Run("keep");

        EXPECT_FALSE(game.Start());
        EXPECT_EQ(Launch(""), 0);
        EXPECT_EQ(Launch("https://a.example/while-keeping"), 0);
        EXPECT_EQ(first.Run("state")["collection"], 2);
        // Killed, so that it cannot write again what a later copy might have wiped out.
        first.Kill();
    }
    // Started only after the kill, so that the count comes from what the first copy had stored.
    Start();
    EXPECT_EQ(Demo::PlayerCollection::Count(), 2);
}

}  // namespace
}  // namespace Quillmarsh::Testing
