#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddLook(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
