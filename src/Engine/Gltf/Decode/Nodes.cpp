/*
 * Lays out the main scene as the model's list of nodes, and then decodes the skins that those
 * nodes use. `NodeWalk` goes down from the scene's roots and records in `places` where each node
 * of the file went, and skins and clips find their nodes through that record. `DecodeMeshes` must
 * have run, since both the walk and the check of the skins look into the model's meshes.
 */
#include "Engine/Gltf/Decode/Steps.h"
#include "Engine/Gltf/File/Accessors.h"
#include "Engine/Render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <set>

namespace Quillmarsh::inline Engine::Gltf {
namespace {

constexpr std::size_t MaxNameBytes = 256;

// Mirrors x on both sides, which negates the entries that mix x with another axis, and the x of
// the translation. `columns` must point at 16 numbers.
Mat4 MirroredMatrix(const float* columns)
{
    const Mat4 mirror = Trs(Vec3(0), NoRotation, {-1, 1, 1});
    return mirror * glm::make_mat4(columns) * mirror;
}

void PlaceByMatrix(const Mat4& matrix, ModelNode& node)
{
    const Mat3 axes(matrix);
    node.position = matrix[3];
    node.scale = {length(axes[0]), length(axes[1]), length(axes[2])};
    // Lengths lose the sign of a reflection, so it goes on x, which leaves `quat_cast` the pure
    // rotation it needs. Columns (-2, 0, 0), (0, 1, 0) and (0, 0, 1) give a scale of (-2, 1, 1)
    // and no turn.
    if (determinant(axes) < 0) node.scale.x = -node.scale.x;
    // A flattened axis has no direction left to divide out, so the node keeps the rotation it came
    // with.
    if (node.scale.x * node.scale.y * node.scale.z == 0) return;
    node.rotation = normalize(quat_cast(Mat3(axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z)));
}

void Place(const Node& given, ModelNode& node)
{
    if (given.matrix.empty()) {
        const Vec4 rotation = MirroredRotation(given.rotation);
        node.position = Mirrored(given.translation);
        node.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        node.scale = given.scale;
    } else {
        Require(given.matrix.size() == 16, "a node's matrix is not four by four");
        PlaceByMatrix(MirroredMatrix(given.matrix.data()), node);
    }
}

/// Lays the main scene out as a list in which parents come first.
class NodeWalk {
public:
    NodeWalk(const Document& document, DecodedModel& model)
        : places(document.nodes.size(), -1), _document(document), _model(model)
    {}

    NodePlaces places;

    void Visit(int index, int parent, const Mat4& parentToModel, int depth)
    {
        const Node& given = Entry(_document.nodes, index, "node");
        Require(places[index] < 0, "a node has two parents, or is its own ancestor");
        Require(depth < Limits::NodeDepth, "the nodes are nested too deeply");
        Require(_model.nodes.size() < Limits::Objects, "there are too many nodes");

        ModelNode node{.name = UniqueName(given.name, index), .parent = parent, .mesh = given.mesh, .skin = given.skin};
        Place(given, node);
        // Built from the parts that the node keeps, so the check is of what they give, even where
        // the file's matrix held a shear.
        const Mat4 toModel = parentToModel * Trs(node.position, node.rotation, node.scale);
        for (int column = 0; column < 4; ++column)
            Require(WithinReach(toModel[column]), "a node is too large or too far away");
        if (node.skin != -1) Entry(_document.skins, node.skin, "skin");
        // Counted anew for each node: a mesh of ten primitives under three nodes makes thirty.
        if (node.mesh != -1) _renderers += Entry(_model.meshes, node.mesh, "mesh").primitives.size();
        Require(_renderers <= Limits::Objects, "there are too many meshes");

        // Set before the children are visited. They need it as their parent's place, and a cycle
        // that leads back to this node is found by it.
        places[index] = static_cast<int>(_model.nodes.size());
        _model.nodes.push_back(std::move(node));
        for (const int child : given.children)
            Visit(child, places[index], toModel, depth + 1);
    }

private:
    /// Clips find their objects by name.
    std::string UniqueName(const std::string& given, int index)
    {
        std::string name = given.empty() || given.size() > MaxNameBytes ? "Node" : given;
        // A second "Wheel", at index 7, becomes "Wheel_7", and "Wheel_7_7" if that is taken too.
        // The name grows each time, so the loop ends.
        while (!_names.insert(name).second)
            name += "_" + std::to_string(index);
        return name;
    }

    const Document& _document;
    DecodedModel& _model;
    std::set<std::string> _names;
    std::size_t _renderers = 0;
};

ModelSkin DecodeSkin(Source& source, const SkinEntry& given, const NodePlaces& places)
{
    Require(!given.joints.empty() && given.joints.size() <= Skin::MaxJoints, "a skin has no joints, or too many");
    const Numbers matrices = ReadAccessor(source, given.inverseBindMatrices);
    // With no matrices at all, each joint gets the identity. Surplus matrices are ignored.
    Require(matrices.values.empty() || (matrices.width == 16 && matrices.Count() >= given.joints.size()),
            "a skin lacks matrices");

    ModelSkin skin;
    for (std::size_t i = 0; i < given.joints.size(); ++i) {
        skin.joints.push_back(Entry(places, given.joints[i], "node"));
        Require(skin.joints.back() >= 0, "a joint lies outside the scene");
        skin.inverseBind.push_back(matrices.values.empty() ? Mat4(1) : MirroredMatrix(&matrices.values[16 * i]));
    }
    return skin;
}

int JointsNeeded(const DecodedMesh& mesh)
{
    int needed = 0;
    for (const DecodedPrimitive& primitive : mesh.primitives)
        for (const auto& joints : primitive.data.joints)
            needed = std::max(needed, std::ranges::max(joints) + 1);
    return needed;
}

}  // namespace

NodePlaces DecodeNodes(const Source& source, DecodedModel& model)
{
    NodeWalk walk(source.document, model);
    for (const int root : Entry(source.document.scenes, source.document.scene, "scene").nodes)
        walk.Visit(root, -1, Mat4(1), 0);
    return walk.places;
}

void DecodeSkins(Source& source, const NodePlaces& places, DecodedModel& model)
{
    std::vector<int> jointsNeeded;
    std::ranges::transform(model.meshes, std::back_inserter(jointsNeeded), JointsNeeded);

    model.skins.resize(source.document.skins.size());
    for (const ModelNode& node : model.nodes) {
        // A skin that no node uses together with a mesh stays empty in the list.
        if (node.skin < 0 || node.mesh < 0) continue;
        ModelSkin& skin = model.skins[node.skin];
        // Empty means not yet decoded, since `DecodeSkin` refuses a skin without joints. Nodes
        // that share a skin thus have it decoded once.
        if (skin.joints.empty()) skin = DecodeSkin(source, source.document.skins[node.skin], places);
        Require(jointsNeeded[node.mesh] <= std::ssize(skin.joints), "a vertex follows a joint that its skin lacks");
    }
}

}  // namespace Quillmarsh::inline Engine::Gltf
