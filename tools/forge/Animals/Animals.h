#pragma once

#include "Kit/Model.h"

// Each faces +z and stands on y = 0, at its true size.
namespace Quillmarsh::Forge {

/// With "idle", "stride", "flap" and "soar".
Model HerringGull();
/// In winter plumage, with the gull's clips.
Model Sanderling();
/// With "Breath", "Look", "Eat", "WalkLeft" and "WalkRight".
Model GhostCrab();

}  // namespace Quillmarsh::Forge
