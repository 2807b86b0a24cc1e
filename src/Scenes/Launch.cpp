#include "Scenes/Launch.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Platform/Links.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Scenes.h"

#include <cstdlib>

namespace Quillmarsh::Scenes {

int Launch(std::string_view scene, std::string_view launchAddress)
{
    const auto application = Application::Open({});
    if (!application) {
        Log::Error("Quillmarsh cannot start: {}", application.Reason());
        return EXIT_FAILURE;
    }
    Links::LaunchAddress() = launchAddress;
    DefineAll();
    Scene::Load(scene);
    (*application)->Run();
    return EXIT_SUCCESS;
}

}  // namespace Quillmarsh::Scenes
