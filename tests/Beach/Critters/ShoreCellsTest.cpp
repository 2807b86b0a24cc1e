/*
 * Moves a window of cells along the shore and checks which cells are made and which are released
 * at each stop.
 */
#include "Beach/Critters/Shore/ShoreCells.h"

#include <gmock/gmock.h>

namespace Quillmarsh::Beach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ShoreCells, MakesEachCellOnceAndKeepsAMarginBehind)
{
    ShoreCells<int> cells;
    std::vector<int> made;
    std::vector<int> released;
    const auto standAt = [&](float s) {
        made.clear();
        released.clear();
        const CellWindow window = CellWindow::Around(s, 12, 10);
        // Both lists are cleared at each stop, so they show that move alone.
        cells.DropOutside(window, [&](int key) { released.push_back(key); });
        for (int key = window.first; key <= window.last; ++key)
            cells.Hold(key, [&] { return made.emplace_back(key); });
    };

    standAt(0);
    EXPECT_THAT(made, ElementsAre(-2, -1, 0, 1));
    // At 9 the window runs from floor(-0.3) = -1 to floor(2.1) = 2. Cell -2 is one outside and is
    // kept, so going back to 0 makes nothing new.
    standAt(9);
    EXPECT_THAT(made, ElementsAre(2));
    EXPECT_THAT(released, IsEmpty());
    standAt(0);
    EXPECT_THAT(made, IsEmpty());
    standAt(13);
    EXPECT_THAT(released, ElementsAre(-2));
    // A place far beyond the range of the keys must still give a window, here of a single cell.
    standAt(3e38f);
    EXPECT_THAT(released, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(cells.Count(), 1u);
}

}  // namespace
}  // namespace Quillmarsh::Beach
