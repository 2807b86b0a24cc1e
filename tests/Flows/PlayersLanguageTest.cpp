// The shelf under a German locale, which names the months in German and leaves every stored number as it was, and
// under languages written in scripts that only the system's fonts have.

#include "Beachcomber.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Core/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/SystemFonts.h"
#include "Engine/Scene/Scene.h"
#include "Screens.h"
#include "Support/GameTest.h"
#include "Support/Locales.h"

#include <gmock/gmock.h>

#include <locale.h>

namespace Quillmarsh::Demo {
namespace {

using Drive::MissingGlyphs;
using Drive::VisibleTexts;
using testing::Contains;
using testing::EndsWith;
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

/// The shelf, with one find kept, under each locale in turn, with the fonts that fontconfig is given or the system's.
class PlayersScript : public Testing::GameTest {
protected:
    void SetUp() override
    {
        if (!Testing::MadeLocales::CanMake()) GTEST_SKIP() << "localedef is not installed (Debian's libc-bin has it)";
        _locales.emplace(std::initializer_list<std::string_view>{"el_GR.UTF-8", "ar_EG.UTF-8", "he_IL.UTF-8",
                                                                 "ja_JP.UTF-8", "ko_KR.UTF-8"});
        game.SetClock(FourteenthOfMarch);
    }

    void TearDown() override { game.Quit(); }

    /// What the shelf says, and how many of its letters are boxes.
    std::pair<std::vector<std::string>, int> Shelf(const std::string& locale, std::optional<std::string> fonts = {})
    {
        game.Quit();
        const Testing::ScopedEnvironment environment(
            _locales->Environment({{"LC_ALL", locale}, {"FONTCONFIG_FILE", std::move(fonts)}}));
        StartWalk();
        EXPECT_TRUE(Drive::Beachcomber(game).KeepNext());
        Press("Collection");
        std::vector<std::string> texts = VisibleTexts();
        const int missing = MissingGlyphs();
        const std::int64_t asked = SystemFonts::Questions();
        game.Wait(0.5);
        EXPECT_EQ(SystemFonts::Questions(), asked) << "frames that show what they showed before ask nothing";
        game.Quit();
        return {texts, missing};
    }

private:
    std::optional<Testing::MadeLocales> _locales;
};

TEST_F(PlayersScript, TheShelfDrawsTheMonthInTheScriptOfThePlayersLanguage)
{
    const std::pair<std::string, std::string> cases[] = {
        {"el_GR.UTF-8", "since the fourteenth of Μάρτιος"},
        {"ar_EG.UTF-8", "since the fourteenth of مارس"},
        {"he_IL.UTF-8", "since the fourteenth of מרץ"},
        {"ja_JP.UTF-8", "since the fourteenth of 3月"},
    };
    for (const auto& [locale, since] : cases) {
        const auto [texts, missing] = Shelf(locale);
        EXPECT_THAT(texts, Contains(EndsWith(since))) << locale;
        EXPECT_EQ(missing, 0) << locale;
    }
}

TEST_F(PlayersScript, WhereNoFontCanDrawThePlayersMonthTheShelfNamesItInEnglish)
{
    // Only the fonts of Debian's fonts-noto-core: Greek, but no Chinese, Japanese or Korean.
    const Testing::TempFolder folder;
    const Path config = folder / "fonts.conf";
    ASSERT_TRUE(Files::WriteText(config, fmt::format(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>{}</cachedir>
</fontconfig>
)",
                                                     (folder / "cache").string())));
    const std::pair<std::string, std::string> cases[] = {
        {"el_GR.UTF-8", "since the fourteenth of Μάρτιος"},
        {"ko_KR.UTF-8", "since the fourteenth of March"},
    };
    for (const auto& [locale, since] : cases) {
        const auto [texts, missing] = Shelf(locale, config.string());
        EXPECT_THAT(texts, Contains(EndsWith(since))) << locale;
        EXPECT_EQ(missing, 0) << locale;
    }
}

}  // namespace
}  // namespace Quillmarsh::Demo
