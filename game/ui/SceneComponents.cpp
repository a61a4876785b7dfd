/*
 * Independent scene behaviours, most of them a few lines around one engine call. Some act once and
 * remove themselves, such as PCamMove and LV0_RQChanger; some work each frame, such as PSpin,
 * PRotateTarget and FallowWorld; others create or destroy objects on a timer. They share no state,
 * so each can be changed alone.
 */
#include "game/ui/SceneComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/UiCam.h"
#include "game/ui/Util.h"

#include <cmath>

namespace game {

// Makes room on screens taller than the base shape. With a base ratio of 1.6 and a screen ratio of
// 2.0, rate is 0.4 and 0.4 * 5 / 1.6 is 1.25, so the position drops to -1.25 and the size grows to
// 6.25. Wider or equal screens keep position 0 and size 5.
void PCamMove::Apply() {
  const auto& app = world().app();
  screenX = float(app.screenWidth);
  screenY = float(app.screenHeight);
  rateBase = baseY / baseX;
  rateScreen = screenY / screenX;
  rate = rateScreen - rateBase;
  if (rate > 0) {
    transform().SetLocalPosition({0, -rate * 5 / 1.6f, 0});
    if (cam) cam->orthographicSize = rate * 5 / 1.6f + 5;
  } else {
    transform().SetLocalPosition({0, 0, 0});
    if (cam) cam->orthographicSize = 5;
  }
}

void PCamMove::LateUpdate() {
  if (when && !when()) return;
  Apply();
  // Removes only this component, so the fit is applied once and the camera's object stays.
  world().Destroy(this);
}

void PDepthFallow::Awake() {
  if (myPanel && parentPanel) myPanel->depth = parentPanel->depth + 1;
}

void PRotateTarget::RotateStart() {
  // A repeated start during a drag must not reset posStart, or the movement since the last frame
  // would be lost.
  if (enabled()) return;
  SetEnabled(true);
  posStart = world().input().mousePosition();
}

void PRotateTarget::Update() {
  eng::Vector2 now = world().input().mousePosition();
  float dx = now.x - posStart.x, dy = now.y - posStart.y;
  float d = std::sqrt(dx * dx + dy * dy);
  // The length counts both axes, but only dx picks the direction. Half a screen width gives 180,
  // which is then scaled by frame time and rotateSpeed.
  float deg = d / float(world().app().screenWidth) * 360 * world().time().deltaTime * rotateSpeed;
  if (dx > 0) deg = -deg;
  if (tnTarget) tnTarget->SetRotation(eng::Quaternion::AngleAxis(deg, {0, 1, 0}) * tnTarget->rotation());
  // The next frame then measures only new movement, so a still pointer stops the turning.
  posStart = now;
}

void PSpin::Update() {
  eng::Transform& t = tnSelf ? *tnSelf : transform();
  t.SetLocalRotation(t.localRotation() * eng::Quaternion::AngleAxis(speed * world().time().deltaTime, {0, 0, 1}));
}

void FallowWorld::Update() {
  if (!tnTarget || !targetCam || !UiCam::ins || !UiCam::ins->cam) return;
  // Goes through viewport coordinates because the target and the UI are seen by different cameras;
  // v3Interval is added in world space, before the projection.
  eng::Vector3 viewport = targetCam->WorldToViewportPoint(tnTarget->position() + v3Interval);
  transform().SetPosition(UiCam::ins->cam->ViewportToWorldPoint(viewport));
}

void LV0_RQChanger::Awake() { loadedAt_ = world().time().time; }

void LV0_RQChanger::Update() {
  if (_meshRender && !_meshRender->materials.empty() && _meshRender->materials.front()) {
    _mat = _meshRender->materials.front();
    _mat->renderQueue = _renderQueue;
  }
  // Stays until game time has moved past Awake, so the queue is set again on each Update until
  // then, including while time stands still.
  if (world().time().time - loadedAt_ > 0) world().Destroy(this);
}

void Destroy::Awake() { StartRoutine(Later(), "Destroy"); }

eng::Routine Destroy::Later() {
  co_await eng::WaitSeconds{lifetime};
  world().Destroy(&gameObject());
}

void DumiKill::Awake() { world().Destroy(&gameObject()); }

void PAnimationCallback::Awake() {
  RegisterMessageOf<std::string>("SendMessage", [this](std::string msg) { SendMessage(msg); });
}

void PAnimationCallback::SendMessage(const std::string& msg) {
  if (goTarget) world().SendMessage(*goTarget, msg, {}, false);
}

void LocalCreate::Creaet() {
  if (!res) return;
  // The copy goes under this object when no tnParent is set; goPlaying remembers the latest one
  // for OnDisable to destroy.
  goPlaying = Util::Instantiate(res, tnParent ? tnParent.get() : &transform());
}

void LocalCreate::OnDisable() {
  if (goPlaying) world().Destroy(goPlaying.get());
}

void LoopCreator::Start() {
  // The source is a live object used as a pattern, so it is hidden and each copy is switched on by
  // itself.
  if (res) res->SetActive(false);
  StartRoutine(Loop(), "LoopCreator");
}

eng::Routine LoopCreator::Loop() {
  while (res) {
    eng::GameObject* copy = world().Instantiate(*res, &transform());
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    // Runs as its own routine so the wait does not hold up the next copy. With killTime 3 and
    // loopTime 1, about three copies live at once.
    StartRoutine(KillLater(copy, killTime), "LoopCreator.Kill");
    co_await eng::WaitSeconds{loopTime};
  }
}

// Holds the copy by Ref, so one destroyed early reads as null after the wait and is skipped.
eng::Routine LoopCreator::KillLater(eng::Ref<eng::GameObject> copy, float seconds) {
  co_await eng::WaitSeconds{seconds};
  if (copy) world().Destroy(copy.get());
}

}  // namespace game
