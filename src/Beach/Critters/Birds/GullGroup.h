#pragma once

#include "Beach/Critters/Birds/GullMind.h"

#include <vector>

namespace Quillmarsh::Beach {

/// How gulls gather at some hour. From dusk the groups are fewer but larger, and at night they roost.
struct GullActivity {
    float chance = 1;  ///< Times the chance of a group.
    float size = 1;    ///< Times its head count.
    bool roost = false;

    /// In fair weather.
    static GullActivity ByHour(float hour);
};

/// The gulls of one cell, which may be none. When one is flushed, the others follow.
struct GullGroup {
    Vec3 centre{0};
    std::vector<GullMind> gulls;

    static GullGroup Make(const BeachParams& b, const GullHabits& habits, int cell, GullActivity activity);

    void Step(const GullSurroundings& around);
};

}  // namespace Quillmarsh::Beach
