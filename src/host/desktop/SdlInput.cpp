/*
 * Turns SDL's event queue into InputEvents, handing out at most one for each Poll. Translate picks
 * a helper by event type, and the positions of mouse and fingers go through display_ into the
 * screen's own units. Minimising the window yields two events, of which the second waits in next_
 * until the following Poll.
 */
#include "host/desktop/SdlInput.h"

#include <SDL.h>

#include "host/desktop/SdlDisplay.h"

namespace {

using Kind = InputEvent::Kind;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Holding the back key must not close one view after another.
    if (!key || (key == Key::Back && event.repeat)) return std::nullopt;
    return InputEvent{.kind = Kind::KeyDown, .key = *key};
}

} // namespace

SdlInput::SdlInput(const SdlDisplay& display) : display_(display) {
    // With these two off, SDL makes no mouse events from touches or touches from the mouse, so one
    // tap is not reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::optional<InputEvent> SdlInput::Poll() {
    // The waiting event goes out before SDL is asked again, which keeps Pause right behind its
    // PointerLost. The exchange empties next_, so it is given once.
    if (next_) return std::exchange(next_, std::nullopt);
    // Events that translate to nothing are dropped here, so nullopt means that the queue is empty
    // and not that one event was ignored.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<InputEvent> translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent{Kind::MouseMove, display_.WindowToScreen(Vec2(event.motion.x, event.motion.y))};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event);
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Scroll, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return TranslateFinger(Kind::TouchDown, event);
        case SDL_FINGERMOTION: return TranslateFinger(Kind::TouchMove, event);
        case SDL_FINGERUP: return TranslateFinger(Kind::TouchUp, event);
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event);
        case SDL_APP_LOWMEMORY: return InputEvent{Kind::LowMemory};
        case SDL_QUIT: return InputEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlInput::TranslateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // Merely leaving the window loses nothing: SDL follows the mouse for as long as a button is held.
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::PointerLost};
        // The pointer is let go first and the pause follows with the next Poll.
        case SDL_WINDOWEVENT_MINIMIZED: next_ = {Kind::Pause}; return InputEvent{Kind::PointerLost};
        // Desktops differ in which of these they send when the window comes back.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // One return may send several of these, and regained focus sends Resume though its loss
        // sent no Pause, so the receiver must bear a Resume without a Pause before it.
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::Resume};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlInput::TranslateMouseButton(const SDL_Event& event) const {
    // The place in this array is the id given out: left 0, right 1, middle 2. SDL's own numbers
    // differ, with 3 for the right button. Other buttons are ignored.
    constexpr std::array Buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto button = std::ranges::find(Buttons, event.button.button);
    if (button == Buttons.end()) return std::nullopt;
    return InputEvent{.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                      .position = display_.WindowToScreen(Vec2(event.button.x, event.button.y)),
                      .id = static_cast<int>(button - Buttons.begin())};
}

InputEvent SdlInput::TranslateFinger(Kind kind, const SDL_Event& event) const {
    // SDL gives fingers as fractions of the window, so 0.5 in a window 800 wide is 400, the unit
    // that WindowToScreen takes.
    const Vec2 inWindow = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(display_.windowSize());
    // SDL's finger id has 64 bits; the mask keeps the low 31, so the id fits an int and is not
    // negative.
    return {.kind = kind,
            .position = display_.WindowToScreen(inWindow),
            .id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max())};
}
