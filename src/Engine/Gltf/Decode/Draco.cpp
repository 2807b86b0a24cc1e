/*
 * Unpacks a Draco mesh once, on construction, and then hands out its indices and attributes as
 * `Numbers`. The claimed counts are checked and charged to the `Source` before the decoder runs.
 * Indices and attributes both go by Draco's points, so an index from `Indices` picks its entry in
 * what `Attribute` returns.
 */
#include "Engine/Gltf/Decode/Draco.h"

#include <draco/compression/decode.h>
#include <draco/compression/point_cloud/point_cloud_decoder.h>
#include <draco/core/varint_decoding.h>
#include <draco/metadata/metadata_decoder.h>

namespace Quillmarsh::inline Engine::Gltf {
namespace {

constexpr const char* Damaged = "a Draco mesh is damaged";
constexpr std::size_t DecoderBytesPerTriangle = 256;

/// The decoder makes room for as many triangles as the data claims, so the claim is looked at first.
void CheckClaimedSize(Source& source, draco::DecoderBuffer buffer)
{
    draco::DracoHeader header{};
    Require(draco::PointCloudDecoder::DecodeHeader(&buffer, &header).ok(), Damaged);
    Require(header.version_major == 2 && header.version_minor == 2,
            "a Draco mesh is not of the version that glTF uses");
    // Metadata, if there is any, lies between the header and the counts, so it is read only to get
    // past it.
    draco::GeometryMetadata skipped;
    if (header.flags & METADATA_FLAG_MASK)
        Require(draco::MetadataDecoder().DecodeGeometryMetadata(&buffer, &skipped), Damaged);

    std::uint32_t vertices = 0, triangles = 0;
    std::uint8_t traversal = 0;
    // The two encodings store the counts in opposite orders, and the second puts a byte for its
    // traversal before them. `&&` keeps the reads in sequence.
    const bool read =
        header.encoder_method == draco::MESH_SEQUENTIAL_ENCODING
            ? DecodeVarint(&triangles, &buffer) && DecodeVarint(&vertices, &buffer)
            : buffer.Decode(&traversal) && DecodeVarint(&vertices, &buffer) && DecodeVarint(&triangles, &buffer);
    Require(read && vertices <= Limits::Vertices && triangles <= Limits::Triangles, Damaged);
    source.Spend(std::max(triangles, vertices) * DecoderBytesPerTriangle);
}

}  // namespace

DracoMesh::DracoMesh(Source& source, int bufferView) : _source(source)
{
    const ByteView bytes = source.View(bufferView);
    source.Spend(bytes.size());
    draco::DecoderBuffer buffer;
    buffer.Init(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Passes a copy of the buffer, so the decoder below still starts at the first byte.
    CheckClaimedSize(source, buffer);
    auto decoded = draco::Decoder().DecodeMeshFromBuffer(&buffer);
    Require(decoded.ok(), Damaged);
    _mesh = std::move(decoded).value();
}

// Defined here because the header only declares `draco::Mesh`, which `unique_ptr` must see whole
// to delete.
DracoMesh::~DracoMesh() = default;

Numbers DracoMesh::Indices() const
{
    Numbers indices;
    for (draco::FaceIndex face(0); face < _mesh->num_faces(); ++face)
        for (const draco::PointIndex corner : _mesh->face(face))
            indices.values.push_back(corner.value());
    return indices;
}

Numbers DracoMesh::Attribute(int id, int accessor) const
{
    const draco::PointAttribute* attribute = _mesh->GetAttributeByUniqueId(id);
    Require(attribute && attribute->num_components() <= 4, "a Draco mesh lacks an attribute");
    // Points may share stored values through a map. A map shorter than the number of points would
    // be read past its end below.
    Require(attribute->is_mapping_identity() || attribute->indices_map_size() >= _mesh->num_points(), Damaged);

    Numbers numbers{attribute->num_components()};
    numbers.values.resize(std::size_t{_mesh->num_points()} * numbers.width);
    for (draco::PointIndex point(0); point < _mesh->num_points(); ++point) {
        const draco::AttributeValueIndex value = attribute->mapped_index(point);
        Require(value < attribute->size() &&
                    attribute->ConvertValue(value, &numbers.values[point.value() * numbers.width]),
                Damaged);
    }
    // The decoder has made fractions already of what its own data calls normalized.
    Accessor meaning = Entry(_source.document.accessors, accessor, "accessor");
    // Dividing twice would turn a byte of 255 into 1/255 instead of 1. `meaning` is a copy, so the
    // document keeps its own flag.
    meaning.normalized &= !attribute->normalized();
    Normalize(numbers, meaning);
    return numbers;
}

}  // namespace Quillmarsh::inline Engine::Gltf
