#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddSharedBeach(Shore /*shore*/) {}

}  // namespace Quillmarsh::Scenes
