#pragma once

#include "Demo/Finds/DemoFinds.h"
#include "Demo/Finds/GlintPoints.h"
#include "Demo/Finds/SparkleLight.h"
#include "Demo/Walker/DemoFlashlight.h"

namespace Quillmarsh::Demo {

/// Brief glints on the finds in view, and now and then on the sand: what makes a walker look twice at something
/// small among thousands of pebbles. They are drawn as one mesh of quads that the shader spreads out on screen.
class FindSparkles : public Component, public DaylightRules {
public:
    struct Spark {
        Vec3 at;
        float born;    ///< Game time.
        float life;    ///< Seconds.
        float size;    ///< Pixels, at its brightest.
        float turn;    ///< Radians.
        float bright;  ///< 0 to 1.
    };

    Ref<DemoFinds> finds;
    Ref<WalkerBody> player;
    Ref<DemoGround> ground;
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<DemoFlashlight> flashlight;  ///< The scene's when unset.
    ShaderPtr shader;                ///< Found by name when unset.

    float findRate = 0.35f;      ///< Glints per second from a piece of glass in full sun.
    float sandRate = 0.05f;      ///< The same from all the sand in view.
    float nearRange = 3.5f;      ///< A find within this many metres glints whatever it is made of,
    Vec2 nearEvery{2.5f, 4.5f};  ///< every so many seconds.
    Vec2 life{0.8f, 1.4f};
    Vec2 sizeOfScreen{0.035f, 0.055f};  ///< Shares of the screen's height.
    float maxDistance = 9;

    /// The live glints.
    int Count() const { return static_cast<int>(_sparks.size()); }
    /// How much the daylight of the last frame made things glint, 0 to 1.
    float LightFactor() const { return _daylight.strength; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Kindle(const Camera& camera);
    void KindleFind(const DemoFind& find, const Camera& camera);
    void KindleSand(const Camera& camera, float torch);
    bool NearGlintDue(const DemoFind& find);
    bool FarGlintDue(const DemoFind& find, float light) const;
    void AddSpark(Vec3 at, float brightness);
    void Draw(Camera& camera);

    SparkleLight _daylight{0};
    std::vector<Spark> _sparks;
    GlintPoints _points;
    std::map<Identity, float> _nextNearGlint;
    MeshPtr _mesh;
    MaterialPtr _material;
};

}  // namespace Quillmarsh::Demo
