#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddInterface(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
