/*
 * Loads small models from the fuzz corpus and checks the look-dev materials they end up with, then
 * how such a material changes in and out of the hand. The first test reaches a material two ways,
 * by a generator inside the import and by a conversion after it, and expects the same values from
 * both. The second needs no model: it makes a material from a type name and reads back its
 * properties, queue and pass.
 */
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace LookDev;

class FindMaterials : public EngineTest {
protected:
    MaterialPtr MaterialOf(const std::string& sample, std::unique_ptr<IMaterialGenerator> generator)
    {
        GltfImport import(std::move(generator));
        Routine load = import.Load(SourceFolder() / "tests/Fuzz/corpus" / (sample + ".glb"));
        // The import advances one step per try, and WaitUntil runs an engine frame between the
        // tries.
        EXPECT_TRUE(WaitUntil([&] { return load.Step(); }));
        SceneObject& model = Scene::Create("Model");
        import.InstantiateMainScene(model);
        return model.GetInChildren<MeshRenderer>()->material;
    }
};

TEST_F(FindMaterials, AModelComesOutAlikeWhetherGeneratedOrConverted)
{
    // The uastc rows are the other two with the second coordinate turned over, v to 1 - v: 1 -
    // (2.5v - 1) = -2.5v + 2.
    const std::pair<std::string, Vec4> cases[] = {
        {"jpeg", {1, 1, 0, 0}},
        {"uastc", {1, -1, 0, 1}},
        {"transform", {5, 2.5f, -1, -1}},
        {"transform_uastc", {5, -2.5f, -1, 2}},
    };
    for (const auto& [sample, transform] : cases) {
        for (const MaterialPtr& material :
             {MaterialOf(sample, std::make_unique<FindMaterialGenerator>(nullptr, "coral")),
              LookDevObjectMaterials::Create(MaterialOf(sample, nullptr), "coral")}) {
            EXPECT_EQ(material->GetShader()->Name(), "Quillmarsh/LookDev/Object");
            EXPECT_TRUE(material->GetTexture("_BaseMap"));
            EXPECT_TRUE(Near(material->GetVector("_UVTransform"), transform)) << sample;
            EXPECT_EQ(material->GetFloat("_WetDarken"), 0.55f);
        }
    }
}

// Milky stone lets light in through its maps alone; its material is as opaque as any other stone's.
TEST_F(FindMaterials, OnlyGlassIsSeeThroughAndLessSoInTheHand)
{
    const struct {
        std::string type;
        bool held;
        float translucency, seeThrough, heldTranslucency;
        int queue;
    } cases[] = {
        {"seaglass", true, 0.7f, 0.35f, 0, 2450}, {"seaglass", false, 0.7f, 0.7f, 0, 2990},
        {"shell", true, 0, 0, 0.3f, 2000},        {"shell", false, 0, 0, 0, 2000},
        {"stone", true, 0, 0, 0, 2000},           {"pumice", true, 0, 0, 0, 2000},
    };
    for (const auto& [type, held, translucency, seeThrough, heldTranslucency, queue] : cases) {
        SCOPED_TRACE(type);
        const MaterialPtr material = LookDevObjectMaterials::Make(type);
        // Each row goes through the hand first. A row that is not held thus checks the way back,
        // and a held one that a second call changes nothing: seaglass stays at 0.35 and is not
        // halved again.
        LookDevObjectMaterials::SetHeld(*material, true, type, 0.8f);
        LookDevObjectMaterials::SetHeld(*material, held, type, 0.8f);
        EXPECT_EQ(material->GetFloat("_Translucency"), translucency);
        EXPECT_EQ(material->GetFloat("_SeeThrough"), seeThrough);
        EXPECT_EQ(material->GetFloat("_HeldTranslucency"), heldTranslucency);
        EXPECT_EQ(material->Queue(), queue);
        // Pass and blending go by see-through: a held shell has 0.3 of held translucency and still
        // expects neither.
        EXPECT_EQ(material->PassEnabled("SRPDefaultUnlit"), seeThrough > 0);
        EXPECT_EQ(material->GetFloat("_DstBlend"), seeThrough > 0 ? 10 : 0);
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
