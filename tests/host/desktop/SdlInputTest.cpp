/*
 * Pushes events into SDL's queue and checks what the input makes of them: positions turned into
 * screen pixels, buttons and repeats left out, and window changes turned into pauses.
 */
#include <SDL.h>

#include "host/desktop/SdlDisplay.h"
#include "host/desktop/SdlInput.h"

using Kind = InputEvent::Kind;
using testing::ElementsAre;

namespace {

class SdlInputTest : public testing::Test {
protected:
    // Empties the queue of whatever is waiting after the display was made, so that a test sees its
    // own events alone.
    SdlInputTest() { Take({}); }

    std::vector<InputEvent> Take(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        std::vector<InputEvent> taken;
        while (const std::optional<InputEvent> event = input.Poll()) taken.push_back(*event);
        return taken;
    }

    // Twice the screen's size, with a bar of 50 on each side.
    SdlDisplay display{{.screenSize = {100, 200}, .windowSize = Vec2i(300, 400), .isOffscreen = true}};
    // Built from display, so it has to be declared after it.
    SdlInput input{display};
};

auto Is(Kind kind, Vec2 position = {0, 0}, int id = 0, Key key = Key::Back) {
    return testing::FieldsAre(kind, position, id, key, "");
}

SDL_Event KeyDown(SDL_Keycode code, bool isRepeat) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = code}}};
}

SDL_Event Window(Uint8 event) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = event}};
}

} // namespace

// The window's y runs down and the screen's runs up. The mouse at 70, 100 gives (70 - 50) / 2 = 10
// and 200 - 100 / 2 = 150. The finger comes as fractions of the window: 0.5 of 300 is 150, which
// gives 50, and 0.75 of 400 is 300, which gives 50. The extra mouse button gives no event.
TEST_F(SdlInputTest, PointersArriveInScreenPixels) {
    EXPECT_THAT(
        Take({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 70, .y = 100}},
              {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_X1}},
              {.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5f, .y = 0.75f}}}),
        ElementsAre(Is(Kind::MouseDown, {10, 150}, 1), Is(Kind::TouchUp, {50, 50}, 7)));
}

// Escape arrives as Back, and its repeat is dropped, while a repeated Backspace comes through.
TEST_F(SdlInputTest, EveryKeyButBackRepeats) {
    EXPECT_THAT(
        Take({KeyDown(SDLK_ESCAPE, false), KeyDown(SDLK_ESCAPE, true), KeyDown(SDLK_BACKSPACE, true)}),
        ElementsAre(Is(Kind::KeyDown), Is(Kind::KeyDown, {0, 0}, 0, Key::Backspace)));
}

// One window event gives two input events. The pointer is let go first, so that no press is still
// held when the pause begins.
TEST_F(SdlInputTest, MinimisingLetsGoAndThenPauses) {
    EXPECT_THAT(Take({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre(Is(Kind::PointerLost), Is(Kind::Pause), Is(Kind::Resume)));
}
