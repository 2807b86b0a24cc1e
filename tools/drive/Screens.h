#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::Drive {

/// Every text that the interface shows, from the bottom to the top; a letter-spaced one as one string.
std::vector<std::string> VisibleTexts();
/// How many characters of those texts are drawn as the missing glyph, since no font has them.
int MissingGlyphs();

/// The middle of the topmost object of that name that takes input, or failing that of the topmost whose parent has
/// that name: "Tile Noon" is pressed on its picture. "Friend ABC-123/Remove" names a parent and its child.
std::optional<Vec2> PointOfTarget(std::string_view name);

}  // namespace Quillmarsh::Drive
