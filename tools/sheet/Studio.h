#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Render/Camera.h"

namespace Quillmarsh::Sheet {

/// Photographs models as the game shows a find in the hand on a clear morning, before a plain background.
class Studio {
public:
    /// The pictures are as large as the application's screen.
    explicit Studio(Application& application);

    /// Pictures from `sides` directions, evenly spaced round the model, which is shaded by the type in its file's name.
    Result<std::vector<Image>> Photograph(const Path& file, int sides);

private:
    void Frame(SceneObject& model, float turn);

    Application& _application;
    Ref<Camera> _camera;
};

}  // namespace Quillmarsh::Sheet
