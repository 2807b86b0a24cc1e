/*
 * Holds a fixed table of box layouts and finds them by id. Get and Next both go through After,
 * which falls back to the first layout, so they always return a valid one.
 */
#include "Demo/Collection/BoxLayouts.h"

#include <algorithm>

namespace Quillmarsh::Demo::BoxLayouts {
namespace {

// Column and row of the first cell, then the size in cells.
constexpr Cells R(int x, int y, int width, int height)
{
    return {x, y, width, height};
}

// The cells of each layout cover its grid once, without gaps or overlaps. Their order gives the
// compartment numbers under which finds are saved, so reordering them would move finds in a saved
// box.
constexpr Cells Nine[] = {R(0, 0, 1, 1), R(1, 0, 1, 1), R(2, 0, 1, 1), R(0, 1, 1, 1), R(1, 1, 1, 1),
                          R(2, 1, 1, 1), R(0, 2, 1, 1), R(1, 2, 1, 1), R(2, 2, 1, 1)};
constexpr Cells Large[] = {R(0, 0, 2, 2), R(2, 0, 1, 1), R(2, 1, 1, 1), R(0, 2, 1, 1), R(1, 2, 1, 1), R(2, 2, 1, 1)};
constexpr Cells Shelves[] = {R(0, 0, 3, 1), R(0, 1, 1, 1), R(1, 1, 2, 1), R(0, 2, 2, 1), R(2, 2, 1, 1)};
// Covers 3 + 2 + 2 + 1 + 1 + 4 + 1 + 1 + 1 = 16 cells, the whole 4x4 grid.
constexpr Cells Cabinet[] = {R(0, 0, 1, 3), R(1, 0, 2, 1), R(3, 0, 1, 2), R(1, 1, 1, 1), R(2, 1, 1, 1),
                             R(1, 2, 2, 2), R(3, 2, 1, 1), R(0, 3, 1, 1), R(3, 3, 1, 1)};

constexpr Layout Layouts[] = {
    {"nine", "Nine", 3, 3, Nine},
    {"large", "One large", 3, 3, Large},
    {"shelves", "Shelves", 3, 3, Shelves},
    {"cabinet", "Cabinet", 4, 4, Cabinet},
};

/// The layout `steps` after the one of that id, or the first when there is none.
const Layout& After(std::string_view id, std::size_t steps)
{
    // An unknown id gives index 4, past the end, and so the first layout. One step on from
    // "cabinet" at 3 also gives 4 and wraps round to "nine".
    const std::size_t index = std::ranges::find(Layouts, id, &Layout::id) - Layouts + steps;
    return Layouts[index < std::size(Layouts) ? index : 0];
}

}  // namespace

std::span<const Layout> All()
{
    return Layouts;
}

const Layout& Get(std::string_view id)
{
    return After(id, 0);
}

const Layout& Next(const Layout& layout)
{
    return After(layout.id, 1);
}

}  // namespace Quillmarsh::Demo::BoxLayouts
