#pragma once

#include "Kit/Model.h"

// Each animal faces +z and stands on y = 0, at its true size.
namespace Quillmarsh::Forge {

/// With "idle", "stride", "flap" and "soar".
Model HerringGull();
/// In winter plumage, with the gull's clips.
Model Sanderling();
/// With "Breath", "Look", "Eat", "WalkLeft" and "WalkRight".
Model GhostCrab();

/// The mouth of a crab's burrow, from its middle (u = 0) out to where it fades into the beach (u = 1), in linear
/// colour, with its cover as alpha.
Image BurrowMap();
/// A sand hopper's segments and eyes, as a factor on its colour. u runs round it, v from its head.
Image HopperMap();
/// The normals of sand grains, for what animals heap up. It repeats.
Image GrainMap();

}  // namespace Quillmarsh::Forge
