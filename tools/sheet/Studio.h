#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Render/Camera.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Sheet {

/// Photographs models as the game shows a find in the hand on a morning of the given weather, before a plain
/// background.
class Studio {
public:
    /// The pictures are as large as the application's screen.
    /// `wet` is how wet the finds come into the hand, from 0 to 1.
    Studio(Application& application, LookDev::WeatherKind weather = LookDev::WeatherKind::Clear, float wet = 0);

    /// Pictures from `sides` directions, evenly spaced round the model, which is shaded by the type in its file's name.
    Result<std::vector<Image>> Photograph(const Path& file, int sides);
    /// An animal's looping clip from its front quarter, standing on a patch of sand: `frames` evenly spaced moments
    /// from the start, and a last one just before the loop comes round again, which should match the first. The
    /// framing is the same for all, so that the model moves within it. A clip that moves only some bones, as
    /// "stride" does the legs, is laid over the start of `under` as the game lays it over whatever is playing.
    Result<std::vector<Image>> Film(const Path& file, std::string_view clip, std::string_view under, int frames);

private:
    void Frame(SceneObject& model, float turn);

    Application& _application;
    Ref<Camera> _camera;
    float _wet = 0;
};

}  // namespace Quillmarsh::Sheet
