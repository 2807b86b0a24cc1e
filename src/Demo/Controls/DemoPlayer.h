#pragma once

#include "Demo/Controls/TapLog.h"
#include "Demo/Finds/DemoFinds.h"

namespace Quillmarsh::Demo {

class DemoShelf;

/// The walker's controls. A tap walks or picks up, a drag looks around or turns what is held, and a pinch or the
/// wheel zooms; while the shelf is open, all of them go to it. Until the walk has begun, taps are only logged.
///
/// Each group of private functions below has a source file of its own, DemoPlayer<Group>.cpp.
class DemoPlayer : public WalkerBody {
public:
    static constexpr float LongPress = 0.6f;  ///< Seconds held still that make a long press.
    static constexpr float TapTime = 0.4f;    ///< A press held this long is no tap.

    Ref<DemoGround> ground;
    Ref<DemoFinds> finds;
    Ref<DemoShelf> shelf;  ///< The scene's when unset.

    float walkSpeed = 1.1f;       ///< Metres per second.
    float lookSensitivity = 110;  ///< Degrees for a drag across the whole screen.
    float pitchMin = -12;
    float pitchMax = 75;
    float minFov = 15;
    float reach = 3.5f;        ///< Metres within which a find is picked up where it lies.
    float nearFindTap = 0.8f;  ///< A tap on the sand this near to a find means "walk up to it",
    float stopShort = 1;       ///< and the stroll ends this far before it.

    /// With the screen point.
    Signal<Vec2> LongPressed;

    bool ShelfOpen() const;
    bool Walking() const { return _target.has_value(); }
    const TapLog& Taps() const { return _tapLog; }

    /// Puts the walker on the ground at that point, and ends any walk.
    void Place(Vec3 feet);
    void Place(Vec3 feet, float yaw, float pitch) override;
    void WalkTo(Vec3 point);
    void Face(float yaw);
    void Face(float yaw, float pitch);
    void Zoom(float fov);

private:
    /// The press that is being followed.
    struct Press {
        Vec2 downPos{0};
        Vec2 lastPos{0};
        float downTime = 0;
        bool overUI = false;
        bool dragging = false;
        bool longFired = false;
    };

    struct Pinch {
        float startDist = 0;  ///< Pixels between the fingers.
        float lastDist = 0;
        float startFov = 0;
    };

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPause() override;

    void SaveIfDue();
    void Save();

    // Input
    void HandleWheel();
    bool HandlePinch();
    void FollowPinch(float spread);
    void HandlePointer();
    void FollowPress(Press& press, Vec2 position);
    void EndPress(const Press& press, Vec2 position);
    void Drag(Vec2 delta);

    // Taps
    void Tap(Vec2 position);
    void TapBeach(Vec2 position);
    void TapFind(DemoFind& find, Vec2 position);
    bool TryPebble(const Ray& ray, Vec3 point);
    void OnPebblePicked(const std::optional<Beach::PebbleScatter::Picked>& picked, Vec3 point);
    void StrollTo(Vec3 point);
    float DistanceTo(Vec3 point) const;
    Vec3 ShortOf(Vec3 point, float metres) const;
    void LogTap(std::string_view outcome, std::string_view ui = "");
    void LogTapWithNearest(std::string_view outcome, Vec2 position);

    // Motion
    void Stop();
    void Walk();
    void StepTowardsTarget();
    void StandAt(Vec2 point);
    void Look();
    void TurnView(Vec2 delta);

    std::optional<Vec3> _target;
    Ref<DemoFind> _pending;  ///< To be picked up on arrival.
    float _bobPhase = 0;
    float _yawVel = 0;  ///< With the next, degrees per second of the view's glide after a drag.
    float _pitchVel = 0;
    float _fov = 0;

    std::optional<Press> _press;
    std::optional<Pinch> _pinch;
    bool _waitForRelease = false;       ///< The fingers of a pinch never make a tap.
    std::optional<float> _pickStarted;  ///< When the pebble pick began that has not been answered yet.
    TapLog _tapLog;

    Vec3 _saved{0};
    float _nextSave = 0;
};

}  // namespace Quillmarsh::Demo
