/*
 * Receives the messages that model clips send and passes the useful ones to the battle unit.
 * Numbered attack events become partial hits, and the end event raises a flag on the unit; other
 * known names get empty handlers.
 */
#include "game/battle/AnimationRelays.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleUnit.h"

#include <string>

namespace game {

namespace {
// Events the models carry that the battle has no use for.
constexpr const char* kIgnored[] = {"cameraShake",     "cameraMove",      "cameraReset",       "rangeSkillObjectFireTarget",
                                    "rangeSkillObjectMove", "rangeSkillObjectFireAdd", "gameSpeedControl", "skillEffect",
                                    "braskCharEvent",  "Skill_StartAttack", "Skill_AnimStart", "Skill_EndAttack",
                                    "OnAni_SeeEnemy",  "OnAni_SeeBattle"};

void RegisterIgnored(eng::Component& c) {
  for (const char* name : kIgnored) c.RegisterMessage(name, [](const std::any&) {});
}
}  // namespace

void CAnimationCallBack::Awake() {
  // Numbers start at 1 and run to the size of the fraction table, so lengthening the table also
  // registers more events. The lambda copies n, since each handler needs its own number.
  for (int n = 1; n <= int(kAttackEventFractions.size()); ++n)
    RegisterMessage(kAttackEventPrefix + std::to_string(n), [this, n]() { OnAniAttack(n); });
  RegisterMessage(kAttackEndEvent, [this]() { OnAniAttackEnd(); });
  RegisterIgnored(*this);
}

void CAnimationCallBack::OnAniAttack(int n) {
  if (!battleUnit || n < 1 || n > int(kAttackEventFractions.size())) return;
  // Event n reads entry n - 1: "OnAniAttack_3" passes 0.33. The range check above also covers
  // direct calls to this public method.
  battleUnit->AttackA(kAttackEventFractions[size_t(n - 1)], false);
}

void CAnimationCallBack::OnAniAttackEnd() {
  if (battleUnit) battleUnit->_eventAttackEnd = true;
}

void CDummyCallback::Awake() {
  for (int n = 1; n <= 7; ++n) RegisterMessage(kAttackEventPrefix + std::to_string(n), [](const std::any&) {});
  RegisterMessage(kAttackEndEvent, [](const std::any&) {});
  RegisterIgnored(*this);
}

void ManekinIdle::OnEnable() {
  if (auto* unit = gameObject().GetComponent<BattleUnit>()) unit->In_Manikin();
}

}  // namespace game
