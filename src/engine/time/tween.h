#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/ease.h"

namespace Engine {

class Node;

namespace Detail {
struct TweenState;
}

enum class TLoop { ERestart, EBackAndForth };

// Names a running animation; copies name the same one, and a default or finished one ignores every call.
//
// A tween reads its start value when it begins to play, never steps in the call that makes it, runs on hidden nodes,
// and ends silently, without callbacks, when its target is destroyed. The default easing is out-quad.
//
//     Tweens::Scale(GetNode(), 1, 0.3f).SetEase(TEase::EOutBack).OnComplete([this] { Close(); });
class Tween {
public:
    static constexpr int KForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : mState(std::move(state)) {}

    Tween SetEase(TEase ease) const;
    Tween SetDelay(float seconds) const;
    // Plays `count` times in all.
    Tween SetLoops(int count, TLoop kind = TLoop::ERestart) const;
    // Stays after its end, until it is killed or its target destroyed, so that it can be restarted.
    Tween KeepWhenDone() const;

    // `this` may be captured when it lives as long as the target; otherwise wrap the callback in WhileAlive.
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;

    // Not yet finished or killed; a paused one counts.
    bool IsActive() const;
    // Stops where it is, without callbacks.
    void Kill() const;
    // Jumps to the end, with callbacks.
    void Complete() const;
    Tween Pause() const;
    Tween Play() const;
    // Plays again from the start value that it first read.
    void Restart() const;

protected:
    friend class Sequence;

    std::weak_ptr<Detail::TweenState> mState;
};

// Tweens and callbacks on one time line. It ends silently when the target of any of its tweens is destroyed.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    // Starting together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

namespace Tweens {

// Runs when a tween begins to play, and gives the function that then takes each eased share of the way.
using Starter = std::function<std::function<void(float)>()>;

// What all the others are made of.
Tween Custom(const Object& target, float seconds, Starter start);

// An empty sequence that ends with its owner.
Sequence MakeSequence(const Object& owner);

// Any float, whole number, vector or colour, through a getter and a setter.
template <class Getter, class Setter, class Value = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(const Object& target, Getter get, Setter set, std::type_identity_t<Value> end, float seconds) {
    return Custom(target, seconds, [=]() -> std::function<void(float)> {
        return [set, end, start = Value(get())](float share) {
            if constexpr (std::is_integral_v<Value>) {
                set(static_cast<Value>(std::llround(start + (static_cast<double>(end) - start) * share)));
            } else if constexpr (std::is_same_v<Value, Color>) {
                set(Mix(start, end, share));
            } else {
                set(share == 1 ? end : start + (end - start) * share);
            }
        };
    });
}

// The same from a known value.
template <class Value, class Setter>
Tween Between(const Object& target, Value start, std::type_identity_t<Value> end, float seconds, Setter set) {
    return To(
        target, [start] { return start; }, std::move(set), end, seconds);
}

Tween Move(Node& node, Vec3 worldPosition, float seconds);
Tween MoveX(Node& node, float worldX, float seconds);
Tween MoveY(Node& node, float worldY, float seconds);
Tween MoveZ(Node& node, float worldZ, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween LocalMoveZ(Node& node, float z, float seconds);
Tween AnchoredMove(Node& node, Vec2 position, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
// Through the angles as they are written, so 0 to 360 is a whole turn.
Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
// Jolts the local position by up to `strength`, fading out, and ends where it began.
Tween Shake(Node& node, Vec3 strength, float seconds, int joltsPerSecond = 10);

// For anything with GetAlpha and SetAlpha: images, texts, groups.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return To(
        target, [&target] { return target.GetAlpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
        seconds);
}

template <class Target>
Tween Fill(Target& target, float amount, float seconds) {
    return To(
        target, [&target] { return target.GetFill(); }, [&target](float value) { target.SetFill(value); }, amount,
        seconds);
}

// Kills the tweens and sequences made for this target.
void KillAllOf(const Object& target);

// Called by the World once a frame.
void Advance(float seconds);

}  // namespace Tweens
}  // namespace Engine
