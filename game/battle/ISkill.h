#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/WeaponSupport.h"

#include <string>

namespace game {

class BattleUnit;

// A hero's skill attack, on the object that receives the model's clip events: the "skill"
// clip calls Skill_AnimStart, Skill_StartAttack and Skill_EndAttack by name. The kind is
// chosen by hero and weapon.
class ISkill : public eng::Component {
 public:
  enum class Kind { None, MagicWolf, MagicBook, Rod, GunBomb, DaggerOneShotKill, DarkBomb };

  eng::Ref<BattleUnit> myBattleUnit;

  virtual void Init(BattleUnit& battleUnit);
  virtual void OnKill() = 0;

  // Puts the kind for the unit's hero and weapon on the first child of its animation group,
  // replacing an earlier one; a pair without a kind leaves none.
  static void Attach(BattleUnit& battleUnit);
  static Kind KindFor(int heroIndex, Tavrinol::WeaponType type);
  static const char* KindName(Kind kind);
  // The skill on the unit's model, null when it has none.
  static ISkill* Of(const BattleUnit& battleUnit);

  // A skill routine still runs, so the attack is not over even when the clip is.
  bool IsBusy() const { return routine_.IsRunning(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void StartAttack() = 0;
  void AnimStart();
  void EndAttack();
  // Hits the unit's target with that share of the hero's banked points.
  void Hit(eng::Vector3 hitPos, float fraction);
  void RunAttack(eng::Routine r, const char* name);

 private:
  eng::RoutineHandle routine_;
};

// Book, rod and daggers: one strike with the whole bank; the clip's end event ends it.
class SkillStrike : public ISkill {
 public:
  void OnKill() override {}

 protected:
  void StartAttack() override;
};

class Skill_MagicBook : public SkillStrike {};
class Skill_DaggerOneShotKill : public SkillStrike {};

class Skill_Rod : public SkillStrike {
 protected:
  void Awake() override;
};

}  // namespace game
