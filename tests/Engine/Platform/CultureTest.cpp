/*
 * Checks the month names that Culture reads from the system's locales, both for a named locale and
 * for the one the environment selects. The fixture builds a German and a Polish locale for the
 * test and points the environment at them, so the result does not depend on what the machine has
 * installed.
 */
#include "Engine/Platform/Culture.h"

#include "Support/Locales.h"

#include <locale.h>

namespace Quillmarsh::Testing {
namespace {

using Month = Culture::Month;

// Not among the locales built below, so reading it must fall back to the English names.
constexpr const char* Missing = "xx_YY.UTF-8";

class CultureTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running, so the empty optionals are not
        // touched.
        if (!MadeLocales::CanMake()) GTEST_SKIP() << "localedef is not installed (Debian's libc-bin has it)";
        locales.emplace(std::initializer_list<std::string_view>{"de_DE.UTF-8", "pl_PL.ISO-8859-2"});
        environment.emplace(locales->Environment({}));
    }

    std::optional<MadeLocales> locales;
    // Declared after the locales it refers to, so the old environment is back before they go.
    std::optional<ScopedEnvironment> environment;
};

TEST_F(CultureTest, NamesMonthsInBothFormsAsEachLocaleDoes)
{
    struct Case {
        const char* locale;
        // Counted from 0, so 2 is March.
        int month;
        // Polish puts a month into another case after a day, "październik" but "października";
        // German and English do not.
        std::string alone, afterDay;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", 2, "März", "März"},
        {"de_DE.UTF-8", 6, "Juli", "Juli"},
        // Latin-2 on the way in, UTF-8 on the way out.
        {"pl_PL.ISO-8859-2", 9, "październik", "października"},
        {"C", 2, "March", "March"},
        {Missing, 11, "December", "December"},
    };
    for (const Case& c : cases) {
        const Culture culture = Culture::Read(c.locale);
        EXPECT_EQ(culture.MonthName(c.month, Month::StandingAlone), c.alone) << c.locale;
        EXPECT_EQ(culture.MonthName(c.month, Month::AfterDay), c.afterDay) << c.locale;
    }
}

TEST_F(CultureTest, ReadsEachPartAsADesktopProgramDoesAndLeavesTheProcesssLocaleAlone)
{
    struct Case {
        ScopedEnvironment::Variables variables;
        std::string march;
    };
    // LC_ALL goes before LC_TIME, and LC_TIME before LANG. The first that is set decides even if
    // its locale does not exist: with LC_TIME missing and LANG German the answer is "March", not
    // "März".
    const Case cases[] = {
        {{}, "March"},
        {{{"LANG", "de_DE.UTF-8"}}, "März"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", Missing}}, "March"},
        {{{"LANG", "pl_PL.ISO-8859-2"}, {"LC_TIME", "de_DE.UTF-8"}}, "März"},
        {{{"LC_ALL", "pl_PL.ISO-8859-2"}, {"LC_TIME", "de_DE.UTF-8"}, {"LANG", Missing}}, "marzec"},
        {{{"LC_ALL", Missing}, {"LANG", "de_DE.UTF-8"}}, "March"},
    };
    for (const Case& c : cases) {
        const std::string named = testing::PrintToString(c.variables);
        const ScopedEnvironment set(locales->Environment(c.variables));
        const Culture culture = Culture::Read();
        EXPECT_EQ(culture.MonthName(2, Month::StandingAlone), c.march) << named;

        // Given a null pointer, both calls only ask. The answers mean that the process is still in
        // the "C" locale and this thread has none of its own.
        EXPECT_STREQ(setlocale(LC_ALL, nullptr), "C") << named;
        EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE) << named;
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
