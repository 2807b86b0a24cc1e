/*
 * Hands out one static path, built from SOURCE_FOLDER at first use.
 */
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {

const Path& SourceFolder()
{
    static const Path s_folder = SOURCE_FOLDER;
    return s_folder;
}

}  // namespace Quillmarsh::Testing
