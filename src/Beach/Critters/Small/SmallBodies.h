#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Resources.h"

// The meshes and skins of the creatures that are a fingernail long. Each mesh is one unit long.
namespace Quillmarsh::Beach {

inline constexpr Color CoquinaColours[] = {{0.93f, 0.90f, 0.84f}, {0.95f, 0.82f, 0.45f}, {0.96f, 0.68f, 0.50f},
                                           {0.90f, 0.62f, 0.68f}, {0.72f, 0.60f, 0.80f}, {0.66f, 0.72f, 0.80f}};
inline constexpr Color SandCrabColours[] = {{0.70f, 0.65f, 0.56f}, {0.62f, 0.60f, 0.55f}, {0.76f, 0.70f, 0.58f}};

/// Along z, with an arched back.
MeshPtr HopperMesh();
/// A wedge of a shell, along x and on its edge. u runs round the hinge, v away from it.
MeshPtr CoquinaMesh();
/// An egg with a flat underside, narrower towards +x. u runs round it, v along it.
MeshPtr SandCrabMesh();

/// Dark rays from the hinge, crossed by growth rings.
TexturePtr CoquinaTexture(Color base, int seed);
/// Speckled, with segments across the rear.
TexturePtr CrabTexture(Color base, int seed);

}  // namespace Quillmarsh::Beach
