#pragma once

#include "Engine/Render/Resources.h"

/// Blurs and dims the beach behind whatever is held up close, as a camera's shallow focus would.
namespace Quillmarsh::LookDev::LookDevExamineFocus {

/// Whether the blur is wanted this frame; the applier sets it.
inline bool active = false;

/// The blur's shader, to be set before its first use. Without one it is found by name.
ShaderPtr& shader();

/// Hooks the blur to the cameras, once per run.
void Ensure();

}  // namespace Quillmarsh::LookDev::LookDevExamineFocus
