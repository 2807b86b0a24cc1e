#include "Engine/Gltf/Decode/Draco.h"

#include <draco/compression/decode.h>

namespace Quillmarsh::inline Engine::Gltf {

DracoMesh::DracoMesh(Source& source, int bufferView) : _source(source)
{
    const ByteView bytes = source.View(bufferView);
    draco::DecoderBuffer buffer;
    buffer.Init(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto decoded = draco::Decoder().DecodeMeshFromBuffer(&buffer);
    Require(decoded.ok(), "a Draco mesh is damaged");
    _mesh = std::move(decoded).value();
}

DracoMesh::~DracoMesh() = default;

Numbers DracoMesh::Indices() const
{
    _source.Spend(std::size_t{3} * _mesh->num_faces() * sizeof(float));
    Numbers indices;
    for (draco::FaceIndex face(0); face < _mesh->num_faces(); ++face)
        for (const draco::PointIndex corner : _mesh->face(face))
            indices.values.push_back(corner.value());
    return indices;
}

Numbers DracoMesh::Attribute(int id, int accessor) const
{
    const draco::PointAttribute* attribute = _mesh->GetAttributeByUniqueId(id);
    Require(attribute, "a Draco mesh lacks an attribute");
    Numbers numbers{attribute->num_components()};
    numbers.values.resize(_mesh->num_points() * numbers.width);
    for (draco::PointIndex point(0); point < _mesh->num_points(); ++point)
        attribute->ConvertValue(attribute->mapped_index(point), &numbers.values[point.value() * numbers.width]);
    Normalize(numbers, Entry(_source.document.accessors, accessor, "accessor"));
    return numbers;
}

}  // namespace Quillmarsh::inline Engine::Gltf
