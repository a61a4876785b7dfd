/*
 * Builds ready-made tweens for transforms, coloured components and plain floats, and hands them to
 * the world's tween manager. The object helpers pair a getter, read once when the tween begins,
 * with a setter called on each step. They also set a guard, which ends the tween when its object
 * goes, and a target, by which KillByTarget finds it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/ColorTarget.h"

namespace eng::tween {
namespace {

// Holds a Ref, not the plain reference, so it can still be asked after the target is gone. It
// already reads false while the object is being destroyed.
template <typename T>
std::function<bool()> Alive(T& target) {
  return [r = Ref<T>(&target)] { return r && !r->gameObject().IsDestroying(); };
}

// The getter and setter use the Ref without a null test. They rely on the guard set below, which
// GotoTime checks before it calls Begin and Apply.
template <typename V, typename G, typename S>
std::shared_ptr<ValueTween<V>> On(Transform& t, V to, float duration, G get, S set) {
  auto tw = Manager(t.gameObject().world()).To<V>(
      [r = Ref<Transform>(&t), get] { return get(*r); }, [r = Ref<Transform>(&t), set](const V& v) { set(*r, v); },
      to, duration);
  tw->SetGuard(Alive(t));
  tw->SetTarget(t);
  return tw;
}

ColorTarget* Colored(Component& c) { return ComponentCast<ColorTarget>(&c); }

}  // namespace

TweenManager& Manager(World& world) { return world.systems().tweens(); }

// Writes the world position on each step, so a moving parent does not carry the object off its
// path.
Vector3Tween Move(Transform& t, Vector3 to, float duration) {
  return On<Vector3>(t, to, duration, [](Transform& x) { return x.position(); },
                     [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}

Vector3Tween LocalMove(Transform& t, Vector3 to, float duration) {
  return On<Vector3>(t, to, duration, [](Transform& x) { return x.localPosition(); },
                     [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}

Vector3Tween Scale(Transform& t, Vector3 to, float duration) {
  return On<Vector3>(t, to, duration, [](Transform& x) { return x.localScale(); },
                     [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}

// Angles blend as plain numbers: from 350 to 10 the halfway point is 180, not 0.
Vector3Tween Rotate(Transform& t, Vector3 eulerTo, float duration) {
  return On<Vector3>(t, eulerTo, duration, [](Transform& x) { return x.eulerAngles(); },
                     [](Transform& x, const Vector3& v) { x.SetEulerAngles(v); });
}

Vector3Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
  return On<Vector3>(t, eulerTo, duration, [](Transform& x) { return x.localEulerAngles(); },
                     [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); });
}

std::shared_ptr<ValueTween<Quaternion>> RotateQuaternion(Transform& t, Quaternion to, float duration) {
  return On<Quaternion>(t, to, duration, [](Transform& x) { return x.localRotation(); },
                        [](Transform& x, const Quaternion& v) { x.SetLocalRotation(v); });
}

// The colour interface is looked up on each call. A component without one reads as white and
// ignores the writes, while the tween still runs its time and callbacks.
std::shared_ptr<ValueTween<Color>> ToColor(Component& c, Color to, float duration) {
  Ref<Component> r(&c);
  auto tw = Manager(c.world()).To<Color>(
      [r] { ColorTarget* t = r ? Colored(*r) : nullptr; return t ? t->GetColor() : Color::White(); },
      [r](const Color& v) {
        if (ColorTarget* t = r ? Colored(*r) : nullptr) t->SetColor(v);
      },
      to, duration);
  tw->SetGuard(Alive(c));
  tw->SetTarget(c);
  return tw;
}

std::shared_ptr<ValueTween<float>> Fade(Component& c, float alpha, float duration) {
  Ref<Component> r(&c);
  auto tw = Manager(c.world()).To<float>(
      [r] { ColorTarget* t = r ? Colored(*r) : nullptr; return t ? t->GetColor().a : 1.0f; },
      [r](const float& a) {
        if (ColorTarget* t = r ? Colored(*r) : nullptr) {
          // Reads the colour afresh and changes just the alpha, so red, green and blue set by
          // other code during the fade are kept. A ToColor running on the same component writes
          // alpha as well, so the later write of the two shows.
          Color col = t->GetColor();
          col.a = a;
          t->SetColor(col);
        }
      },
      alpha, duration);
  tw->SetGuard(Alive(c));
  tw->SetTarget(c);
  return tw;
}

std::shared_ptr<ValueTween<float>> Value(World& world, float from, float to, float duration,
                                         std::function<void(float)> onValue) {
  return Manager(world).Value(from, to, duration, std::move(onValue));
}

std::shared_ptr<ValueTween<float>> Value(Component& owner, float from, float to, float duration,
                                         std::function<void(float)> onValue) {
  auto tw = Value(owner.world(), from, to, duration, std::move(onValue));
  // Once the owner goes, the tween ends without running OnKill. It keeps running while the owner
  // is merely disabled, since pauseWithOwner stays false.
  tw->SetOwner(owner);
  return tw;
}

SequenceHandle NewSequence(World& world) { return Manager(world).NewSequence(); }

}  // namespace eng::tween
