#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddSound(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
