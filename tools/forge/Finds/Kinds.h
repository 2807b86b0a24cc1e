#pragma once

// The kinds of find. Each is a function from a copy to a piece, in millimetres, lying as it would on the sand: thinnest
// along y. A new kind is one more function here and a line in Main.cpp.

#include "Engine/Core/Random.h"
#include "Kit/Noise.h"
#include "Kit/Piece.h"
#include "Kit/Shaping.h"

namespace Quillmarsh::Forge {

/// Of the beach tier; refined, they make the examine tier's 40,000.
inline constexpr int CoarseTriangles = 2500;

/// Which of a kind's three copies is being made.
struct Copy {
    int number = 0;
    int seed = 0;  ///< Differs from kind to kind as well.

    template <class T>
    T Pick(T first, T second, T third) const
    {
        return number == 0 ? first : number == 1 ? second : third;
    }

    /// A place of this copy's own in the noise.
    Vec3 Shift() const { return Vec3(Chance(seed, 1), Chance(seed, 2), Chance(seed, 3)) * 200.0f; }
};

Piece Clam(Copy copy);
Piece Mussel(Copy copy);
Piece Oyster(Copy copy);
Piece Scallop(Copy copy);
Piece Whelk(Copy copy);
Piece Conch(Copy copy);
Piece Cowrie(Copy copy);

Piece Basalt(Copy copy);
Piece Granite(Copy copy);
Piece Quartz(Copy copy);
Piece Sandstone(Copy copy);
Piece Slate(Copy copy);

Piece SeaGlass(Copy copy, Vec3 color);

Piece Bark(Copy copy);
Piece Branch(Copy copy);
Piece Plank(Copy copy);
Piece Root(Copy copy);

Piece BrainCoral(Copy copy);
Piece BranchingCoral(Copy copy);
Piece SeaFan(Copy copy);
Piece TubeCoral(Copy copy);

}  // namespace Quillmarsh::Forge
