#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddFinds(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
