#pragma once

#include "Kit/Form.h"

namespace Quillmarsh::Forge {

/// For each fine vertex, the share of an even surrounding light that the form itself lets reach it. Needs normals.
std::vector<float> Openness(const Form& form);

}  // namespace Quillmarsh::Forge
