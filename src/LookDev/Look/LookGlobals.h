#pragma once

#include "LookDev/Look/LookDevProfile.h"

/// A look as the shaders read it; the twin of LookDev/Globals.glsl.
namespace Quillmarsh::LookDev {

void PublishLook(const LookDevProfile& look);
/// `distance` is metres from the eye to what is held, and 0 or less when nothing is.
void PublishExamination(const LookDevProfile& look, float distance);

}  // namespace Quillmarsh::LookDev
