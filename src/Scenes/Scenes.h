#pragma once

#include <string>

namespace Quillmarsh::Scenes {

/// Makes every scene known to `Scene::Load`: "Beach", "Cove" and those of the benches.
void DefineAll();

/// The shared beach that the scenes connect to; empty plays alone. It starts as `QUILLMARSH_SERVER_URL`, and a
/// script may change it before a scene is loaded.
std::string& ServerUrl();

}  // namespace Quillmarsh::Scenes
