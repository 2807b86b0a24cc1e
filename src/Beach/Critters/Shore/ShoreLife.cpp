/*
 * Answers what the shore's animals and signs ask about their surroundings, from the references set
 * on the component. Missing references give noon or no value, except that `TheBeach` reads `tiles`
 * unchecked, so callers test it first.
 */
#include "Beach/Critters/Shore/ShoreLife.h"

#include "Beach/Ground/GroundTiles.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "LookDev/Look/LookDevProfileApplier.h"

namespace Quillmarsh::Beach {

float ShoreLife::Hour() const
{
    return applier && applier->useDayCycle ? applier->hour : 12;
}

std::optional<Vec3> ShoreLife::Eye() const
{
    // A set viewer wins over the main camera.
    if (viewer) return viewer->Position();
    if (const Camera* camera = Camera::Main()) return camera->Object().Position();
    return std::nullopt;
}

BeachParams ShoreLife::TheBeach() const
{
    return tiles->beach;
}

std::optional<LookDev::SwashClock> ShoreLife::Swash() const
{
    const LookDev::LookDevProfile* look = applier ? applier->Current() : nullptr;
    return look ? std::optional(LookDev::SwashClock::Of(*look, Time::Now())) : std::nullopt;
}

}  // namespace Quillmarsh::Beach
