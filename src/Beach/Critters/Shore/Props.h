#pragma once

#include "Engine/Render/MeshData.h"
#include "Engine/Render/MeshRenderer.h"

#include <string>

// What the animals and their traces share in being drawn.
namespace Quillmarsh::Beach {

/// Gives the find shader its "_GroundY" for one renderer, in a way that lets it share a draw with its like.
void SetGroundY(MeshRenderer& renderer, float y);

/// A new child object that shows something too small to cast a shadow.
MeshRenderer& AddSpeck(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material);

/// Gives all renderers of a model one material, if there is one, and says whether they cast shadows.
void DressModel(const SceneObject& model, const MaterialPtr& material, bool castShadows);

/// Around the renderers of a model, in the world; an empty box at its origin when it has none.
Bounds ModelBounds(const SceneObject& model);

/// A mesh whose normals and tangents follow from its triangles.
MeshPtr SmoothMesh(std::string name, MeshData data);

}  // namespace Quillmarsh::Beach
