#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/StaticEvent.h"

namespace game {

class CoolTimer;

// A hero's skill: how many uses are left and the cool-down before the next one. Every hero
// starts cooling down; a use spends one count and starts the next cool-down, and the last
// count leaves the box spent until the unit is set up again.
class SkillBox : public eng::Component {
 public:
  enum class State : int32_t { Init = 0, Wait = 1, Ready = 2, SkillCountZero = 3 };

  StaticEvent<> onSkillReady, onSkillUse, onCoolTimeStart, onCoolTimeEnd, onSkillCountZero;

  void Init(int iskill, int imp);
  void ReSet(int iskill, int imp) { Init(iskill, imp); }
  void Play();
  // Only when ready with a count left; otherwise nothing and no event.
  void Use();
  void Pause();
  void Resume();
  void Kill();

  State state() const { return _state; }
  // Share of the cool-down still to run, 0..1.
  float remainTime() const;
  bool isCoolTime() const { return _state == State::Wait; }
  bool isUseAble() const { return _iskill > 0 && _state == State::Ready; }
  int skillCount() const { return _iskill; }
  int coolTime() const { return _imp; }
  const CoolTimer* timer() const { return _coolTimer.get(); }

 protected:
  void OnDestroy() override;

 private:
  void OnReady();
  void KillTimer();

  int _iskill = 0;
  int _imp = 0;
  State _state = State::Init;
  eng::Ref<CoolTimer> _coolTimer;
};

}  // namespace game
