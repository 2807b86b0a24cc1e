#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Quillmarsh::Forge {

/// Winding ridges and valleys of one width over the square from -1 to 1, grown as Turing's patterns grow: each place
/// follows its near neighbours and opposes its far ones.
class Maze {
public:
    /// About `ridges` of them lie across the square.
    Maze(float ridges, int seed);

    /// About 1 on a ridge and -1 in a valley.
    float At(Vec2 place) const;
    /// The direction in which the ridges run.
    Vec2 Along(Vec2 place) const;

private:
    int _side;
    std::vector<float> _heights;
};

}  // namespace Quillmarsh::Forge
