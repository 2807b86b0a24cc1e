#pragma once

// What the sea does to any shell, and the linings that shells have in common. Points are in millimetres.

#include "Kit/Piece.h"

namespace Quillmarsh::Forge {

/// Rubs the colour off down to the chalk beneath, in ragged patches where `exposure` nears 1.
void Scuff(Coat& coat, Vec3 p, float exposure, Vec3 chalk);
/// The pinholes of boring sponges, in colonies. `amount` is from 0 to 1.
void Bore(Coat& coat, Vec3 p, float amount);
/// Grains and silt, lodged where `shelter` nears 1.
void Silt(Coat& coat, Vec3 p, float shelter);

/// An empty barnacle: a ribbed cone with a hole in its top. `offset` is from its middle.
void Barnacle(Coat& coat, Vec2 offset, float radius);

/// A glaze like china, faintly clouded and scratched.
Coat Porcelain(Vec3 p, Vec3 color);
/// Mother of pearl, whose pinks and greens shift as `phase` does.
Coat Nacre(Vec3 p, Vec3 color, float phase);

}  // namespace Quillmarsh::Forge
