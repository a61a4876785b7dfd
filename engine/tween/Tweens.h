#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <memory>

namespace eng {

class Component;
class Transform;
class World;

// Tweens on objects, made through the object's world. Each stops (killed, not completed)
// when its target is destroyed.
namespace tween {

using Vector3Tween = std::shared_ptr<ValueTween<Vector3>>;

Vector3Tween Move(Transform& t, Vector3 to, float duration);
Vector3Tween LocalMove(Transform& t, Vector3 to, float duration);
Vector3Tween Scale(Transform& t, Vector3 to, float duration);
// World rotation by Euler angles (degrees), each angle blended on its own.
Vector3Tween Rotate(Transform& t, Vector3 eulerTo, float duration);
Vector3Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration);
// Local rotation by the normalised blend of two rotations.
std::shared_ptr<ValueTween<Quaternion>> RotateQuaternion(Transform& t, Quaternion to, float duration);
// The colour's alpha of a sprite, widget, text or line.
std::shared_ptr<ValueTween<float>> Fade(Component& colored, float alpha, float duration);
std::shared_ptr<ValueTween<Color>> ToColor(Component& colored, Color to, float duration);
// A float from a to b, each value handed to onValue; it has no target to guard.
std::shared_ptr<ValueTween<float>> Value(World& world, float from, float to, float duration,
                                         std::function<void(float)> onValue);
// The same, owned by the component whose state onValue changes (see Tween::SetOwner).
std::shared_ptr<ValueTween<float>> Value(Component& owner, float from, float to, float duration,
                                         std::function<void(float)> onValue);
SequenceHandle NewSequence(World& world);
TweenManager& Manager(World& world);

// co_await tween::Done(t): goes on when the tween completes or is killed; t->Status() tells which.
inline WaitUntil Done(TweenHandle t) {
  return WaitUntil{[t = std::move(t)] { return !t || !t->IsActive(); }};
}

}  // namespace tween
}  // namespace eng
