#pragma once

#include "Support/Helpers.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace Quillmarsh::Testing {

/// Sets environment variables, or unsets those given none, and puts back what they were when it ends. The
/// environment is not safe to change while another thread may read it: make this before the game starts, and let it
/// end after the game has quit.
class ScopedEnvironment {
public:
    using Variables = std::vector<std::pair<std::string, std::optional<std::string>>>;

    explicit ScopedEnvironment(const Variables& variables);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

private:
    Variables _before;
};

/// Locales made for one test with `localedef`, in a folder of their own, for LOCPATH to point at.
class MadeLocales {
public:
    /// Whether `localedef` is on the search path. scripts/build installs it, and the sources that it reads, with
    /// Debian's "locales".
    static bool CanMake();

    /// Names such as "de_DE.UTF-8" or "pl_PL.ISO-8859-2". Throws when one cannot be made.
    explicit MadeLocales(std::initializer_list<std::string_view> names);

    /// For LOCPATH, with every locale variable but those given set to none.
    ScopedEnvironment::Variables Environment(const ScopedEnvironment::Variables& locale) const;

private:
    TempFolder _folder;
};

}  // namespace Quillmarsh::Testing
