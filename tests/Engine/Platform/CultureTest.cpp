#include "Engine/Platform/Culture.h"

#include "Support/Locales.h"

#include <locale.h>

namespace Quillmarsh::Testing {
namespace {

using Month = Culture::Month;

constexpr const char* Missing = "xx_YY.UTF-8";

class CultureTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!MadeLocales::CanMake()) GTEST_SKIP() << "localedef is not installed (Debian's libc-bin has it)";
        locales.emplace(std::initializer_list<std::string_view>{"de_DE.UTF-8", "pl_PL.ISO-8859-2"});
        environment.emplace(locales->Environment({}));
    }

    std::optional<MadeLocales> locales;
    std::optional<ScopedEnvironment> environment;
};

TEST_F(CultureTest, NamesMonthsInBothFormsAndWritesNumbersAsEachLocaleDoes)
{
    struct Case {
        const char* locale;
        int month;
        std::string alone, afterDay;
        std::int64_t number;
        std::string written;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", 2, "März", "März", -1234567, "-1.234.567"},
        {"de_DE.UTF-8", 6, "Juli", "Juli", 999, "999"},
        // Latin-2 on the way in, UTF-8 on the way out.
        {"pl_PL.ISO-8859-2", 9, "październik", "października", 1234, "1\u202F234"},
        {"C", 2, "March", "March", 1234, "1234"},
        {Missing, 11, "December", "December", 1234567, "1234567"},
    };
    for (const Case& c : cases) {
        const Culture culture = Culture::Read(c.locale, c.locale);
        EXPECT_EQ(culture.MonthName(c.month, Month::StandingAlone), c.alone) << c.locale;
        EXPECT_EQ(culture.MonthName(c.month, Month::AfterDay), c.afterDay) << c.locale;
        EXPECT_EQ(culture.Integer(c.number), c.written) << c.locale;
    }
}

TEST_F(CultureTest, ReadsEachPartAsADesktopProgramDoesAndLeavesTheProcesssLocaleAlone)
{
    struct Case {
        ScopedEnvironment::Variables variables;
        std::string march, thousands;
    };
    const Case cases[] = {
        {{}, "March", "1234"},
        {{{"LANG", "de_DE.UTF-8"}}, "März", "1.234"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", Missing}}, "März", "1234"},
        {{{"LANG", "pl_PL.ISO-8859-2"}, {"LC_TIME", "de_DE.UTF-8"}}, "März", "1\u202F234"},
        {{{"LC_ALL", "pl_PL.ISO-8859-2"}, {"LC_TIME", "de_DE.UTF-8"}, {"LANG", Missing}}, "marzec", "1\u202F234"},
        {{{"LC_ALL", Missing}, {"LANG", "de_DE.UTF-8"}}, "March", "1234"},
    };
    for (const Case& c : cases) {
        const std::string named = testing::PrintToString(c.variables);
        const ScopedEnvironment set(locales->Environment(c.variables));
        const Culture culture = Culture::Read();
        EXPECT_EQ(culture.MonthName(2, Month::StandingAlone), c.march) << named;
        EXPECT_EQ(culture.Integer(1234), c.thousands) << named;

        EXPECT_STREQ(setlocale(LC_ALL, nullptr), "C") << named;
        EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE) << "this thread writes as the process does again";
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
