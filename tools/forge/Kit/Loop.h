#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Quillmarsh::Forge {

/// A smooth closed curve through some points, walked at an even pace.
class Loop {
public:
    Loop(std::initializer_list<Vec2> points);

    /// Both 0 and 1 give the first point.
    Vec2 At(float share) const;

private:
    std::vector<Vec2> _evenlySpaced;
};

}  // namespace Quillmarsh::Forge
