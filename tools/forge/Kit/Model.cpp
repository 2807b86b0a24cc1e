/*
 * Nodes name their parents by index, and `NodeToModel` multiplies the local transforms from the
 * root down to the node.
 */
#include "Kit/Model.h"

namespace Quillmarsh::Forge {

int Model::Add(Node node)
{
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

Mat4 Model::NodeToModel(int node) const
{
    if (node < 0) return Mat4(1);
    const Node& it = nodes[node];
    return NodeToModel(it.parent) * Trs(it.position, it.rotation, it.scale);
}

}  // namespace Quillmarsh::Forge
