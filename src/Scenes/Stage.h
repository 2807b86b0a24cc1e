#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::Scenes {

/// Which of the two shores a scene shows.
enum class Shore { Endless, Cove };

// The steps that the scenes are put together from, in the order in which they are taken. Each makes its objects
// and wires them to what earlier steps have made, which it finds with `Scene::First`.

/// The sun, the sky, the look and what drives it through the day and the weather.
void AddLook(Shore shore);

/// The ground, the sea and the breakers.
void AddGround(Shore shore);

/// The pebbles and the headlands.
void AddStones(Shore shore);

/// The walker with the camera.
void AddWalker(Shore shore);

/// The walker's prints, where the ground has tiles to take them.
void AddFootprints();

/// The finds, their sparkles and the torch.
void AddFinds(Shore shore);

/// Lets the sun's arc, which `AddLook` has made, watch the walker and the finds.
void WireSunArc();

/// The connection, with what others leave in the sand.
void AddSharedBeach(Shore shore);

/// The animals and their traces.
void AddLife(Shore shore);

/// The soundscape and the ambience.
void AddSound(Shore shore);

/// The screens, the shelf and the box.
void AddInterface(Shore shore);

// For the benches.

/// In place of `AddLook`: the sun, the sky and one look, which no clock and no weather changes.
void AddStillLook();
/// What lies in the cove before a viewer who stands at `feet`: stones, finds and glowing creatures.
void AddStillLife(Vec3 feet);
/// "Bench", which runs them, and "LookDev_T1", "Prototype_Pebbles" and "Prototype_Endless", in which they measure.
void DefineBenchScenes();

}  // namespace Quillmarsh::Scenes
