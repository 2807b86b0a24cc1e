// The shelf under a German locale, which names the months in German and leaves every stored number as it was.

#include "Beachcomber.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scene.h"
#include "Screens.h"
#include "Support/GameTest.h"
#include "Support/Locales.h"

#include <gmock/gmock.h>

#include <locale.h>

namespace Quillmarsh::Demo {
namespace {

using Drive::VisibleTexts;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

/// 12:15 UTC on 14 March 2026, so the 14th wherever the test runs; as `StartUtc`, 09:00 of a game day at still water.
constexpr double FourteenthOfMarch = 1773489600.0 + 900;

class PlayersLanguage : public Testing::GameTest {
protected:
    void SetUp() override
    {
        if (!Testing::MadeLocales::CanMake()) GTEST_SKIP() << "localedef is not installed (Debian's libc-bin has it)";
        _locales.emplace(std::initializer_list<std::string_view>{"de_DE.UTF-8"});
        _environment.emplace(_locales->Environment({{"LC_ALL", "de_DE.UTF-8"}}));
        game.SetClock(FourteenthOfMarch);
    }

    /// The game's threads are gone before the environment is put back.
    void TearDown() override { game.Quit(); }

    void BringForward(const std::string& asset)
    {
        const DemoShelf& shelf = *Scene::First<DemoShelf>();
        ASSERT_TRUE(game.WaitUntil([&] { return Scene::Find("Shelf " + asset) != nullptr; }));
        game.Wait(0.5);
        game.Tap(shelf.player->Camera()->WorldToScreen(Scene::Find("Shelf " + asset)->Position()));
        game.Wait(0.5);
    }

private:
    std::optional<Testing::MadeLocales> _locales;
    std::optional<Testing::ScopedEnvironment> _environment;
};

TEST_F(PlayersLanguage, TheShelfNamesTheMonthInGermanAndThePlaceIsStillStoredWithPoints)
{
    StartWalk();
    ASSERT_TRUE(Drive::Beachcomber(game).KeepNext());
    Press("Collection");
    EXPECT_THAT(VisibleTexts(), Contains("one, since the fourteenth of März"));
    BringForward(PlayerCollection::Entries().front().asset);
    EXPECT_THAT(VisibleTexts(), Contains("kept 14 März"));

    game.App().Pause();
    const std::string place = Preferences::GetText(PlayerStart::PosKey);
    EXPECT_THAT(place, MatchesRegex("-?[0-9]+(\\.[0-9]+)?,-?[0-9]+(\\.[0-9]+)?,-?[0-9]+(\\.[0-9])?"));
    EXPECT_THAT(place, HasSubstr("."));
    EXPECT_STREQ(setlocale(LC_ALL, nullptr), "C") << "the process writes and reads numbers as ever";
}

}  // namespace
}  // namespace Quillmarsh::Demo
