/*
 * Plays three timed skill attacks with spawned effect objects, on a shared base that loads their
 * templates. Init copies references from a template component, StartAttack passes the Run
 * coroutine to RunAttack, and Run spawns effects, waits, deals damage through Hit and reports
 * AttackEnd. OnKill cuts the visuals short, and destruction goes through it too. An empty template
 * reference makes Spawn return null, and the attack then keeps its timing and hits without that
 * visual.
 */
#include "game/battle/SkillEffects.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/ui/Util.h"

namespace game {

namespace {
BattleUnit* TargetOf(const BattleUnit& unit) { return UnitManager::ins ? UnitManager::ins->GetEnemy(unit) : nullptr; }

// Draws on the cosmetic random source, so callers take the position once and reuse it for flight
// and hit.
eng::Vector3 HitPositionOn(BattleUnit& unit, const BattleUnit& target) {
  return BattleAssistant::GetHitPosition(unit.world().cosmeticRandom(), unit.transform().position(),
                                         target.transform().position());
}

// Moves one axis of an object in world space.
eng::TweenHandle MoveAxis(eng::Component& owner, eng::Ref<eng::GameObject> go, int axis, float to, float time,
                          eng::Ease ease) {
  if (!go) return nullptr;
  const eng::Vector3 p = go->transform().position();
  const float from = axis == 0 ? p.x : p.y;
  // The reference is captured and tested on each step because the object can be destroyed while
  // the tween runs.
  auto t = eng::tween::Value(owner, from, to, time, [go, axis](float v) {
    if (!go) return;
    // Re-reads the position and replaces one component, so an x and a y tween can run together
    // without undoing each other.
    eng::Vector3 q = go->transform().position();
    (axis == 0 ? q.x : q.y) = v;
    go->transform().SetPosition(q);
  });
  t->SetEase(ease);
  return t;
}
}  // namespace

// --- Shared ---

void SkillWithEffects::Init(BattleUnit& battleUnit) {
  ISkill::Init(battleUnit);
  if (!needInit) return;
  // Cleared before loading, so a failed load is not tried again on the next Init.
  needInit = false;
  eng::Resources& res = world().resources();
  if (!res.HasTemplate(TemplatePath())) {
    eng::LogError("{}: no effect template {}", TypeName(), TemplatePath());
    return;
  }
  eng::GameObject* copy = res.Instantiate(TemplatePath());
  if (!copy) return;
  // The exact type has to match because CopyFrom downcasts without a check.
  if (auto* source = copy->GetComponent<SkillWithEffects>(); source && typeid(*source) == typeid(*this))
    CopyFrom(*source);
  else
    eng::LogError("{}: the template {} carries no skill of its kind", TypeName(), TemplatePath());
  world().DestroyImmediate(copy);
}

void SkillWithEffects::OnDestroy() {
  OnKill();
  ISkill::OnDestroy();
}

eng::GameObject* SkillWithEffects::Spawn(const eng::TemplateRef& res, eng::Vector3 at) {
  if (!res) return nullptr;
  eng::GameObject* go = world().resources().Instantiate(res);
  if (!go) return nullptr;
  go->SetActive(true);
  go->transform().SetPosition(at);
  return go;
}

void SkillWithEffects::Drop(eng::Ref<eng::GameObject>& go) {
  // Accepts an empty reference and clears the caller's, so Run and OnKill may both drop the same
  // effect.
  if (go) go->world().Destroy(go.get());
  go.Reset();
}

// --- Dark bomb ---

void Skill_DarkBomb::CopyFrom(const SkillWithEffects& source) {
  const auto& s = static_cast<const Skill_DarkBomb&>(source);
  resExplosion = s.resExplosion;
  resBall = s.resBall;
  animCurve = s.animCurve;
}

void Skill_DarkBomb::StartAttack() { RunAttack(Run(), "Skill_DarkBomb"); }

eng::Routine Skill_DarkBomb::Run() {
  if (!myBattleUnit) co_return;
  BattleUnit& me = *myBattleUnit;
  goBall = Spawn(resBall, me.transform().position() + eng::Vector3{0.2f, 1.4f, 0});
  eng::Ref<BattleUnit> target = TargetOf(me);
  // Fixed at launch: a target that moves later does not bend the flight. Without a target the ball
  // goes to the attacker's own position.
  const eng::Vector3 hit = target ? HitPositionOn(me, *target) : me.transform().position();
  if (goBall) {
    twn = eng::tween::Move(goBall->transform(), hit, 0.5f);
    twn->SetEase(animCurve);
  }
  // Equals the tween's duration, so the hit lands as the ball arrives; change both together.
  co_await eng::WaitSeconds{0.5f};
  Hit(hit, 1.0f);
  Drop(goBall);
  if (target) goExplosion = Spawn(resExplosion, target->transform().position());
  co_await eng::WaitSeconds{0.5f};
  // Tests the member again because the unit may have gone during the waits.
  if (myBattleUnit) myBattleUnit->AttackEnd();
  Drop(goExplosion);
}

void Skill_DarkBomb::OnKill() {
  Util::KillTwn(twn);
  Drop(goExplosion);
  Drop(goBall);
}

// --- Gun bomb ---

void Skill_GunBomb::CopyFrom(const SkillWithEffects& source) {
  const auto& s = static_cast<const Skill_GunBomb&>(source);
  res = s.res;
  animCurveX = s.animCurveX;
  animCurveY = s.animCurveY;
}

void Skill_GunBomb::StartAttack() { RunAttack(Run(), "Skill_GunBomb"); }

eng::Routine Skill_GunBomb::Run() {
  if (!myBattleUnit) co_return;
  BattleUnit& me = *myBattleUnit;
  const eng::Vector3 muzzle = me.tnBullet ? me.tnBullet->position() : me.transform().position();
  goBomb = Spawn(res, muzzle);
  anim = goBomb ? goBomb->GetComponentInChildren<eng::Animation>() : nullptr;
  if (anim) anim->Play("01");
  eng::Ref<BattleUnit> target = TargetOf(me);
  const eng::Vector3 hit = target ? HitPositionOn(me, *target) : muzzle;
  // Separate curves bend the path: with the default ones, half-way in time x has covered 50% and y
  // 75%.
  twn = MoveAxis(*this, goBomb, 0, hit.x, 0.7f, animCurveX);
  twnY = MoveAxis(*this, goBomb, 1, hit.y, 0.7f, animCurveY);
  co_await eng::WaitSeconds{0.7f};
  // Stays 0 when the burst clip is missing or does not play.
  float burst = 0;
  if (anim && anim->Play("02"))
    if (const eng::ClipState* s = anim->State("02")) burst = s->Length();
  Hit(hit, 1.0f);
  // Reported before the burst finishes, so the battle need not wait for the visual.
  if (myBattleUnit) myBattleUnit->AttackEnd();
  co_await eng::WaitSeconds{burst};
  Drop(goBomb);
}

void Skill_GunBomb::OnKill() {
  Util::KillTwn(twn);
  Util::KillTwn(twnY);
  Drop(goBomb);
}

// --- Magic wolf ---

void Skill_MagicWolf::CopyFrom(const SkillWithEffects& source) {
  const auto& s = static_cast<const Skill_MagicWolf&>(source);
  resWolfJump = s.resWolfJump;
  resWolfHowling = s.resWolfHowling;
}

void Skill_MagicWolf::StartAttack() { RunAttack(Run(), "Skill_MagicWolf"); }

eng::Routine Skill_MagicWolf::Run() {
  co_await eng::NextFrame{};
  if (!myBattleUnit) co_return;
  BattleUnit& me = *myBattleUnit;
  eng::Ref<BattleUnit> target = TargetOf(me);
  // One unit to the left: a target at x = 5 puts the wolf at x = 4.
  const eng::Vector3 at = (target ? target->transform().position() : me.transform().position()) - eng::Vector3{1, 0, 0};
  goWolfJump = Spawn(resWolfJump, at);
  const eng::Vector3 hit = target ? HitPositionOn(me, *target) : at;
  // After the first frame, the hits fall at 0.2 s and 0.65 s, the wolves swap at 0.35 s and the
  // attack ends at 1.05 s.
  co_await eng::WaitSeconds{0.2f};
  Hit(hit, 0.5f);
  co_await eng::WaitSeconds{0.15f};
  Drop(goWolfJump);
  goWolfHowling = Spawn(resWolfHowling, at);
  co_await eng::WaitSeconds{0.3f};
  Hit(hit, 1.0f);
  co_await eng::WaitSeconds{0.4f};
  if (myBattleUnit) myBattleUnit->AttackEnd();
  Drop(goWolfHowling);
}

void Skill_MagicWolf::OnKill() {
  Util::KillTwn(twn);
  Drop(goWolfJump);
  Drop(goWolfHowling);
}

}  // namespace game
