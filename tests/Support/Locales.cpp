/*
 * Changes environment variables for a while, and builds locales with `localedef` for programs that
 * read them. MadeLocales compiles each locale into its own folder, and its Environment lists the
 * variables that a ScopedEnvironment can then set and later put back.
 */
#include "Support/Locales.h"

#include "Engine/Platform/Process.h"

#include <unistd.h>

#include <cstdlib>
#include <ranges>

namespace Quillmarsh::Testing {
namespace {

/// Those that choose a locale, as a desktop program reads them.
constexpr std::string_view s_localeVariables[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"};

std::optional<std::string> Variable(const std::string& name)
{
    // A variable that is set but empty is told apart from one that is not set, so each is put back
    // as it was.
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const std::string& name, const std::optional<std::string>& value)
{
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(const Variables& variables)
{
    for (const auto& [name, value] : variables) {
        _before.emplace_back(name, Variable(name));
        SetVariable(name, value);
    }
}

ScopedEnvironment::~ScopedEnvironment()
{
    // Backwards, for a name that was listed twice. If A was 1 and is set to 2 and then 3,
    // `_before` holds 1 and 2, and only undoing the 2 first ends at 1.
    for (const auto& [name, value] : std::views::reverse(_before))
        SetVariable(name, value);
}

bool MadeLocales::CanMake()
{
    const std::string path = Variable("PATH").value_or("");
    for (const auto folder : std::views::split(std::string_view(path), ':'))
        if (access((Path(std::string_view(folder.begin(), folder.end())) / "localedef").c_str(), X_OK) == 0)
            return true;
    return false;
}

MadeLocales::MadeLocales(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        // "de_DE.UTF-8" is built from the source "de_DE" and the codeset "UTF-8", in a folder that
        // keeps the whole name.
        const std::size_t dot = name.find('.');
        const std::string source(name.substr(0, dot));
        const std::string codeset(name.substr(dot + 1));
        if (const Result<> made = Process::Run("localedef", {"-i", source, "-f", codeset, _folder / name}); !made)
            throw std::runtime_error(fmt::format("localedef could not make {}: {}", name, made.Reason()));
    }
}

ScopedEnvironment::Variables MadeLocales::Environment(const ScopedEnvironment::Variables& locale) const
{
    // The variables that the caller leaves out are unset, since an LC_ALL from the machine would
    // override the LANG under test.
    ScopedEnvironment::Variables variables{{"LOCPATH", _folder.Root()}};
    for (const std::string_view name : s_localeVariables)
        if (std::ranges::find(locale, name, [](const auto& variable) { return variable.first; }) == locale.end())
            variables.emplace_back(name, std::nullopt);
    variables.insert(variables.end(), locale.begin(), locale.end());
    return variables;
}

}  // namespace Quillmarsh::Testing
