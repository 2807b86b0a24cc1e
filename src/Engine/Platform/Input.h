#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Math.h"

#include <span>
#include <string>
#include <variant>

namespace Quillmarsh::inline Engine {

/// The keys that edit a line of text. The game has no other use for a keyboard.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Cut, Paste };

/// What a window, or a script in its place, reports. Positions are pixels from the bottom left.
namespace InputEvents {

enum class Phase { Down, Move, Up };

struct Mouse {
    Phase phase;
    Vec2 position;
};

struct Finger {
    Phase phase;
    Vec2 position;
    std::int64_t id;
};

struct Wheel {
    float notches;  ///< Positive away from the player.
};

/// Text that the player has committed.
struct Text {
    std::string text;
};

/// The text that an input method is composing, which replaces what it sent before; empty when it is done or given up.
/// It is not yet typed: a `Text` follows with what the player commits.
struct Composition {
    std::string text;
    int cursor = 0;  ///< In characters from its start, 0 to its length.
};

struct Key {
    EditKey key;
    bool shift = false;
};

using Any = std::variant<Mouse, Finger, Wheel, Text, Composition, Key>;

}  // namespace InputEvents

/// This frame's input. The mouse's left button and the first finger down are one pointer.
namespace Input {

inline constexpr float ScrollPerNotch = 120;

struct Touch {
    std::int64_t id;
    Vec2 position;
};

using Keystroke = std::variant<InputEvents::Text, InputEvents::Composition, InputEvents::Key>;

Vec2 PointerPosition();
bool PointerHeld();
/// The pointer went down in this frame. It never goes down and up in the same one, however quick the tap.
bool PointerPressed();
bool PointerReleased();
float Scroll();
/// The fingers on the screen, in the order in which they came down.
std::span<const Touch> Touches();
/// What was typed since the last frame, in order.
std::span<const Keystroke> Keystrokes();

/// Tells the system whether a text field has the focus, which brings up its keyboard or input method.
void SetTyping(bool typing);
bool Typing();
/// Where on the screen the text is typed, in pixels from the bottom left, so that an input method's candidates stand
/// beside it. It may be set every frame; the system hears only of a change.
void SetTypingArea(Rect area);
Rect TypingArea();

/// For the host: queues an event for the next frame.
void Feed(InputEvents::Any event);
/// For the host: whether more presses and releases are queued than one frame can show.
bool Backlogged();
/// For the host: turns the queued events into this frame's state.
void BeginFrame();

}  // namespace Input
}  // namespace Quillmarsh::inline Engine
