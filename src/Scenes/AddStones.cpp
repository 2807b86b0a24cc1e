#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddStones(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
