/*
 * Loads glTF models through GltfImport in a running engine and checks what comes out: the picture
 * a camera sees, mesh data, transcoded textures, animation clips and the number of live resources.
 * Load steps an import's routine to its end, and QuartersSeen then shows the result to a small
 * camera and reads the pixels back. The tests at the end compare LiveResources before and after,
 * and that count includes the spare textures PacedUpload holds for the next model. They therefore
 * call LetSparesGo wherever a count or a picture must not depend on what an earlier import left.
 */
#include "Engine/Gltf/GltfImport.h"

#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Gltf/PacedUpload.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

/// tests/Fuzz/seeds/write.mjs says what these are.
Path Sample(const std::string& name)
{
    return SourceFolder() / "tests/Fuzz/corpus" / (name + ".glb");
}

/// Which of red, green and blue are strong in a pixel.
std::string Strong(Image::Pixel pixel)
{
    std::string channels;
    // 128 itself does not count as strong. Letters come in the order r, g, b, so white gives "rgb"
    // and black an empty string; alpha plays no part.
    for (int i = 0; i < 3; ++i)
        if (pixel[i] > 128) channels += "rgb"[i];
    return channels;
}

class GltfImportTest : public EngineTest {
protected:
    // Waits for the end of the load, not for its success, so a caller must check Succeeded itself.
    // The ASSERT here leaves this function alone and not the test that called it.
    void Load(GltfImport& import, const Path& file)
    {
        Routine load = import.Load(file);
        ASSERT_TRUE(WaitUntil([&] { return load.Step(); }));
    }

    /// The square's quarters as they appear from its front, in reading order.
    std::vector<std::string> QuartersSeen(const GltfImport& import)
    {
        // The stage is given no light of its own, so the ambient colour has to show the square.
        Environment::Current().ambientEquator = Colors::White;
        SceneObject& stage = Scene::Create("Stage");
        import.InstantiateMainScene(stage);
        auto& camera = stage.AddChild("Camera").Add<Camera>();
        camera.Object().SetPose({-1, 2, 5}, Euler(0, 180, 0));
        camera.orthographicSize = 0.5f;
        camera.background = Colors::Black;
        camera.target = Texture::Create({.width = 32, .height = 32});
        camera.Render();
        // The stage stays in the scene for the rest of the test. Left active, it would stand
        // before the camera of the next sample.
        stage.SetActive(false);

        const Image seen = camera.target->ReadImage();
        // Row 27 is the upper one, as images count their rows from the bottom. Columns and rows 4
        // and 27 lie well inside the quarters, away from the seams in the middle of the 32 pixels,
        // where colours may blend.
        return {Strong(seen.At(4, 27)), Strong(seen.At(27, 27)), Strong(seen.At(4, 4)), Strong(seen.At(27, 4))};
    }
};

TEST_F(GltfImportTest, ShowsAnotherWritersModelTheRightWayRoundHoweverItIsStored)
{
    for (const char* name : {"interleaved", "separate", "sparse", "bare", "jpeg", "draco_edgebreaker",
                             "draco_sequential", "etc1s", "uastc", "transform", "transform_uastc", "skinned"}) {
        // Names the sample in the message of any failure below, including those inside Load.
        SCOPED_TRACE(name);
        GltfImport import;
        Load(import, Sample(name));
        ASSERT_TRUE(import.Succeeded()) << import.Reason();
        EXPECT_EQ(QuartersSeen(import), (std::vector<std::string>{"r", "g", "b", "rgb"}));

        // Given or worked out, the normal faces the front and the normal map's green runs up the picture.
        SceneObject& model = Scene::Create("Model");
        import.InstantiateMainScene(model);
        model.SetActive(false);
        const MeshData& mesh = model.GetInChildren<MeshRenderer>()->mesh->Data();
        EXPECT_TRUE(Near(mesh.normals[7], Forward, 0.01f));
        // The tangent's w is the sign of the bitangent. With the wrong sign the cross product
        // would point down, and bumps would be lit as hollows although the normal itself is right.
        EXPECT_TRUE(Near(cross(mesh.normals[7], Vec3(mesh.tangents[7])) * mesh.tangents[7].w, Up, 0.01f));
    }
}

TEST_F(GltfImportTest, TranscodesKtx2IntoEveryFormatThatAGpuMayOffer)
{
    for (const TextureFormat format :
         {TextureFormat::Rgba8, TextureFormat::Etc2, TextureFormat::Bc7, TextureFormat::Astc4x4}) {
        for (const char* name : {"etc1s", "uastc"}) {
            const Result<DecodedModel> model = DecodeModel(*Files::ReadBytes(Sample(name)), format);
            ASSERT_TRUE(model) << model.Reason();
            const DecodedTexture& texture = model->textures.at(0);
            // A full chain for 32 by 32 pixels has the sides 32, 16, 8, 4, 2 and 1.
            EXPECT_EQ(texture.levels.size(), 6u);
            // Uncompressed, 32 * 32 pixels of 4 bytes make 4096. The other formats store blocks of
            // 4 by 4 pixels in 16 bytes, so 8 * 8 blocks make 1024.
            EXPECT_EQ(texture.levels[0].size(), format == TextureFormat::Rgba8 ? 4096u : 1024u);
        }
    }
}

TEST_F(GltfImportTest, AClipFindsItsJointAmongNodesOfTheSameName)
{
    GltfImport import;
    Load(import, Sample("skinned"));
    SceneObject& model = Scene::Create("Model");
    import.InstantiateMainScene(model);

    ASSERT_EQ(import.Clips().size(), 1u);
    const AnimationClip& clip = import.Clips()[0];
    EXPECT_EQ(clip.name, "slide");
    // An exact comparison will do, since 1.5 has no rounding error in binary.
    EXPECT_EQ(clip.length, 1.5f);
    // Compares the objects themselves, because another node has the joint's name and comparing
    // names would not tell them apart.
    EXPECT_EQ(model.FindBelow(clip.tracks.at(0).target), model.GetInChildren<MeshRenderer>()->skin.joints.at(0).Get());
    EXPECT_TRUE(Near(clip.tracks[0].values.at(1), Vec4(-2, 0, 0, 0)));
}

TEST_F(GltfImportTest, LoadsByPlainPathAndSaysWhyWhenItCannot)
{
    // The name really contains "%20". Were the path treated as a URL, the first load would look
    // for "100 .glb" and fail, or the second would find this file and succeed.
    std::filesystem::copy_file(Sample("jpeg"), data / "100%20.glb");
    GltfImport percent, missing;
    Load(percent, data / "100%20.glb");
    Load(missing, data / "100 .glb");
    EXPECT_TRUE(percent.Succeeded());
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_NE(missing.Reason(), "");
}

TEST_F(GltfImportTest, ALargeModelArrivesOverSeveralFramesAndAStoppedLoadLeavesNothing)
{
    const ResourceCounts before = LiveResources;
    {
        GltfImport import;
        // Declared after the import it works on, so it is destroyed first when the scope ends.
        Routine load = import.Load(Folders::Packaged() / "finds/examine/shell_scallop_01.glb");
        // Stops at the first texture. If the routine had finished by then, the whole model would
        // have come in one step, which the next check rules out.
        ASSERT_TRUE(WaitUntil([&] { return load.Step() || import.GetTexture(0); }));
        EXPECT_FALSE(load.Done());
    }
    PacedUpload::LetSparesGo();  // what it made waits for the next model until then
    EXPECT_EQ(LiveResources.textures, before.textures);
    EXPECT_EQ(LiveResources.meshes, before.meshes);
}

TEST_F(GltfImportTest, ALargePictureGoesIntoATextureThatAModelWhichHasGoneLeftAndShowsAsInANewOne)
{
    const Path gone = Folders::Packaged() / "finds/examine/shell_scallop_01.glb";
    const Path next = Folders::Packaged() / "finds/examine/stone_basalt_01.glb";
    const int before = LiveResources.textures;
    {
        GltfImport import;
        Load(import, gone);
        ASSERT_GT(import.TextureCount(), 0);
    }
    // With the import gone, what is still alive beyond the count at the start is what was kept for
    // reuse.
    const int left = LiveResources.textures - before;
    EXPECT_GT(left, 0);

    GltfImport reusing;
    Load(reusing, next);
    // With 3 textures left and 3 needed the count stays at 3; without reuse it would be 6. Only a
    // model that needs more than were left may raise it.
    EXPECT_EQ(LiveResources.textures - before, std::max(left, reusing.TextureCount()));

    // Leaves the next import nothing to reuse, so its textures are new ones. Any trace of the
    // earlier model in a reused texture then shows as a difference in pixels.
    PacedUpload::LetSparesGo();
    GltfImport fresh;
    Load(fresh, next);
    ASSERT_EQ(reusing.TextureCount(), fresh.TextureCount());
    for (int i = 0; i < fresh.TextureCount(); ++i)
        EXPECT_EQ(reusing.GetTexture(i)->ReadImage().pixels, fresh.GetTexture(i)->ReadImage().pixels) << i;
}

TEST_F(GltfImportTest, PreparedSparesComeOneAFrameOnceTheLastLetGoHasSettledAndTheFirstModelTakesThem)
{
    const Path model = Folders::Packaged() / "finds/examine/shell_scallop_01.glb";
    Task<std::vector<TextureDesc>> reading = GltfImport::ReadTextureShapes(model);
    ASSERT_TRUE(WaitUntil([&] { return reading.Finished(); }));
    std::vector<TextureDesc> shapes = reading.Take().value_or(std::vector<TextureDesc>{});
    ASSERT_FALSE(shapes.empty());
    // Taken before the small shape is added, so it counts only the shapes that are expected to be
    // kept.
    const std::size_t large = shapes.size();
    shapes.push_back({.width = 64, .height = 64});  // quickly made, so never kept

    PacedUpload::LetSparesGo();
    const int before = LiveResources.textures;
    std::vector<int> madeAt;
    int frame = 0;
    // Calls Prepare once a frame until it reports that all is ready; the limit of 1000 turns a
    // wait without end into a failure. The body runs only after a false, so the call that makes
    // the last texture must still return false, or that texture would be missing from madeAt.
    for (; frame < 1000 && !PacedUpload::Prepare(shapes); ++frame, Step())
        if (LiveResources.textures - before > static_cast<int>(madeAt.size())) madeAt.push_back(frame);
    ASSERT_EQ(madeAt.size(), large);
    EXPECT_GT(madeAt.front(), 60);  // some seconds
    for (std::size_t i = 1; i < madeAt.size(); ++i)
        EXPECT_GT(madeAt[i], madeAt[i - 1]);
    EXPECT_EQ(LiveResources.textures - before, static_cast<int>(large));

    {
        GltfImport import;
        Load(import, model);
        // The count has not moved, so the model went into the prepared textures and none was made
        // beside them.
        EXPECT_EQ(LiveResources.textures - before, static_cast<int>(large));
        EXPECT_FALSE(PacedUpload::Prepare(shapes));  // they are in use, and a model has just gone up
    }
    PacedUpload::LetSparesGo();
    EXPECT_EQ(LiveResources.textures, before);
    // Letting go starts the wait anew, so this call makes nothing yet.
    EXPECT_FALSE(PacedUpload::Prepare(shapes));
    EXPECT_EQ(LiveResources.textures, before);
}

}  // namespace
}  // namespace Quillmarsh::Testing
