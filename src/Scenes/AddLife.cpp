#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddLife(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
