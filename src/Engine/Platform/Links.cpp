/*
 * Each function keeps one PerRun object and returns a reference to it, so callers share what they
 * change.
 */
#include "Engine/Platform/Links.h"

#include "Engine/Core/PerRun.h"

namespace Quillmarsh::inline Engine::Links {

std::string& LaunchAddress()
{
    static PerRun<std::string> s_address;
    return *s_address;
}

Signal<const std::string&>& Activated()
{
    static PerRun<Signal<const std::string&>> s_activated;
    return *s_activated;
}

}  // namespace Quillmarsh::inline Engine::Links
