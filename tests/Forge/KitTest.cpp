/*
 * Builds small models in code, sends them through the GLB encoder and the engine's decoder, and
 * checks what comes out. One test compares a skinned, animated quad with its source. The others
 * bake a ball with a painted coat into a coarse and a fine model and read the texels back, so that
 * painting, baking, encoding and decoding are tested as one chain. Both tiers go through the same
 * checks, with the map size adapted where it matters.
 */
#include "Engine/Gltf/DecodedModel.h"
#include "Kit/Piece.h"
#include "Kit/Solid.h"
#include "Kit/TexelMap.h"
#include "Support/Helpers.h"

#include <gmock/gmock.h>

#include <set>

namespace Quillmarsh::Testing {
namespace {

using namespace Forge;

// Throws where a test would assert, because gtest's ASSERT macros need a function that returns
// void. The exception fails the calling test.
DecodedModel Imported(const Model& model)
{
    Result<DecodedModel> decoded = DecodeModel(EncodeGlb(model), TextureFormat::Rgba8);
    if (!decoded) throw std::runtime_error(decoded.Reason());
    return std::move(*decoded);
}

TEST(ForgeKit, ASkinnedModelComesOutOfTheImporterAsItWentIn)
{
    MeshData quad = MeshData::Quad();
    // One entry for each corner of the quad. Joint 1 is the knee in model.joints, and it has the
    // full weight.
    quad.joints.assign(4, {1, 0, 0, 0});
    quad.weights.assign(4, {1, 0, 0, 0});
    const Quat bend = Euler(20, 30, 40);

    Model model{.materials = {{.name = "plain"}}};
    const int hip = model.Add({.name = "hip", .position = {1, 2, 3}, .rotation = Euler(0, 90, 0)});
    const int knee = model.Add({.name = "knee", .parent = hip, .position = {0, 0, 1}});
    model.Add({.name = "skin", .parts = {{quad}}});
    model.joints = {hip, knee};
    model.clips = {
        {"kick", 1, {{"knee", AnimationClip::Property::Rotation, false, {1}, {{bend.x, bend.y, bend.z, bend.w}}}}}};

    const DecodedModel read = Imported(model);
    const MeshData& mesh = read.meshes.at(0).primitives.at(0).data;
    EXPECT_EQ(mesh.positions, quad.positions);
    EXPECT_EQ(mesh.uv, quad.uv);
    EXPECT_EQ(mesh.indices, quad.indices);
    // The hip stands at (1, 2, 3), and its quarter turn about y carries the knee's offset (0, 0,
    // 1) to (1, 0, 0). The knee is thus at (2, 2, 3), which its inverse bind matrix must take to
    // the origin.
    EXPECT_TRUE(Near(TransformPoint(read.skins.at(0).inverseBind.at(1), {2, 2, 3}), Vec3(0)));
    EXPECT_EQ(read.clips.at(0).tracks.at(0).target, "knee");
    EXPECT_TRUE(Near(read.clips.at(0).tracks.at(0).values.at(0), Vec4(bend.x, bend.y, bend.z, bend.w)));
}

// Relief that rises along x tips a ball's normals towards -x, in whichever chart they lie and however that is turned.
TEST(ForgeKit, BakedNormalMapsShowThePaintedSlopeInBothTiers)
{
    constexpr float Slope = 0.3f;
    const auto rising = [](const Spot& spot) { return Coat{.relief = Slope * spot.position.x}; };
    const Solid ball{Vec3(14), 1, [](Vec3 p) { return length(p) - 10; }};
    const BakedPiece baked = Bake({FormOfSolid(ball, 300), rising}, "ball", 512);

    for (const Model* model : {&baked.coarse, &baked.fine}) {
        const DecodedModel read = Imported(*model);
        const MeshData& mesh = read.meshes.at(0).primitives.at(0).data;
        const DecodedTexture& map = read.textures.back();
        // Lays the mesh out on a grid as large as the tier's own map, so that a texel's index here
        // also finds its four bytes in the map.
        const TexelMap texels(mesh, model == &baked.fine ? 512 : 512 / Refinement);

        int covered = 0, wrong = 0;
        for (int texel = 0; texel < texels.Count(); ++texel) {
            if (!texels.Covered(texel)) continue;
            const Vec3 normal = normalize(texels.At(texel).Blend(mesh.normals));
            const Vec4 tangent = texels.At(texel).Blend(mesh.tangents);
            const std::uint8_t* bytes = &map.levels.at(0).at(texel * 4);
            // Brings a byte from 0 to 255 back to the range -1 to 1.
            const Vec3 tilt = Vec3(bytes[0], bytes[1], bytes[2]) / 127.5f - 1.0f;
            // The columns are tangent, bitangent and normal. The tangent's w gives the bitangent
            // its sign, which differs where a chart is mirrored.
            const Vec3 shown = Mat3(Vec3(tangent), cross(normal, Vec3(tangent)) * tangent.w, normal) * tilt;
            ++covered;
            // Takes from the x axis the part that lies in the surface and tips the normal against
            // it by the slope. On top of the ball (0, 1, 0) becomes (-0.3, 1, 0), a tilt of about
            // 17 degrees, so a flat map would miss the 7 allowed there.
            wrong += AngleBetween(shown, normal - Slope * (Right - normal * normal.x)) > 7;
        }
        // Guards the next check, which means little if hardly any texel is covered.
        EXPECT_GT(covered, texels.Count() / 2);
        EXPECT_LT(wrong, covered / 50);
    }
}

// The find shader takes the roughness map's alpha for how much light the skin stops, so a piece that lets none in must
// keep it at 1 everywhere, and one that does must say so in both tiers.
TEST(ForgeKit, BakedRoughnessMapsCarryTheSkinsOpacityToLightInAlpha)
{
    const Solid ball{Vec3(14), 1, [](Vec3 p) { return length(p) - 10; }};
    const std::pair<float, int> cases[] = {{0, 255}, {0.4f, 153}};  // 255 times the share of the light that is stopped
    for (const auto& [translucency, alpha] : cases) {
        const auto milky = [=](const Spot&) { return Coat{.roughness = 0.3f, .translucency = translucency}; };
        const BakedPiece baked = Bake({FormOfSolid(ball, 300), milky}, "ball", 256);
        for (const Model* model : {&baked.coarse, &baked.fine}) {
            SCOPED_TRACE(model == &baked.fine ? "fine" : "coarse");
            const DecodedModel read = Imported(*model);
            const Bytes& texels = read.textures.at(1).levels.at(0);
            // Sets gather the distinct values, so a single stray texel is enough to fail the
            // comparison.
            std::set<int> alphas, roughnesses;
            for (std::size_t texel = 0; texel < texels.size(); texel += 4) {
                alphas.insert(texels[texel + 3]);
                roughnesses.insert(texels[texel + 1]);
            }
            EXPECT_EQ(alphas, std::set{alpha}) << translucency;
            // 0.3 of 255, give or take what a JPEG loses
            EXPECT_THAT(roughnesses, testing::Each(testing::AllOf(testing::Ge(75), testing::Le(78)))) << translucency;
        }
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
