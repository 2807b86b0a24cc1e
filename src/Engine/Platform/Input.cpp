/*
 * Window events wait in a queue and become one frame's input state here. Feed only appends.
 * BeginFrame clears the last frame's edges, scroll and keystrokes, then applies events in order
 * until one presses or releases the pointer, and leaves the rest queued. The query functions read
 * the applied state, so what Feed adds stays unseen until the next BeginFrame.
 */
#include "Engine/Platform/Input.h"

#include "Engine/Core/PerRun.h"

#include <optional>
#include <vector>

namespace Quillmarsh::inline Engine::Input {
namespace {

using InputEvents::Phase;

struct State {
    std::vector<InputEvents::Any> queue;
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::optional<std::int64_t> pointerFinger;
    float scroll = 0;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    bool typing = false;
    Rect typingArea;

    // A repeated Down or Up changes only the position: `held` already matches the phase, so no
    // second edge is reported.
    void MovePointer(Phase phase, Vec2 to)
    {
        position = to;
        if (phase == Phase::Move || held == (phase == Phase::Down)) return;
        held = !held;
        (held ? pressed : released) = true;
    }

    void Apply(const InputEvents::Mouse& mouse)
    {
        // While a finger is the pointer, mouse events are dropped whole, position included.
        if (!pointerFinger) MovePointer(mouse.phase, mouse.position);
    }

    void Apply(const InputEvents::Finger& finger)
    {
        const auto touch = std::ranges::find(touches, finger.id, &Touch::id);
        if (touch == touches.end()) {
            if (finger.phase != Phase::Down) return;
            // Only a finger that lands alone, with the pointer up, becomes the pointer. If fingers
            // 1 and 2 are down and 1 lifts, 2 stays a plain touch.
            if (touches.empty() && !held) pointerFinger = finger.id;
            touches.push_back({finger.id, finger.position});
        } else if (finger.phase == Phase::Up) {
            touches.erase(touch);
        } else {
            touch->position = finger.position;
        }
        if (pointerFinger != finger.id) return;
        MovePointer(finger.phase, finger.position);
        if (finger.phase == Phase::Up) pointerFinger.reset();
    }

    void Apply(const InputEvents::Wheel& wheel) { scroll += wheel.notches * ScrollPerNotch; }
    void Apply(const InputEvents::Text& text) { keystrokes.emplace_back(text); }
    void Apply(const InputEvents::Composition& composition) { keystrokes.emplace_back(composition); }
    void Apply(const InputEvents::Key& key) { keystrokes.emplace_back(key); }
};

PerRun<State> s_state;

}  // namespace

Vec2 PointerPosition()
{
    return s_state->position;
}

bool PointerHeld()
{
    return s_state->held;
}

bool PointerPressed()
{
    return s_state->pressed;
}

bool PointerReleased()
{
    return s_state->released;
}

float Scroll()
{
    return s_state->scroll;
}

// The span looks into the state's own vector, which BeginFrame changes, so don't keep it across
// frames.
std::span<const Touch> Touches()
{
    return s_state->touches;
}

std::span<const Keystroke> Keystrokes()
{
    return s_state->keystrokes;
}

void SetTyping(bool typing)
{
    s_state->typing = typing;
}

bool Typing()
{
    return s_state->typing;
}

void SetTypingArea(Rect area)
{
    s_state->typingArea = area;
}

Rect TypingArea()
{
    return s_state->typingArea;
}

void Feed(InputEvents::Any event)
{
    s_state->queue.push_back(std::move(event));
}

bool Backlogged()
{
    // Down and Up in the queue count 2: one BeginFrame takes the Down, the next the Up.
    const auto pressOrRelease = [](const InputEvents::Any& event) {
        const auto* mouse = std::get_if<InputEvents::Mouse>(&event);
        const auto* finger = std::get_if<InputEvents::Finger>(&event);
        return (mouse && mouse->phase != Phase::Move) || (finger && finger->phase != Phase::Move);
    };
    return std::ranges::count_if(s_state->queue, pressOrRelease) > 1;
}

void BeginFrame()
{
    State& state = *s_state;
    state.pressed = state.released = false;
    state.scroll = 0;
    state.keystrokes.clear();

    // What follows a press or a release waits for the next frame, so each is seen, and where it happened.
    auto event = state.queue.begin();
    // Of Down, Move, Up, this frame applies Down and the next one Move and Up.
    for (; event != state.queue.end() && !state.pressed && !state.released; ++event)
        std::visit([&](const auto& one) { state.Apply(one); }, *event);
    state.queue.erase(state.queue.begin(), event);
}

}  // namespace Quillmarsh::inline Engine::Input
