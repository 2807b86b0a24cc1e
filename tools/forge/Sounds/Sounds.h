#pragma once

#include "Track.h"

namespace Quillmarsh::Forge {

/// One event as it was made, at its natural level among its like.
struct Take {
    Track track;
    std::string_view role;
    float pitchHz = 0;
};

// Each makes the take of that number, out of so many.
Take Wave(SeededRandom& random, int number, int count);
Take Rattle(SeededRandom& random, int number, int count);
Take Gull(SeededRandom& random, int number, int count);
Take Crowd(SeededRandom& random, int number, int count);

}  // namespace Quillmarsh::Forge
