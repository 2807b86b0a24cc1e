#pragma once

#include "Beach/Model/BeachParams.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Render/MeshData.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

#include <map>

namespace Quillmarsh::inline Engine {
class Camera;
}

namespace Quillmarsh::Beach {

class GroundTiles;

/// A run of the blocks that have fallen from a cliff, all of about a size.
struct FallenRun {
    int indexCount;
    float across;  ///< Metres across the largest block of the run, at most.
};

/// Draws the rock of the headlands along the shore: coarse from afar, in detail when near.
///
/// The static functions give the rock's shape. They are pure, so the walker, the finds and the threads that build
/// the meshes all agree on where the rock is.
class EndlessHeadlands : public Component {
public:
    struct Head {
        std::int32_t cell = 0;
        float c = 0;  ///< The centre's along-shore coordinate.
        float reach = 0;
        float halfLen = 0;
        float height = 0;  ///< Of the crest: 14 to 30 m.
        std::uint32_t seed = 0;
        Vec3 origin{0};  ///< The still-water point at the centre; the mesh is relative to it.
    };

    MaterialPtr material;
    Ref<GroundTiles> tiles;    ///< Gives the beach; without it the default one is used.
    float range = 4000;        ///< Metres along the shore, each way, within which headlands are kept.
    float nearDistance = 900;  ///< Metres along the shore within which one is detailed.

    static Head MakeHead(const BeachParams& b, std::int32_t cell, float c, float reach, float halfLen);
    /// Metres inland of the still-water line at which the rock begins.
    static float Foot(const Head& h, float s);
    /// The ground point `inland` metres behind the foot.
    static Vec2 BehindFoot(const BeachParams& b, const Head& h, float s, float inland);
    /// Above the ground at p, which lies `inland` metres behind the foot.
    static float RockHeight(const Head& h, float s, float inland, Vec2 p);
    /// Whether p lies behind a headland's foot, or less than `margin` metres before it.
    static bool InRock(const BeachParams& b, Vec2 p, float margin);
    /// A vertex's v is its height above the ground.
    static MeshData Build(const BeachParams& b, const Head& h, bool near);

    /// A run of the triangles that Build lays down.
    struct Run {
        int indexCount;
        bool seen;  ///< Whether any view can reach them; those that lie under the sand are not drawn.
    };
    /// The runs of a mesh's grid, in order, each a block of it that may be left out of a view.
    static std::vector<Run> GridRuns(const Head& h, bool near);

    /// A whole mesh: the grid, then the fallen rock in runs of blocks of a like size.
    struct Built {
        MeshData mesh;
        std::vector<FallenRun> fallen;
    };

private:
    /// A run of a mesh's triangles, so that only the stretch of cliff in view, or in the sun's way, is drawn.
    struct Section {
        int firstIndex;
        int indexCount;
        Bounds bounds;
        float across;  ///< Metres across its largest piece; it is left out of a view in which that is a speck.
    };

    struct Entry {
        Head head;
        MeshPtr mesh;
        std::vector<Section> sections;
        bool near = false;
        Task<Built> pending;
        bool pendingNear = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BeforeCamera(Camera& camera);
    void UpdateSet(Vec3 eye);
    static void Refine(Entry& entry, const BeachParams& b, bool wantNear);
    static void Upload(Entry& entry, Built built, bool near);

    std::map<std::int32_t, Entry> _entries;  ///< By cell.
    Connection _beforeCamera;
};

}  // namespace Quillmarsh::Beach
