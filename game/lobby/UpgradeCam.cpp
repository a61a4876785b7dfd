/*
 * Moves the camera from wherever it stands to a fixed pose, blending position and rotation. Start
 * puts it on the original pose, and each View method hands its target to MoveTo, which replaces
 * any move still running. Completion sets playState to End and then calls the finish callback.
 */
#include "game/lobby/UpgradeCam.h"

#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Ref<UpgradeCam> UpgradeCam::ins;

namespace {

// The linear blend of two rotations, kept on the shorter arc and normalised.
eng::Quaternion Blend(const eng::Quaternion& a, eng::Quaternion b, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would take the long way round.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  eng::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  // A linear blend is shorter than 1: halfway between rotations 90 degrees apart its length is
  // about 0.92.
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (n <= 0) return b;
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace

void UpgradeCam::Start() {
  if (!tnOriginal) return;
  transform().SetPosition(tnOriginal->position());
  transform().SetLocalRotation(tnOriginal->localRotation());
  transform().SetLocalScale(tnOriginal->localScale());
}

void UpgradeCam::ViewCenter(std::function<void()> finish) { MoveTo(tnOriginal, std::move(finish), false); }
void UpgradeCam::ViewLegend(std::function<void()> finish) { MoveTo(tnLegend, std::move(finish), true); }
void UpgradeCam::ViewLegendNear() { MoveTo(tnLegendNear, {}, true); }

void UpgradeCam::MoveTo(const eng::Ref<eng::Transform>& pose, std::function<void()> finish, bool play) {
  if (!pose) return;
  v3StartPos = transform().position();
  qtrStartRot = transform().localRotation();
  tnTarget = pose;
  onFinish = std::move(finish);
  // Two live tweens would both write the camera's pose.
  if (twn && twn->IsActive()) twn->Kill(false);
  if (play) playState = PlayState::Play;
  eng::Ref<UpgradeCam> self = this;
  twn = eng::tween::Value(*this, 0, 1, kMoveSeconds, [self](float v) {
    if (!self || !self->tnTarget) return;
    const float t = std::clamp(v, 0.0f, 1.0f);
    // The target's position is read at each step, so a pose that moves is still reached.
    self->transform().SetPosition(self->v3StartPos + (self->tnTarget->position() - self->v3StartPos) * t);
    self->transform().SetLocalRotation(Blend(self->qtrStartRot, self->tnTarget->localRotation(), t));
  });
  twn->OnComplete([self] {
    if (!self) return;
    self->playState = PlayState::End;
    // Called through a copy, as the callback may start another move that replaces onFinish.
    if (auto done = self->onFinish) done();
  });
}

}  // namespace game
