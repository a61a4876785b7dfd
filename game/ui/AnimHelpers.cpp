/*
 * Moves, scales and tints objects through component callbacks. The scale pulse and the rising
 * sprite remember their resting value before changing it and put it back later, so repeated plays
 * do not drift. The two-clip toggle is stepped in Update with unscaled time, while the sprite
 * rises and fades in scaled time.
 */
#include "game/ui/AnimHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace game {

// --- AnimFocus

void AnimFocus::Play() {
  if (!restartAble && isPlay) return;
  if (!tnSelf) tnSelf = &transform();
  if (seq) seq->Kill();
  // While isPlay is set the saved scale is put back, not read again: a pulse cut short at 1.1
  // would otherwise make 1.1 the new resting size.
  if (isPlay)
    tnSelf->SetLocalScale(backup);
  else
    backup = tnSelf->localScale();
  seq = eng::tween::NewSequence(world());
  seq->SetOwner(*this);
  if (delay > 0) seq->AppendInterval(delay);
  // Each half takes playTime / 2, so the default 0.6 gives 0.3 s up and 0.3 s back, after any
  // delay.
  seq->Append(eng::tween::Scale(*tnSelf, toScale, playTime * 0.5f)->SetEase(eng::Ease::OutExpo));
  seq->Append(eng::tween::Scale(*tnSelf, backup, playTime * 0.5f)->SetEase(eng::Ease::InExpo));
  isPlay = true;
}

void AnimFocus::OnDestroy() {
  if (seq) seq->Kill();
  if (isPlay && tnSelf) tnSelf->SetLocalScale(backup);
}

// --- PingPongAnimator

void PingPongAnimator::Awake() {
  if (!anim) anim = GetComponent<eng::Animation>();
  // Resting on pong, at its end, lets the first Hit through and makes it play ping.
  to = "pong";
  if (!anim) return;
  // Rest pose: the end of "pong". The player is then driven by hand in unscaled time.
  anim->player().autoAdvance = false;
  anim->Play(pong);
  if (eng::ClipState* s = anim->State(pong)) {
    s->time = s->Length();
    anim->player().SampleClip(pong, s->Length());
  }
}

bool PingPongAnimator::AtEnd(const std::string& clip) const {
  if (!anim) return true;
  const eng::ClipState* s = anim->State(clip);
  // A missing clip counts as ended, so it cannot block Hit.
  return !s || s->time >= s->Length();
}

bool PingPongAnimator::Running() const { return !AtEnd(Target()); }

void PingPongAnimator::Update() {
  if (!anim) return;
  eng::ClipState* s = anim->State(Target());
  if (s && s->time < s->Length()) {
    // The clamp lands exactly on the end: from 0.49 in a 0.5 s clip, a 0.03 s frame gives 0.5 and
    // AtEnd turns true.
    s->time = std::min<double>(s->time + world().time().unscaledDeltaTime, s->Length());
    anim->player().SampleClip(Target(), float(s->time));
  } else if (AtEnd(ping) && AtEnd(pong)) {
    anim->Stop();
  }
}

void PingPongAnimator::Hit() {
  if (!anim) return;
  const std::string& next = to == "pong" ? ping : pong;
  if (!AtEnd(Target())) return;  // a hit while a clip runs is ignored
  to = to == "pong" ? "ping" : "pong";
  anim->Play(next);
  // The clip may have run to its end in an earlier round; from zero, Update advances it again.
  if (eng::ClipState* s = anim->State(next)) s->time = 0;
}

// --- MinusEffect

eng::ColorTarget* MinusEffect::Target() const {
  for (const auto& c : gameObject().components())
    if (auto* t = dynamic_cast<eng::ColorTarget*>(c.get())) return t;
  return nullptr;
}

void MinusEffect::SetAlpha(float a) const {
  if (eng::ColorTarget* t = Target()) {
    eng::Color c = t->GetColor();
    c.a = a;
    t->SetColor(c);
  }
}

void MinusEffect::Start() {
  if (!started_) orgPos = transform().localPosition();
  started_ = true;
}

void MinusEffect::OnEnable() {
  if (!started_) {
    orgPos = transform().localPosition();
    started_ = true;
  }
  transform().SetLocalPosition(orgPos);
  SetAlpha(1);
  hide_ = StartRoutine(HideLater(), "MinusEffect");
}

eng::Routine MinusEffect::HideLater() {
  co_await eng::WaitSeconds{1.0f};
  gameObject().SetActive(false);
}

void MinusEffect::Update() {
  // At 100 units and 1 of alpha per second, 0.25 s puts the sprite 25 up at alpha 0.75.
  float dt = world().time().deltaTime;
  eng::Vector3 p = transform().localPosition();
  p.y += 100 * dt;
  transform().SetLocalPosition(p);
  if (eng::ColorTarget* t = Target()) SetAlpha(std::max(0.0f, t->GetColor().a - dt));
}

void MinusEffect::OnDisable() {
  transform().SetLocalPosition(orgPos);
  SetAlpha(1);
  // The object can be hidden before the second is over; the pending routine must not cut a later
  // showing short.
  if (hide_.IsRunning()) StopRoutine(hide_);
}

// --- CurveBox

CurveBox* CurveBox::Get(const eng::GameObject& object, const std::string& name) {
  for (CurveBox* box : object.GetComponents<CurveBox>())
    if (box->curveName == name) return box;
  return nullptr;
}

// --- UIColorWrapper

void UIColorWrapper::Awake() {
  if (!mWidget) mWidget = GetComponent<eng::UIWidget>();
}

void UIColorWrapper::Update() {
  if (mWidget) mWidget->color = color;
}

}  // namespace game
