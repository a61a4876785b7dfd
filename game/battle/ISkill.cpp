/*
 * Chooses, attaches and drives the skill component on a unit's model. Attach maps hero and weapon
 * to a kind, adds that component to the model object and binds it to the unit through Init. From
 * then on the model's clip events arrive as named messages: one plays the sounds, one starts the
 * strike and one ends the unit's attack. Damage goes back through the bound unit, so the handlers
 * do nothing while no unit is set.
 */
#include "game/battle/ISkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/SkillEffects.h"

namespace game {

// Heroes 1 and 5 have one kind whatever they hold; heroes 2 and 6, and 3 and 4, share a choice by
// weapon. Hero 2 with Rod_9 gets Rod, but with Gun_6 gets None.
ISkill::Kind ISkill::KindFor(int heroIndex, Tavrinol::WeaponType type) {
  using W = Tavrinol::WeaponType;
  switch (heroIndex) {
    case 1: return Kind::MagicWolf;
    case 5: return Kind::DarkBomb;
    case 2:
    case 6: return type == W::MagicBook_7 ? Kind::MagicBook : type == W::Rod_9 ? Kind::Rod : Kind::None;
    case 3:
    case 4: return type == W::Gun_6 ? Kind::GunBomb : type == W::TwoDagger_5 ? Kind::DaggerOneShotKill : Kind::None;
    default: return Kind::None;
  }
}

const char* ISkill::KindName(Kind kind) {
  switch (kind) {
    case Kind::MagicWolf: return "Skill_MagicWolf";
    case Kind::MagicBook: return "Skill_MagicBook";
    case Kind::Rod: return "Skill_Rod";
    case Kind::GunBomb: return "Skill_GunBomb";
    case Kind::DaggerOneShotKill: return "Skill_DaggerOneShotKill";
    case Kind::DarkBomb: return "Skill_DarkBomb";
    case Kind::None: break;
  }
  return "";
}

namespace {
// Null when the unit has no animation group or the group is still empty, so Attach needs the model
// to be in place first.
eng::GameObject* ModelObject(const BattleUnit& unit) {
  if (!unit.tnAnimationGroup) return nullptr;
  const auto& children = unit.tnAnimationGroup->children();
  return children.empty() ? nullptr : &children.front()->gameObject();
}

ISkill* AddKind(eng::GameObject& go, ISkill::Kind kind) {
  switch (kind) {
    case ISkill::Kind::MagicWolf: return go.AddComponent<Skill_MagicWolf>();
    case ISkill::Kind::MagicBook: return go.AddComponent<Skill_MagicBook>();
    case ISkill::Kind::Rod: return go.AddComponent<Skill_Rod>();
    case ISkill::Kind::GunBomb: return go.AddComponent<Skill_GunBomb>();
    case ISkill::Kind::DaggerOneShotKill: return go.AddComponent<Skill_DaggerOneShotKill>();
    case ISkill::Kind::DarkBomb: return go.AddComponent<Skill_DarkBomb>();
    case ISkill::Kind::None: break;
  }
  return nullptr;
}
}  // namespace

ISkill* ISkill::Of(const BattleUnit& battleUnit) {
  eng::GameObject* go = ModelObject(battleUnit);
  ISkill* skill = go ? go->GetComponent<ISkill>() : nullptr;
  // A component already marked destroyed can still be found on the object, so it is reported as no
  // skill.
  return skill && !skill->IsDestroyed() ? skill : nullptr;
}

void ISkill::Attach(BattleUnit& battleUnit) {
  eng::GameObject* go = ModelObject(battleUnit);
  if (!go) return;
  // The old skill goes at once, before the new one is added, so the object does not hold two
  // skills answering the same clip events.
  if (ISkill* old = go->GetComponent<ISkill>()) battleUnit.world().DestroyImmediate(old);
  // A unit without weapon info counts as holding a long sword, which gives heroes 2, 3, 4 and 6 no
  // skill while 1 and 5 keep theirs.
  const auto type = battleUnit.weaponInfo ? battleUnit.weaponInfo->Type() : Tavrinol::WeaponType::LongSword_1;
  if (ISkill* skill = AddKind(*go, KindFor(battleUnit.icharacterindex, type))) skill->Init(battleUnit);
}

void ISkill::Init(BattleUnit& battleUnit) {
  // When the skill moves to another unit, the former one must stop calling OnKill on it.
  if (myBattleUnit && myBattleUnit.get() != &battleUnit) myBattleUnit->onKill.Remove(this);
  myBattleUnit = &battleUnit;
  battleUnit.onKill.Add(this, [this] { OnKill(); });
}

void ISkill::Awake() {
  RegisterMessage("Skill_AnimStart", [this] { AnimStart(); });
  RegisterMessage("Skill_StartAttack", [this] { StartAttack(); });
  RegisterMessage("Skill_EndAttack", [this] { EndAttack(); });
}

// The unit can outlive its skill, for instance when Attach replaces it, so the kill listener,
// which captures this object, has to come off.
void ISkill::OnDestroy() {
  if (myBattleUnit) myBattleUnit->onKill.Remove(this);
}

void ISkill::AnimStart() {
  if (!myBattleUnit || !PSoundManager::ins) return;
  if (myBattleUnit->clipSkill) PSoundManager::ins->PlayEffectOneShot(myBattleUnit->clipSkill);
  if (myBattleUnit->clipSkillUse) PSoundManager::ins->PlayEffectOneShot(myBattleUnit->clipSkillUse);
}

void ISkill::EndAttack() {
  if (myBattleUnit) myBattleUnit->AttackEnd();
}

void ISkill::Hit(eng::Vector3 hitPos, float fraction) {
  if (myBattleUnit) myBattleUnit->GiveDamageA(hitPos, fraction, true);
}

// One routine at a time: a new attack cuts off the one still running, and IsBusy then follows the
// new one.
void ISkill::RunAttack(eng::Routine r, const char* name) {
  routine_.Stop();
  routine_ = StartRoutine(std::move(r), name);
}

void SkillStrike::StartAttack() {
  if (myBattleUnit) myBattleUnit->Attack(1.0f);
}

void Skill_Rod::Awake() {
  // The base registers the three shared clip events; without this call the rod's strike would
  // neither start nor end.
  SkillStrike::Awake();
  // The rod's clip turns the unit by 70 degrees about y for part of the swing, and the second
  // message gives it back its battle facing.
  RegisterMessage("OnAni_SeeEnemy", [this] {
    if (myBattleUnit) myBattleUnit->transform().SetLocalEulerAngles({0, 70, 0});
  });
  RegisterMessage("OnAni_SeeBattle", [this] {
    if (myBattleUnit) myBattleUnit->ChangeRotateForBattle();
  });
}

}  // namespace game
