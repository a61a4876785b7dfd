/*
 * Moves a skill through waiting, ready and spent, using a CoolTimer borrowed from the shared Timer
 * for each wait. Init sets the count and starts the first cool-down, OnReady opens the skill, and
 * Use closes it again. The box holds the timer only while it counts and kills it when it is set up
 * anew or destroyed.
 */
#include "game/battle/SkillBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/CoolTimer.h"
#include "game/data/Timer.h"

namespace game {

void SkillBox::Init(int iskill, int imp) {
  _iskill = iskill;
  _imp = imp;
  _state = State::Init;
  KillTimer();
  Play();
}

void SkillBox::Play() {
  _state = State::Wait;
  if (!_coolTimer) {
    Timer* timer = Timer::ins ? Timer::ins.get() : Timer::Create();
    if (!timer) {
      eng::LogError("SkillBox: no Timer to run the cool-down on");
      return;
    }
    _coolTimer = timer->GetCoolTimer<CoolTimer>();
  }
  // The callback holds a reference that turns null with the box, so a late completion does
  // nothing.
  eng::Ref<SkillBox> self = this;
  _coolTimer->CountDown(float(_imp), [self] {
    if (self) self->OnReady();
  });
  onCoolTimeStart.Invoke();
}

void SkillBox::Use() {
  if (!isUseAble()) return;
  // With 2 uses left this leaves 1 and starts a cool-down; with 1 left it reaches 0 and the box is
  // spent.
  --_iskill;
  if (_iskill > 0) {
    Play();
    onSkillUse.Invoke();
    return;
  }
  // The last count: no cool-down is worth running for a skill that cannot be used again.
  _state = State::SkillCountZero;
  onSkillUse.Invoke();
  onSkillCountZero.Invoke();
}

void SkillBox::Pause() {
  if (_coolTimer) _coolTimer->Pause();
}

void SkillBox::Resume() {
  if (_coolTimer) _coolTimer->Resume();
}

float SkillBox::remainTime() const {
  if (_state == State::Init) return 1;
  if (_state == State::Ready) return 0;
  // A spent box has no timer any more, so it reads 1, like a cool-down that has just begun.
  return _coolTimer ? _coolTimer->remainTime() : 1;
}

void SkillBox::OnReady() {
  _state = State::Ready;
  // The timer destroys itself after this.
  _coolTimer.Reset();
  onCoolTimeEnd.Invoke();
  onSkillReady.Invoke();
}

void SkillBox::KillTimer() {
  if (_coolTimer) _coolTimer->Kill();
  _coolTimer.Reset();
}

void SkillBox::Kill() {
  KillTimer();
  world().DestroyImmediate(this);
}

void SkillBox::OnDestroy() { KillTimer(); }

}  // namespace game
