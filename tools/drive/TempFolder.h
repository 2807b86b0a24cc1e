/*
 * Makes a folder of its own under the system's temporary directory and deletes it, with all that
 * is in it, when the object ends.
 */
#pragma once

#include "Engine/Core/Files.h"

#include <cstdlib>

namespace Quillmarsh::Drive {

/// A new empty folder that goes with this object.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "quillmarsh-XXXXXX";
        // mkdtemp writes the name it chose over the X's in pattern.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        _root = pattern;
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder()
    {
        std::error_code leftBehind;
        // This overload reports errors through its argument, so the destructor does not throw for
        // them.
        std::filesystem::remove_all(_root, leftBehind);
    }

    const Path& Root() const { return _root; }
    Path operator/(const Path& name) const { return _root / name; }

private:
    Path _root;
};

}  // namespace Quillmarsh::Drive
