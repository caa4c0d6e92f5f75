#pragma once

#include <functional>

#include "host/animation/Channels.h"
#include "host/animation/Easing.h"
#include "host/core/Curve.h"
#include "host/core/Ref.h"

class SceneObject;
struct RunningTween;

enum class LoopKind { Restart, YoYo };

/// A handle to a value on its way somewhere, over seconds of game time.
///
///     Tween::Scale(object, Vec2(0), 0.5f).Delay(0.2f).Ease(Easing::InQuad).OnComplete(this, [this] { Land();
///     });
///
/// A tween runs by itself, from the value that it finds once its delay is over. It goes on while its target
/// is inactive, and ends without a word when the target is destroyed. Everything may be called on one that
/// has ended, and does nothing. Callbacks may kill, start or destroy anything; what they throw is logged.
class Tween {
public:
    static constexpr int Forever = -1;

    /// A tween that has ended.
    Tween() = default;

    /// Moves any number, vector or colour. `get` and `set` are called only while `target` lives.
    template <class Getter, class Setter, Gliding T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(Owner target, Getter get, Setter set, std::type_identity_t<T> end, float duration) {
        return Start(
            target, [get] { return ToChannels<T>(get()); },
            [set](const Channels& value) { set(FromChannels<T>(value)); }, ToChannels(end), duration);
    }

    // The object is the target of these.
    static Tween Move(Ref<SceneObject> object, Vec2 worldPosition, float duration);
    static Tween MoveLocal(Ref<SceneObject> object, Vec2 localPosition, float duration);

    /// For a UI rectangle, this is its anchored position.
    static Tween MoveOffset(Ref<SceneObject> object, Vec2 offset, float duration);
    static Tween Rotate(Ref<SceneObject> object, float localDegrees, float duration);
    static Tween Scale(Ref<SceneObject> object, Vec2 localScale, float duration);

    static void KillAll(Owner target);
    static void CompleteAll(Owner target);

    // The set-up, which belongs in the frame in which the tween is made.

    /// The end value is a distance from the start.
    Tween Relative() const;

    /// Adds each frame's share to the value as it then is, so that several tweens of one value sum up.
    Tween Additive() const;

    /// Once, before the first loop.
    Tween Delay(float seconds) const;

    /// Plays `count` times in all, or `Forever`. Out and back is a yo-yo of 2.
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;

    /// Linear unless set. A curve is read from time 0 to its last key, and the tween ends on that key's
    /// value.
    Tween Ease(Easing easing) const;
    Tween Ease(Curve curve) const;

    /// Lifts a moving position into one arc, `height` above the straight line at its middle.
    Tween Jump(float height) const;

    /// Swings about the start instead, by up to the end value and ever less, and comes to rest where it
    /// began. `vibrations` counts the swings to either side; `elasticity`, from 0 to 1, scales those to the
    /// far side.
    Tween Punch(int vibrations, float elasticity) const;

    // Neither is called once `owner` has gone.
    Tween OnUpdate(Owner owner, std::function<void()> callback) const;
    Tween OnComplete(Owner owner, std::function<void()> callback) const;

    void Pause() const;
    void Resume() const;

    /// Goes to the end now, with both callbacks. An endless tween goes to the end of one round.
    void Complete() const;

    /// Stops where it is, with no callback.
    void Kill() const;

    /// Completed or killed. A routine can `co_await` this.
    bool isDone() const;
    bool isPlaying() const;

private:
    explicit Tween(Ref<RunningTween> running) : running_(running) {}

    static Tween Start(Owner target, std::function<Channels()> get, std::function<void(const Channels&)> set,
                       Channels end, float duration);

    template <class Change>
    Tween With(Change change) const;

    Ref<RunningTween> running_;
};
