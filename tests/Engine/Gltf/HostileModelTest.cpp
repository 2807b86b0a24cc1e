/*
 * Spoils sound models in memory and checks that decoding them ends in a failure that names its
 * cause. Model takes a .glb from the corpus apart into its JSON and its binary data, a case
 * changes one or the other, and Decode puts a file together again for DecodeModel. Further tests
 * cover pictures named by URI, a file cut at each possible length, and the corpus as it stands. No
 * engine fixture is needed, as the decoding works on bytes alone.
 */
#include "Engine/Core/Json.h"
#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Gltf/Glb.h"
#include "Fuzz/GlbFile.h"
#include "Support/Helpers.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Quillmarsh::Testing {
namespace {

Path Corpus()
{
    return SourceFolder() / "tests/Fuzz/corpus";
}

/// A sound model, taken apart to be spoiled.
struct Model {
    Json json;
    // The model's own copy of the binary chunk, which Overwrite changes in place.
    Bytes data;

    explicit Model(const std::string& name)
    {
        const Bytes file = *Files::ReadBytes(Corpus() / (name + ".glb"));
        const Glb::Chunks chunks = *Glb::Split(file);
        json = *ParseJson(chunks.json);
        data.assign(chunks.data.begin(), chunks.data.end());
    }

    // This and the functions below return references into `json`, so assigning through them
    // changes the model.
    Json& Primitive() { return json["meshes"][0]["primitives"][0]; }
    Json& Positions() { return json["accessors"][Primitive()["attributes"]["POSITION"].get<int>()]; }
    // The user may be an accessor, an image or the Draco extension, as each names its view under
    // the same key.
    Json& ViewOf(const Json& user) { return json["bufferViews"][user["bufferView"].get<int>()]; }
    Json& Picture() { return json["images"][0]; }
    Json& Draco() { return Primitive()["extensions"]["KHR_draco_mesh_compression"]; }

    // Finds the place by adding the view's offset, the user's own offset and `offset`, where a
    // missing one counts as 0. With a view at 100 and an accessor at 12 in it, offset 4 writes
    // from data[116]. The bytes must fit into `data` from there, since `at` checks only the first.
    void Overwrite(const Json& user, std::size_t offset, const Bytes& bytes)
    {
        std::ranges::copy(bytes,
                          &data.at(ViewOf(user).value("byteOffset", 0u) + user.value("byteOffset", 0u) + offset));
    }

    // Only the stated length shrinks. The view still lies within the data, so the failure has to
    // come from the decoder that finds its stream cut short, and not from a bounds check.
    void Halve(const Json& user) { ViewOf(user)["byteLength"] = ViewOf(user)["byteLength"].get<int>() / 2; }

    Result<DecodedModel> Decode() const { return DecodeModel(GlbFile(json.dump(), data), TextureFormat::Rgba8); }
};

TEST(HostileModel, IsAFailedLoadWithItsReason)
{
    const struct {
        const char* sample;
        // A lambda without captures converts to this plain pointer, so a case can reach nothing
        // but the model it is handed.
        void (*spoil)(Model&);
        // A part of the message that only the intended check should give, so that a model refused
        // for another cause does not pass. The position bytes 0, 0, 0xc0, 0x7f, for instance, are
        // a little-endian float that is not a number, and must be reported as not finite.
        const char* reason;
    } cases[] = {
        {"separate", [](Model& m) { m.Primitive()["indices"] = 99; }, "accessor 99"},
        {"separate", [](Model& m) { m.Primitive()["material"] = -2; }, "material -2"},
        {"separate",
         [](Model& m) { m.Overwrite(m.json["accessors"][m.Primitive()["indices"].get<int>()], 0, {25, 0}); },
         "index is out of range"},
        {"separate", [](Model& m) { m.Overwrite(m.Positions(), 0, {0, 0, 0xc0, 0x7f}); }, "not finite"},
        {"separate", [](Model& m) { m.Positions()["count"] = 4294967295u; }, "runs past"},
        {"separate", [](Model& m) { m.Positions()["count"] = 24; }, "differ in length"},
        {"separate", [](Model& m) { m.Positions()["count"] = "many"; }, "wrong kind"},
        {"separate", [](Model& m) { m.ViewOf(m.Positions())["byteOffset"] = 4294967295u; }, "runs past"},
        {"separate", [](Model& m) { m.json["nodes"][0]["children"] = {1}; }, "own ancestor"},
        {"separate", [](Model& m) { m.json["nodes"][0]["scale"] = {1e30, 1, 1}; }, "too large"},
        {"separate", [](Model& m) { m.json["buffers"][0]["uri"] = "file:///dev/zero"; }, "outside the file"},
        {"separate", [](Model& m) { m.json["extensionsRequired"] = {"EXT_unheard_of"}; }, "not supported"},
        {"separate", [](Model& m) { m.Halve(m.Picture()); }, "picture does not read"},
        {"bare",
         [](Model& m) {  // a million vertices out of nothing, a thousand times over
             // An accessor without a view stands for zeros, so its count is not held back by the
             // size of the file.
             m.Positions().erase("bufferView");
             m.Positions()["count"] = 1000000;
             // These coordinates keep their old count, and the load could fail over differing
             // lengths before memory came into it.
             m.Primitive()["attributes"].erase("TEXCOORD_0");
             // One mesh has 12 MB of positions, at 12 bytes each; a thousand come to 12 GB. The
             // limit must therefore hold for the sum.
             m.json["meshes"] = Json(1000, Json(m.json["meshes"][0]));
         },
         "too much memory"},
        {"jpeg", [](Model& m) { m.Halve(m.Picture()); }, "picture does not read"},
        {"jpeg", [](Model& m) { m.Overwrite(m.Picture(), 163, {0x7f, 0xff, 0x7f, 0xff}); }, "too large"},
        {"skinned", [](Model& m) { m.json["skins"][0]["joints"] = Json(65, Json(0)); }, "too many"},
        {"separate", [](Model& m) { m.json["textures"] = Json(1025, Json(m.json["textures"][0])); }, "many textures"},
        {"separate", [](Model& m) { m.json["materials"] = Json(1025, Json(m.json["materials"][0])); },
         "many materials"},
        {"separate", [](Model& m) { m.json["meshes"][0]["primitives"] = Json(1025, Json(m.Primitive())); },
         "many meshes"},
        {"separate",
         [](Model& m) {  // few meshes, each shown many times
             // 2 primitives under 513 nodes are shown 1026 times. The file itself holds 2 meshes,
             // and its nodes are well below the 1025 that fail in the next case, so only the
             // product can be at fault.
             m.json["meshes"][0]["primitives"] = Json(2, Json(m.Primitive()));
             m.json["nodes"] = Json(513, Json{{"mesh", 0}});
             // The old list of roots is replaced so that each of the new nodes belongs to the
             // scene.
             m.json["scenes"][0]["nodes"] = Json::array();
             for (int i = 0; i < 513; ++i)
                 m.json["scenes"][0]["nodes"].push_back(i);
         },
         "many meshes"},
        {"separate",
         [](Model& m) {
             // The nodes are empty, which leaves their number as the only thing to object to.
             m.json["nodes"] = Json(1025, Json::object());
             m.json["scenes"][0]["nodes"] = Json::array();
             for (int i = 0; i < 1025; ++i)
                 m.json["scenes"][0]["nodes"].push_back(i);
         },
         "many nodes"},
        {"separate",
         [](Model& m) {  // a chain one deeper than a model may go
             m.json["nodes"] = Json(65, Json::object());
             // Node 0 holds node 1 and so on up to node 63, which holds node 64: 65 levels in all.
             for (int i = 0; i < 64; ++i)
                 m.json["nodes"][i]["children"] = {i + 1};
             // The one root; the others are reached through it.
             m.json["scenes"][0]["nodes"] = {0};
         },
         "nested too deeply"},
        {"draco_edgebreaker", [](Model& m) { m.Draco()["attributes"]["NORMAL"] = 9; }, "lacks an attribute"},
        {"draco_edgebreaker", [](Model& m) { m.Draco()["bufferView"] = 9; }, "buffer view 9"},
        {"draco_edgebreaker", [](Model& m) { m.Halve(m.Draco()); }, "Draco mesh is damaged"},
        {"draco_edgebreaker", [](Model& m) { m.Overwrite(m.Draco(), 13, {0xff, 0xff, 0xff, 0xff, 1}); }, "Draco"},
        {"etc1s", [](Model& m) { m.Halve(m.Picture()); }, "KTX2 picture is damaged"},
        {"uastc", [](Model& m) { m.Overwrite(m.Picture(), 20, {0, 0x20, 0, 0}); }, "too large"},
    };
    for (const auto& [sample, spoil, reason] : cases) {
        // Made afresh for each case, so that no damage carries over to the next.
        Model model(sample);
        spoil(model);
        EXPECT_THAT(model.Decode().Reason(), testing::HasSubstr(reason)) << sample;
    }
}

// Unlike a buffer outside the file, a picture outside it does not fail the load: the model
// decodes, and its texture has no levels. A data URI carries the picture within the file and is
// taken.
TEST(HostileModel, APictureIsTakenFromInsideTheFileOrNotAtAll)
{
    const std::pair<std::string, bool> cases[] = {
        {(SourceFolder() / "tests/Fuzz/seeds/quarters.png").string(), false},
        {"data:image/"
         "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5E"
         "rkJggg==",
         true},
    };
    for (const auto& [uri, taken] : cases) {
        Model model("separate");
        // Replaces the whole entry, so the picture's bufferView goes too and the URI is the only
        // source left.
        model.Picture() = {{"uri", uri}};
        const Result<DecodedModel> decoded = model.Decode();
        ASSERT_TRUE(decoded) << decoded.Reason();
        EXPECT_EQ(!decoded->textures.at(0).levels.empty(), taken) << uri;
    }
}

TEST(HostileModel, AFileCutOffAnywhereFails)
{
    const Bytes file = *Files::ReadBytes(Corpus() / "interleaved.glb");
    for (std::uint32_t size = 0; size < file.size(); ++size) {
        Bytes cut(file.begin(), file.begin() + size);
        // Bytes 8 to 11 of a GLB header hold the length of the file. Left as it was, it would give
        // each cut away at once, and the checks on the chunks would not be reached. A cut below 12
        // bytes has no complete field to write to.
        if (size >= 12) std::memcpy(&cut[8], &size, 4);  // the header owns up to the new length
        EXPECT_FALSE(DecodeModel(cut, TextureFormat::Rgba8)) << size;
    }
}

TEST(HostileModel, TheFuzzersCorpusDoesNoHarm)
{
    const std::vector<Path> corpus = Files::List(Corpus(), ".glb");
    // Without this, a wrong folder would give an empty list and a test that passes without
    // checking anything.
    ASSERT_FALSE(corpus.empty());
    for (const Path& file : corpus) {
        const Result<DecodedModel> model = DecodeModel(*Files::ReadBytes(file), TextureFormat::Etc2);
        // The file's name says what to expect: one that starts with "bad_" must fail and any other
        // must load, so a file added to the corpus is covered without a change here.
        EXPECT_EQ(static_cast<bool>(model), !file.stem().string().starts_with("bad_")) << file << model.Reason();
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
