#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::inline Engine {
class Camera;
}

namespace Quillmarsh::Demo {

class ShoreClient;

/// Records how the player's presses turn out and sends them to the shared beach in batches, so that the controls
/// can be tuned. Offline it holds the latest few and sends nothing.
class TapLog {
public:
    static constexpr std::size_t SendAt = 20;  ///< Taps that make a batch.
    static constexpr std::size_t Keep = 200;   ///< Taps held at most.
    static constexpr float SendAfter = 60;     ///< Seconds that a tap waits for a batch to fill.

    struct Tap {
        float t = 0;      ///< Seconds since the run began.
        std::string out;  ///< The outcome: "walk", "pick_up", "ui" and so on.
        int dur = 0;      ///< Milliseconds held.
        int move = 0;     ///< Pixels from press to release.
        float x = 0;      ///< With y, the release point as shares of the screen.
        float y = 0;
        int near = -1;         ///< Pixels to the nearest find on the screen, or -1.
        float nearM = 0;       ///< Metres from the walker to that find.
        std::string nearType;  ///< Its asset.
        std::string ui;        ///< The interface object under the press.
        QUILLMARSH_FIELDS(t, out, dur, move, x, y, near, nearM, nearType, ui)
    };

    struct Batch {
        std::string device;
        std::string screen;
        std::vector<Tap> taps;
        QUILLMARSH_FIELDS(device, screen, taps)
    };

    /// Opens the record of a press just released, in place of any still open. `held` is seconds, `moved` pixels.
    Tap& Begin(Vec2 position, float held, float moved);
    /// Closes the open record, if there is one. With a camera, it also notes the find nearest to `position`.
    void Became(std::string_view outcome, const Camera* camera, Vec2 position, Vec3 walker, std::string_view ui = "");
    /// Sends what has gathered, if a batch is due or `now` is set, and `shore` is there and ready.
    void Flush(ShoreClient* shore, bool now);

    /// The closed records not yet sent, oldest first.
    const std::vector<Tap>& Unsent() const { return _taps; }

private:
    std::vector<Tap> _taps;
    float _firstUnsent = 0;  ///< When the first tap since the last batch was closed.
    std::optional<Tap> _open;
};

}  // namespace Quillmarsh::Demo
