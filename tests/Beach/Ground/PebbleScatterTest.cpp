/*
 * Checks that picking a pebble agrees with what is on the screen, on a staged cove and on the
 * endless beach's baked tiles. With nothing but pebbles before a green background, a captured
 * picture tells whether a pixel shows one, and the pick for the same pixel has to give the same
 * answer. Picks are answered later through a callback, so tests start one and then wait for it,
 * and a new pick can be refused while another is pending. Other tests cover late answers and
 * pebbles that are taken or excluded.
 */
#include "Beach/Ground/PebbleScatter.h"

#include "Beach/Model/BeachFunction.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Render/Material.h"
#include "Scenes/Stage.h"
#include "Support/EngineTest.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Beach;
using Picked = PebbleScatter::Picked;

/// A camera looking down on shingle, with nothing but the pebbles before a green background.
class Pebbles : public EngineTest {
protected:
    Pebbles()
    {
        Scene::Assemble([] { Scenes::AddStones(Scenes::Shore::Cove); });
        scatter = Scene::First<PebbleScatter>();
        scatter->beach = BeachParams::Default();
        scatter->radius = 3;
        // With any tolerance a pick could find a pebble beside the pixel, and the comparison with
        // the picture would fail.
        scatter->pickTolerance = 0;
        // Sea points towards the water, so this is 3 m up the beach from the water line.
        const Vec2 spot = BeachFunction::WaterlinePoint(scatter->beach, -300, false) - 3.0f * BeachFunction::Sea;
        ground = AtHeight(spot, BeachFunction::Height(scatter->beach, spot));
        camera.background = Color{0, 1, 0};
        camera.fieldOfView = 30;
        // The camera hangs 1 m above the ground and 0.5 m back, and looks straight at that spot.
        camera.Object().SetPose(ground + Up - 0.5f * Forward, LookRotation(0.5f * Forward - Up));
    }

    // Returns whether the pick was accepted. The ray is cut with a level plane at the ground's
    // height, which needs a ray that is not level; this camera looks steeply down. The old answer
    // is cleared first so that it cannot pass for the new one.
    bool StartPick(Vec2 pixel)
    {
        const Ray ray = camera.ScreenRay(pixel);
        answer.reset();
        return scatter->Pick(ray, ray.At((ground.y - ray.origin.y) / ray.direction.y),
                             [this](auto picked) { answer = picked; });
    }

    std::optional<Picked> PickAt(Vec2 pixel)
    {
        EXPECT_TRUE(StartPick(pixel));
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        // No answer in time and an answer of no pebble both come back as empty; the expectation
        // above tells them apart by failing on the first.
        return answer.value_or(std::nullopt);
    }

    // Tries pixels along one row through the middle, and throws if none hits, as no test can go on
    // without a pebble.
    Picked AnyPebble()
    {
        for (int x = 100; x < 220; x += 4)
            if (const auto picked = PickAt({x, 90})) return *picked;
        throw std::runtime_error("no pebble in view");
    }

    static bool Covered(const Image& picture, Vec2 pixel)
    {
        // Channel 1 is green: the background has it at full, so a low value means that something
        // stands before it.
        return picture.At(ToInt(pixel.x), ToInt(pixel.y))[1] < 128;
    }
    bool Drawn(const Picked& pebble) { return Covered(app->Capture(), camera.WorldToScreen(pebble.centre)); }

    PebbleScatter* scatter = nullptr;
    // Members are initialised before the constructor's body runs, so the camera already exists
    // when the body places it.
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    Vec3 ground{0};
    // The outer optional is empty until the callback has run; the inner one is empty if the pick
    // found no pebble.
    std::optional<std::optional<Picked>> answer;
};

TEST_F(Pebbles, APickFindsAPebbleWhereOneIsDrawnAndNoneBetweenThem)
{
    const Image picture = app->Capture();
    std::array<int, 2> tried{};
    for (int i = 0; i < 80; ++i) {
        // The factors scatter the pixels over the picture in the same way on each run. For i = 8,
        // x is 20 + 296 % 280 = 36 and y is 20 + 424 % 140 = 24.
        const Vec2 pixel(20 + i * 37 % 280, 20 + i * 53 % 140);
        const bool covered = Covered(picture, pixel);
        const auto likeTheMiddle = [&](Vec2 step) { return Covered(picture, pixel + 5.0f * step) == covered; };
        // Pixels near a pebble's edge are left out, since there the picture and the pick may
        // differ by rounding.
        if (!std::ranges::all_of(std::array<Vec2, 4>{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}}, likeTheMiddle)) continue;

        const std::optional<Picked> picked = PickAt(pixel);
        EXPECT_EQ(picked.has_value(), covered) << pixel.x << ", " << pixel.y;
        // The middle may be off the ground by at most half the pebble's height, so the pebble
        // touches the sand.
        if (picked)
            EXPECT_NEAR(picked->centre.y, BeachFunction::Height(scatter->beach, Flat(picked->centre)),
                        picked->halfSize.y);
        ++tried[covered];
    }
    // Without this the test could pass having tried just pebbles or just gaps.
    EXPECT_GE(std::min(tried[0], tried[1]), 3);
    EXPECT_GT(scatter->VisibleCount(), 10);
}

TEST_F(Pebbles, ALateAnswerIsStillRightAndHoldsOffOtherPicksForASecond)
{
    const Picked pebble = AnyPebble();
    GpuBuffer::DelayReadBacks(90);
    ASSERT_TRUE(StartPick(camera.WorldToScreen(pebble.centre)));
    // After 30 steps the first pick still blocks others; after 70 a new one is accepted although
    // the first has not been answered.
    Step(30);
    EXPECT_FALSE(scatter->Pick({}, ground, [](auto) {}));

    camera.Object().SetPosition(ground + 50.0f * Forward);
    Step(40);
    EXPECT_TRUE(scatter->Pick({}, ground, [](auto) {}));
    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    // The camera has moved 50 m since the question, so the answer must belong to the view in which
    // it was asked.
    EXPECT_TRUE(*answer && (*answer)->cell == pebble.cell);
    EXPECT_FALSE(scatter->Pick({}, ground, [](auto) {})) << "the second pick is still busy";
}

TEST_F(Pebbles, ATakenOrExcludedPebbleIsGoneUntilItIsGivenBack)
{
    const Picked pebble = AnyPebble();
    PebbleScatter::Take(pebble.cell);
    const auto instead = PickAt(camera.WorldToScreen(pebble.centre));
    // Another pebble may lie beneath the taken one, so the pick may find something, but not the
    // same cell.
    EXPECT_TRUE(!instead || instead->cell != pebble.cell);
    PebbleScatter::PutBack(pebble.cell);
    EXPECT_TRUE(Drawn(pebble));

    SceneObject& find = Scene::Create("Find");
    // The exclusion is tied to the object: once that is destroyed and a step has passed, the
    // pebble is back.
    PebbleScatter::Exclude(find, pebble.centre, 0.1f);
    EXPECT_FALSE(Drawn(pebble));
    find.Destroy();
    Step();
    EXPECT_TRUE(Drawn(pebble));
}

/// Shingle all over the endless beach's baked tiles, seen along the shore out past the scatter's reach, with nothing
/// else before a green background.
class EndlessPebbles : public GroundTest {
protected:
    EndlessPebbles()
    {
        scatter = &Scene::Create("Pebbles").Add<PebbleScatter>();
        scatter->scatter = Shader::Find("Hidden/Quillmarsh/Beach/PebbleScatter");
        scatter->material = Material::Load("Pebble");
        scatter->meshes = PebbleMeshSet::Make();
        scatter->tiles = tiles;
        scatter->beach = tiles->beach;
        scatter->radius = 4;
        // Asks for full cover, so that bare sand in the picture does not come from the beach's own
        // pattern of shingle.
        scatter->leastCover = 1;
        scatter->pickTolerance = 0;

        const Vec2 feet = Shore(40, 3);
        BakeAt(feet);
        camera->background = Color{0, 1, 0};
        camera->fieldOfView = 30;
        const Vec3 along = AtHeight(BeachFunction::Along, 0);
        camera->Object().SetPose(AtHeight(feet, Height(feet) + 0.7f), LookRotation(along - 0.3f * Up));
    }

    float Height(Vec2 p) const { return BeachFunction::Height(tiles->beach, p); }

    /// Where a ray first meets the ground, to a centimetre; none within 30 m.
    std::optional<Vec3> GroundHit(const Ray& ray) const
    {
        // Walks along the ray in steps of 1 cm, so a miss costs about 3000 evaluations of the
        // height.
        for (float t = 0; t < 30; t += 0.01f)
            if (const Vec3 p = ray.At(t); p.y <= Height(Flat(p))) return p;
        return std::nullopt;
    }

    PebbleScatter* scatter = nullptr;
};

TEST_F(EndlessPebbles, APickFindsOnlyWhatIsDrawnAlsoWhereThePebblesSinkAway)
{
    Step();
    const Image picture = app->Capture();
    const auto covered = [&](Vec2 pixel) { return picture.At(ToInt(pixel.x), ToInt(pixel.y))[1] < 128; };
    std::array<int, 2> tried{};
    int beyondReach = 0;
    for (int i = 0; i < 150; ++i) {
        const Vec2 pixel(20 + i * 37 % 280, 10 + i * 53 % 160);
        const Ray ray = camera->ScreenRay(pixel);
        const std::optional<Vec3> hit = GroundHit(ray);
        const bool drawn = covered(pixel);
        const auto likeTheMiddle = [&](Vec2 step) { return covered(pixel + step) == drawn; };
        // Pixels that look above the ground have no hit and are skipped, as are those at an edge.
        // From this low view the far pebbles are small, so the neighbours are one pixel away.
        if (!hit || !std::ranges::all_of(std::array<Vec2, 4>{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}}, likeTheMiddle))
            continue;

        // The callback writes to this local by reference, so the wait has to finish before the
        // loop goes round.
        std::optional<std::optional<Picked>> answer;
        ASSERT_TRUE(scatter->Pick(ray, *hit, [&](auto picked) { answer = picked; }));
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        const std::optional<Picked>& picked = *answer;
        EXPECT_EQ(picked.has_value(), drawn) << pixel.x << ", " << pixel.y;
        if (picked) EXPECT_NEAR(picked->centre.y, Height(Flat(picked->centre)), 1.2f * picked->halfSize.y);
        ++tried[drawn];
        // Counts the picks farther away on the level than the scatter's radius, where pebbles sink
        // into the sand; at least five are needed for the test to say anything about them.
        beyondReach += length(Flat(*hit - camera->Object().Position())) > scatter->radius ? 1 : 0;
    }
    EXPECT_GE(std::min(tried[0], tried[1]), 5);
    EXPECT_GE(beyondReach, 5);
}

}  // namespace
}  // namespace Quillmarsh::Testing
