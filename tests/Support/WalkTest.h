#pragma once

#include "Demo/Controls/DemoPlayer.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {

/// A walker and the finds on the endless beach, with nothing drawn around them. The walk has begun, but no frame
/// has run, so a test may still change the settings.
class WalkTest : public EngineTest {
protected:
    WalkTest();

    /// Runs frames until every find that is on its way has its model.
    void LoadFinds();
    /// Those that show.
    static std::vector<Demo::DemoFind*> Finds();
    /// Puts the walker `metres` south of a point, looking at it.
    void StandBefore(Vec3 point, float metres);
    /// Puts the walker at s, `inland` metres from the still-water line, looking along the shore.
    void StandAt(float s, float inland);
    /// Picks a find up, and waits until it is in the hand.
    void Hold(Demo::DemoFind& find);
    [[nodiscard]] bool WaitUntilIdle();

    Ref<Demo::DemoPlayer> walker;
    Ref<Demo::DemoFinds> finds;
    Ref<Demo::ShoreClient> shore;
};

}  // namespace Quillmarsh::Testing
