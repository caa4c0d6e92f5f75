/*
 * Feeds the game a stream of random inputs. `Monkey::Play` makes one `Hands` and has it act once
 * per input; each act rolls for a kind of input, then draws its details from the same generator.
 * Taps and drags are checked with `Quits` first, and one that would hit the quitting button is
 * dropped but still counts. The order of the draws is part of what makes a seed repeatable, so
 * changing it changes every run.
 */
#include "playtest/Monkey.h"

#include <chrono>

#include "gameplay/board/GameCamera.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/Random.h"
#include "host/graphics/Screen.h"
#include "host/scene/SceneObject.h"
#include "playtest/Board.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "shell/views/QuitAppView.h"

namespace {

/// The most that the clock jumps, either way.
constexpr double ClockJumpSeconds = 3 * 60 * 60;

/// Whether a tap there would quit the game.
bool Quits(Vec2 point) {
    const Ref<SceneObject> button = Sight::ButtonAt(point);
    for (const SceneObject* object = button.get(); object; object = object->parent()) {
        if (object->GetComponent<QuitAppView>()) return button->name() == "Continue";
    }
    return false;
}

/// Where the monkey's inputs come from.
class Hands {
public:
    // Draws from the game's generator once, for a seed. After that the game's own draws and the
    // monkey's do not disturb each other.
    explicit Hands(Playtest& playtest) : playtest_(playtest), random_(Random::Get().NextBits()) {}

    void Act() {
        // Of a hundred rolls, 35 tap anywhere, 20 tap a button, 25 drag, 5 go back, 5 visit the
        // background, 4 move the clock and 6 just wait. Each limit is the sum of the shares up to
        // it.
        const int roll = random_.RangeInt(0, 100);
        if (roll < 35) return TapAnywhere();
        if (roll < 55) return TapAButton();
        if (roll < 80) return Drag();
        if (roll < 85) return playtest_.PressBack();
        if (roll < 90) return TripToTheBackground();
        if (roll < 94) return JumpTheClock();
        playtest_.RunFor(random_.RangeFloat(0.1f, 2));
    }

private:
    Vec2 AnyPoint() {
        const Rect screen = Screen::rect();
        return screen.At({random_.Value(), random_.Value()});
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        if (!Quits(point)) playtest_.Tap(point);
    }

    void TapAButton() {
        const std::vector<std::string> buttons = Sight::Buttons();
        // A frame runs even so, which lets a screen without buttons move on.
        if (buttons.empty()) return playtest_.RunFrame();
        const std::string& name = buttons[random_.RangeInt(0, static_cast<int>(buttons.size()))];
        // Several objects may share a name, and the point may be on another than the one drawn. So
        // the point is checked, not the name.
        const Vec2 point = Sight::TapPointOf(name);
        if (!Quits(point)) playtest_.Tap(point);
    }

    /// Half of them pick up a piece of the palette, when there is one; the finger may end anywhere, even off
    /// the screen.
    void Drag() {
        Vec2 from = AnyPoint();
        if (const Ref<GameManager> gameManager = Board::Find(); gameManager && random_.Value() < 0.5f) {
            if (const Ref<Piece> piece =
                    Board::PieceAt(*gameManager, random_.RangeInt(0, PiecePalette::Size)))
                from = gameManager->gameCamera->WorldToScreenPosition(piece->center());
        }
        const Vec2 to = random_.Value() < 0.05f ? Vec2(-50, -50) : AnyPoint();
        // Checked before the press, so that a dropped drag leaves no finger down.
        if (Quits(from) || Quits(to)) return;
        playtest_.Press(from);
        const int frames = random_.RangeInt(1, 12);
        // With 4 frames the finger is moved to 1/4, 2/4, 3/4 and all of the way, so it is already
        // at `to` when it is lifted. Press and release add a frame each, six in all.
        for (int frame = 1; frame <= frames; ++frame)
            playtest_.MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        playtest_.Release(to);
    }

    void TripToTheBackground() {
        playtest_.Pause();
        playtest_.RunFor(random_.RangeFloat(0, 1));
        playtest_.Resume();
    }

    void JumpTheClock() {
        ScriptedClock& clock = playtest_.platform().scriptedClock();
        // A draw of 0.5 moves the clock an hour and a half forward, and -0.5 as far back.
        const std::chrono::duration<double> jump(random_.RangeFloat(-1, 1) * ClockJumpSeconds);
        clock.SetNow(clock.NowUtc() + std::chrono::round<UtcTime::duration>(jump));
        playtest_.RunFrame();
    }

    Playtest& playtest_;
    RandomGenerator random_;
};

} // namespace

// An exception from the playtest, such as the one for a game that has quit, ends the run early and
// goes on to the caller.
void Monkey::Play(Playtest& playtest, int inputs) {
    Hands hands(playtest);
    for (int input = 0; input < inputs; ++input) hands.Act();
}
