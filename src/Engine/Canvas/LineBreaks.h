#pragma once

#include <string_view>
#include <vector>

namespace Quillmarsh::inline Engine {

/// Where a line may break, by the rules of every script, including those written without spaces: the result is
/// true at each character before which a line may begin. Spaces stay at the end of the line before.
std::vector<bool> LineBreaks(std::u32string_view characters);

}  // namespace Quillmarsh::inline Engine
