#pragma once

#include "Engine/Platform/Screen.h"

namespace Quillmarsh::Demo {

/// The pixels that a press may move and still be a tap.
inline float DragThreshold()
{
    return Screen::Dpi() * 0.06f + 4;
}

}  // namespace Quillmarsh::Demo
