#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/MeshData.h"
#include "Kit/Picture.h"

namespace Quillmarsh::Forge {

/// A model as a forge makes it, in the engine's conventions throughout: left-handed, clockwise faces, texture origin
/// at the bottom left. It comes out of the game's importer as it went in here.
struct Model {
    struct Material {
        std::string name;
        Color baseColor = Colors::White;
        float roughness = 1;
        bool doubleSided = false;
        Picture baseMap;
        /// Roughness is its green channel. Its alpha is how much of the light that is not reflected the skin stops:
        /// 1 but where light goes into milky stone.
        Picture roughnessMap;
        Picture normalMap;  ///< Red runs along +u, green along +v.
    };

    struct Part {
        MeshData mesh;  ///< All but `uv2` is written. With joints and weights, it follows the model's skin.
        int material = 0;
    };

    struct Node {
        std::string name;  ///< Unique, if a clip is to find it.
        int parent = -1;   ///< An earlier node, or -1. A skinned node has no parent and stays at the origin.
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        std::vector<Part> parts;
    };

    std::vector<Node> nodes;
    std::vector<Material> materials;
    /// The nodes that a mesh's joint numbers stand for, all under one root. The nodes' own poses are the bind pose.
    std::vector<int> joints;
    std::vector<AnimationClip> clips;

    /// Gives the new node's number.
    int Add(Node node);
    /// From a node's space to the model's.
    Mat4 NodeToModel(int node) const;
};

/// The model as binary glTF.
Bytes EncodeGlb(const Model& model);

inline Result<> SaveGlb(const Path& file, const Model& model)
{
    return Files::WriteBytes(file, EncodeGlb(model));
}

}  // namespace Quillmarsh::Forge
