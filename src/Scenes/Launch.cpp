/*
 * Decides whether this process plays the scene or leaves it to a copy that is running already.
 * Launch claims the sole copy first; LaunchBesideTheGame skips the claim and passes no address.
 */
#include "Scenes/Launch.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/SoleCopy.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Scenes.h"

#include <cstdlib>

namespace Quillmarsh::Scenes {
namespace {

int LeaveItToTheRunningCopy(std::string_view launchAddress)
{
    Log::Info("Quillmarsh is running already");
    // Without an address there is nothing to hand over, and the empty Result counts as success.
    const Result<> handed = launchAddress.empty() ? Result<>() : SoleCopy::HandOver(launchAddress);
    if (!handed) Log::Error("Quillmarsh cannot open the link: {}", handed.Reason());
    return handed ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(std::string_view scene, std::string_view launchAddress)
{
    const auto application = Application::Open({});
    if (!application) {
        Log::Error("Quillmarsh cannot start: {}", application.Reason());
        return EXIT_FAILURE;
    }
    // Set before the scene loads, so that what the scene builds can already read it.
    Links::LaunchAddress() = launchAddress;
    DefineAll();
    Scene::Load(scene);
    (*application)->Run();
    return EXIT_SUCCESS;
}

}  // namespace

int Launch(std::string_view scene, std::string_view launchAddress)
{
    return SoleCopy::Claim() ? Play(scene, launchAddress) : LeaveItToTheRunningCopy(launchAddress);
}

int LaunchBesideTheGame(std::string_view scene)
{
    return Play(scene, "");
}

}  // namespace Quillmarsh::Scenes
