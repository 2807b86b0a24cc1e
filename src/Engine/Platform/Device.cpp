/*
 * Answers questions about the machine and the program from Linux and SDL, and keeps no state of
 * its own.
 */
#include "Engine/Platform/Device.h"

#include "Engine/Core/Utf8.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>

namespace Quillmarsh::inline Engine::Device {
namespace {

utsname Kernel()
{
    // Zeroed, so a failed `uname` leaves empty texts.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

// When the file is missing or blank, the processor's architecture stands in, such as "x86_64".
std::string Model()
{
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    product = Utf8::Trim(product);
    return product.empty() ? Kernel().machine : product;
}

std::string OperatingSystem()
{
    return std::string(Kernel().sysname) + " " + Kernel().release;
}

std::string_view ApplicationVersion()
{
    return QUILLMARSH_VERSION;
}

void ReturnFreeMemory()
{
    malloc_trim(0);
}

std::string Clipboard()
{
    // SDL allocates the text, so SDL must free it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

}  // namespace Quillmarsh::inline Engine::Device
