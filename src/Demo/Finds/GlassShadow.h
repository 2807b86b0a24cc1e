#pragma once

#include "Demo/Finds/DemoFind.h"
#include "Engine/Core/Color.h"

namespace Quillmarsh::Demo {

class DemoGround;

/// The colour of the light that has come through a piece of sea glass, by the second word of its name.
Color GlassLight(std::string_view asset);

/// Gives a seated piece of sea glass a tinted shadow, drawn with `material`, in place of its black one.
void AddGlassShadow(const DemoFind& find, const MaterialPtr& material, const DemoGround& ground, float groundY);

}  // namespace Quillmarsh::Demo
