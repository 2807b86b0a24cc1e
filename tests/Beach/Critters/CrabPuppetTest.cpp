#include "Beach/Critters/Crabs/CrabPuppet.h"

#include "Engine/Render/Mesh.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Beach {
namespace {

using BurrowMarkTest = Testing::EngineTest;

TEST_F(BurrowMarkTest, IsMappedFromTheMiddleOfItsShaftOutToItsRim)
{
    const MeshPtr mesh = BurrowMark::MakeMesh();
    const MeshData& burrow = mesh->Data();
    ASSERT_EQ(burrow.positions.size(), 1u + 4 * 20);
    for (std::size_t i = 0; i < burrow.positions.size(); ++i) {
        // Ring k of 4 lies at a = k / 4, 0.575 a out along x and 0.5 a along z, and has u = a; the middle has u = 0.
        const Vec3 at = burrow.positions[i];
        EXPECT_NEAR(burrow.uv[i].x, length(Vec2(at.x / 0.575f, at.z / 0.5f)), 1e-5f) << i;
        EXPECT_EQ(burrow.uv[i].y, 0.5f) << i;
    }
}

}  // namespace
}  // namespace Quillmarsh::Beach
