// SDL's events as the engine's, and the engine's typing as SDL's.

#include "Engine/Core/Utf8.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <optional>

namespace Quillmarsh::inline Engine {
namespace {

using InputEvents::Phase;

// Finds the editing key for a key press, or none. A letter needs Control on either side, so a
// plain "a" yields nothing here and reaches the game as text; the other keys match whatever
// modifiers are held.
std::optional<EditKey> EditKeyOf(const SDL_Keysym& key)
{
    struct Binding {
        SDL_Keycode code;
        EditKey key;
        bool withControl = false;
    };
    constexpr Binding Bindings[] = {
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape},
        {SDLK_a, EditKey::SelectAll, true},   {SDLK_c, EditKey::Copy, true},   {SDLK_x, EditKey::Cut, true},
        {SDLK_v, EditKey::Paste, true},
    };
    for (const Binding& binding : Bindings)
        if (binding.code == key.sym && (!binding.withControl || (key.mod & KMOD_CTRL) != 0)) return binding.key;
    return std::nullopt;
}

}  // namespace

// From window points, counted from the top left, to screen pixels from the bottom left. In a
// window of 800 by 370 points with 1600 by 740 pixels, (200, 37) is the share (0.25, 0.1) and
// becomes (400, 666).
Vec2 Window::ToScreen(Vec2 windowPoint) const
{
    const Vec2 share = windowPoint / _sizeInPoints;
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

// The reverse of `ToScreen` for a rectangle. Since y turns over, its upper edge becomes the start:
// on that same window, a rectangle at y 100 and 40 high starts 600 pixels down, which is 300
// points.
Rect Window::ToWindow(Rect screenRect) const
{
    const Vec2 scale = _sizeInPoints / Screen::Size();
    const Vec2 topLeft(screenRect.x, Screen::Size().y - screenRect.Max().y);
    return Rect::Between(topLeft * scale, (topLeft + screenRect.Size()) * scale);
}

// Brings SDL's text input in line with `Input`, telling it only of changes, so that it can run on
// every `Poll`.
void Window::FollowTyping()
{
    const bool typing = Input::Typing();
    if (typing) {
        const Rect points = ToWindow(Input::TypingArea());
        // Rounded outwards, so the whole points still cover the text, and movement within a point
        // is no change.
        const Int2 min(FloorToInt<int>(points.x), FloorToInt<int>(points.y));
        const Int2 max(CeilToInt<int>(points.Max().x), CeilToInt<int>(points.Max().y));
        const Rect area = Rect::Between(Vec2(min), Vec2(max));
        // Set before text input starts, since some systems place the candidates only then.
        if (std::exchange(_typingArea, area) != area) {
            const SDL_Rect rect{min.x, min.y, max.x - min.x, max.y - min.y};
            SDL_SetTextInputRect(&rect);
        }
    } else {
        // Forgotten, so that the next typing sends its area even if it is the same one.
        _typingArea.reset();
    }
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::FeedInput(const SDL_Event& event)
{
    const auto finger = [&](Phase phase) {
        // A touchpad also reports fingers, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fingers as shares of the window, and `ToScreen` divides by the size in points,
        // hence the multiplication.
        const Vec2 position = ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * _sizeInPoints);
        Input::Feed(InputEvents::Finger{phase, position, event.tfinger.fingerId});
    };
    // The start is the cursor, or that of the part being converted; the method may not know it.
    const auto compose = [](const char* text, int start) {
        // A negative start means unknown and puts the cursor at the end; one past the end is
        // pulled back to it. For a text of length 3, both -1 and 7 become 3.
        const int length = static_cast<int>(Utf8::Length(text));
        Input::Feed(InputEvents::Composition{text, start < 0 ? length : std::min(start, length)});
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Feed(InputEvents::Mouse{phase, ToScreen(Vec2(event.button.x, event.button.y))});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(Phase::Down);
    case SDL_MOUSEBUTTONUP: return button(Phase::Up);
    case SDL_MOUSEMOTION:
        // Movement is fed whether or not a button is held.
        return Input::Feed(InputEvents::Mouse{Phase::Move, ToScreen(Vec2(event.motion.x, event.motion.y))});
    case SDL_MOUSEWHEEL: return Input::Feed(InputEvents::Wheel{event.wheel.preciseY});
    case SDL_FINGERDOWN: return finger(Phase::Down);
    case SDL_FINGERMOTION: return finger(Phase::Move);
    case SDL_FINGERUP: return finger(Phase::Up);
    case SDL_TEXTINPUT: return Input::Feed(InputEvents::Text{event.text.text});
    case SDL_TEXTEDITING: return compose(event.edit.text, event.edit.start);
    case SDL_TEXTEDITING_EXT:
        // Fed before the text is released, since `compose` reads it.
        compose(event.editExt.text, event.editExt.start);
        SDL_free(event.editExt.text);  // ours to free
        return;
    case SDL_KEYDOWN:
        // Repeats of a held key are not filtered out, so holding Backspace feeds it again and
        // again.
        if (const auto key = EditKeyOf(event.key.keysym))
            Input::Feed(InputEvents::Key{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0});
        return;
    default: return;
    }
}

}  // namespace Quillmarsh::inline Engine
