#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddWalker(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
