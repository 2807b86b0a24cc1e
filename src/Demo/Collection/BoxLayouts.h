#pragma once

#include <span>
#include <string_view>

/// The ways in which the square inside of the box can be divided.
namespace Quillmarsh::Demo::BoxLayouts {

/// A compartment, in cells of its layout's grid: x counts columns from the left, y rows from the top.
struct Cells {
    int x, y, width, height;
};

/// Compartments that cover a grid without overlap.
struct Layout {
    std::string_view id;
    std::string_view name;  ///< As the player reads it.
    int columns;
    int rows;
    std::span<const Cells> compartments;
};

std::span<const Layout> All();
/// The first layout when there is none of that id.
const Layout& Get(std::string_view id);
/// The one after `layout`, round and round.
const Layout& Next(const Layout& layout);

}  // namespace Quillmarsh::Demo::BoxLayouts
