/*
 * Logs the text, and for an image its path as well; the image file is not opened here.
 */
#include "Demo/Display/ShareSheet.h"

#include "Engine/Core/Log.h"

namespace Quillmarsh::Demo::ShareSheet {

void ShareText(std::string_view text)
{
    Log::Info("[Share] would share \"{}\"", text);
}

void ShareImage(const Path& path, std::string_view text)
{
    Log::Info("[Share] would share {}: \"{}\"", path.string(), text);
}

}  // namespace Quillmarsh::Demo::ShareSheet
