#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddGround(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
