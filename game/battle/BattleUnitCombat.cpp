// The unit's heavy routines: the attack run and its hits, taking a hit, death and revive.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenWait.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioAssistant.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/CamEffect.h"
#include "game/battle/Ground.h"
#include "game/battle/RangeObjectDespawn.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/ISkill.h"
#include "game/battle/SkillBox.h"
#include "game/battle/UnitManager.h"
#include "game/ui/Particles.h"

#include <algorithm>

namespace game {

namespace {
void PlayOnBoard(const std::string& path) {
  if (!path.empty()) AudioAssistant::Shot(path);
}

std::string PickRandom(eng::World& world, const std::vector<std::string>& clips) {
  if (clips.empty()) return {};
  return clips[size_t(world.cosmeticRandom().Range(0, int(clips.size())))];
}
}  // namespace

int BattleUnit::HitDamage(int points, float fraction) {
  // The cast drops the fraction: 25 points at 0.5 give 12. Anything below 1, including a score of
  // 0, still deals 1.
  const int d = static_cast<int>(static_cast<float>(points) * fraction);
  return d <= 1 ? 1 : d;
}

int BattleUnit::TakenDamage(UnitType type, int damage, int defence) {
  // Defence counts for heroes only: 30 damage against defence 12 takes 18, and against defence 40
  // takes 1. A monster loses the full 30.
  if (type != UnitType::Player) return damage;
  return std::max(1, damage - defence);
}

std::string BattleUnit::GetShoutAudioClip() { return PickRandom(world(), clipsShout); }
std::string BattleUnit::GetAttackAudioClip() { return PickRandom(world(), clipsAtk); }

eng::Vector3 BattleUnit::GetTargetBossFront(const BattleUnit& target) const {
  eng::Vector3 p = target.transform().position();
  // Stops short on the side nearer the centre: with a range of 1.2, a target at x 2 gives 0.8, and
  // one at x -2 gives -0.8.
  p.x += p.x > 0 ? -attackRange : attackRange;
  return p;
}

eng::Vector3 BattleUnit::GetIdlePosition(const BattleUnit& target, bool shoot, bool skill) const {
  // Shooters and skill users strike from their own start position. Without a Ground they go up to
  // the target like a melee unit.
  if ((skill || shoot) && Ground::ins) return Ground::ins->GetStartPosition(unitType);
  return GetTargetBossFront(target);
}

// --- Attack run ---

eng::Routine BattleUnit::AttackRoutine() {
  set_action(true);
  onAttackStart.Invoke();
  // Clears the end flag before the clip starts; one left from the last attack would end this one
  // at once.
  AttackStart();
  BattleUnit* target = UnitManager::ins ? UnitManager::ins->GetEnemy(*this) : nullptr;
  const State pre = _preState;
  // With no target, or from any other state, the attack ends here: the busy flag is released and
  // onAttackEnd isn't raised.
  if (!target || (pre != State::Idle && pre != State::Show && pre != State::Hide && pre != State::Revive)) {
    set_action(false);
    co_return;
  }
  eng::Ref<BattleUnit> targetRef = target;
  onHeroShow.Invoke();
  if (pre == State::Hide || pre == State::Revive) transform().SetPosition(transform().position() + POS_RESPONE_JUMP);
  ChangeRotateForBattle();
  MoveTo(GetIdlePosition(*target, shootAble, skillMode), flySpeed);
  // A local handle keeps the wait on this move even if _twn is replaced meanwhile.
  std::shared_ptr<eng::Tween> run = _twn;
  co_await eng::WaitTween(run);

  const std::string clip = skillMode ? std::string("skill") : GetAniName_AttackRnd();
  PlayAniCrossFade(clip);
  // A clip that ends without its end event still ends the attack, but a skill's effects
  // may still be on their way to the target.
  auto busy = [this, &clip] {
    const ISkill* skill = skillMode ? ISkill::Of(*this) : nullptr;
    return IsPlayingClip(clip) || (skill && skill->IsBusy());
  };
  while (!_eventAttackEnd && busy()) co_await eng::NextFrame{};
  // Released before the event, so listeners already see this unit as free.
  set_action(false);
  onAttackEnd.Invoke();
}

void BattleUnit::AttackA(float fraction, bool meleeForce) {
  if (unitType == UnitType::Player) PlayOnBoard(GetShoutAudioClip());
  // Without a projectile to fire, the damage lands at once, and so it does if the instantiation
  // below fails, so the hit isn't lost.
  if (meleeForce || !shootAble || !resHolder_bullet) {
    GiveDamage(fraction, skillMode);
    return;
  }
  eng::GameObject* shot = world().resources().Instantiate(resHolder_bullet);
  if (!shot) {
    GiveDamage(fraction, skillMode);
    return;
  }
  auto* flight = shot->GetComponent<RangeObjectDespawn>();
  if (!flight) flight = shot->AddComponent<RangeObjectDespawn>();
  // The shot takes the fraction and skill mode along from the moment of firing.
  flight->Attack(*this, fraction, skillMode);
}

void BattleUnit::GiveDamage(float fraction, bool bySkill) {
  BattleUnit* target = UnitManager::ins ? UnitManager::ins->GetEnemy(*this) : nullptr;
  if (!target) return;
  const eng::Vector3 hit = BattleAssistant::GetHitPosition(world().cosmeticRandom(), transform().position(),
                                                           target->transform().position());
  GiveDamage(*target, hit, fraction, bySkill);
}

void BattleUnit::GiveDamageA(eng::Vector3 hitPos, float fraction, bool bySkill) {
  // The target is looked up at the time of the call, so the hit goes to whoever is the enemy then.
  if (BattleUnit* target = UnitManager::ins ? UnitManager::ins->GetEnemy(*this) : nullptr)
    GiveDamage(*target, hitPos, fraction, bySkill);
}

void BattleUnit::GiveDamage(BattleUnit& target, eng::Vector3 hitPos, float fraction, bool bySkill) {
  if (ParticleManager::ins) ParticleManager::ins->PlayParticle_Hit(hitPos, 2);
  PlayOnBoard(GetAttackAudioClip());
  // EndureDamage can kill the target and run its listeners, which may destroy this unit too.
  // Members are touched after it only if this reference still holds.
  eng::Ref<BattleUnit> self = this;
  if (!target.isLive) {
    // A late hit of a clip on a dead target spends nothing and changes nothing.
    target.EndureDamage(0, hitPos, bySkill);
    _eventAttackEnd = true;
    return;
  }
  if (unitType == UnitType::Player) {
    // The hero's hit is paid from its banked score: 100 points at 0.5 deal 50 and take 50 off. If
    // 50 are then left, another hit at 0.5 deals 25.
    const int d = HitDamage(ScoreToDamage::ins ? ScoreToDamage::ins->GetScore(icharacterindex) : 0, fraction);
    if (ScoreToDamage::ins) ScoreToDamage::ins->AddDamageA(icharacterindex, -d);
    target.EndureDamage(d, hitPos, bySkill);
    if (self) onHeroAttack.Invoke();
  } else {
    target.EndureDamage(atk, hitPos, bySkill);
    if (self) onDamaged.Invoke();
  }
  // A kill ends the attack early, without waiting for the clip's end event.
  if (self && !target.isLive) _eventAttackEnd = true;
}

// --- Taking a hit ---

void BattleUnit::EndureDamage(int damage, eng::Vector3 position, bool bySkill) {
  // A dead unit still answers with sound and shake, but loses no health and raises no events.
  if (!isLive) {
    PlayOnBoard(clipDamage);
    StartHitShake();
    return;
  }
  const int taken = TakenDamage(unitType, damage, def);
  // Health stops at 0: a unit with 10 left that takes 18 ends at 0, not -8.
  if (unitLife) unitLife->set_hp(std::max(0, unitLife->hp() - taken));
  onHeroHpChanged.Invoke(float(hp()), float(maxHp()));
  onDamaged.Invoke();
  if (BattleAssistant::main) BattleAssistant::main->hooks().ShowDamage(taken, unitType, position + eng::Vector3{0, 0.5f, 0});
  if (CamEffect::ins) {
    if (unitType == UnitType::Player) CamEffect::ins->PlayEffect_HeroDamaged();
    else if (bySkill) CamEffect::ins->PlayEffect_HeroAttack();
  }
  // Death is settled before the flinch, so the hit clip doesn't compete with the death clip.
  if (hp() <= 0) {
    In_Dead();
    return;
  }
  if (unitType == UnitType::Player) {
    PlayAniCrossFade("14");
    PlayAniCrossFadeQueued("01");
  } else {
    PlayOnBoard(clipDamage);
  }
  StartHitShake();
}

void BattleUnit::StartHitShake() {
  if (!gameObject().activeInHierarchy()) return;
  // Pushes away from the centre and back by relative steps that cancel out: from x -2 to -2.4,
  // then to -2 again.
  const float off = transform().position().x < 0 ? -kShakeOffset : kShakeOffset;
  auto out = eng::tween::Move(transform(), {off, 0, 0}, kShakeTime);
  out->Relative().SetEase(eng::Ease::Linear).SetOwner(*this);
  auto back = eng::tween::Move(transform(), {-off, 0, 0}, kShakeTime);
  back->Relative().SetEase(eng::Ease::Linear).SetOwner(*this);
  auto seq = eng::tween::NewSequence(world());
  seq->Append(out).Append(back);
  seq->SetOwner(*this);
}

// --- Death and revive ---

void BattleUnit::In_Dead() {
  // Stops a second death from raising onDie again or restarting the routine.
  if (_curState == State::Diying || _curState == State::Die) return;
  EnterState(State::Diying);
  // Held from here until DeathRoutine ends, so the battle waits for the whole fall.
  set_action(true);
  PauseSkillCoolTime();
  isLive = false;
  eng::Ref<BattleUnit> self = this;
  onDie.Invoke(this);
  // A listener may have destroyed the unit, in which case nothing below may touch it.
  if (!self) return;
  PlayAniCrossFade("08");
  StartStateRoutine(DeathRoutine(), "BattleUnit.Death");
  // On an inactive object no routine was started, so nobody else would release the flag.
  if (RoutineCount() == 0) set_action(false);
}

eng::Routine BattleUnit::DeathRoutine() {
  co_await eng::WaitSeconds{kDeathClipTime};
  if (Ground::ins) MoveTo(Ground::ins->GetOutPosition(unitType), kDeathMoveTime);
  co_await eng::WaitSeconds{kDeathMoveTime};
  // ChangeState, not EnterState, since the latter would stop all routines, this one among them.
  ChangeState(State::Die);
  set_action(false);
  gameObject().SetActive(false);
}

void BattleUnit::In_Revive() {
  if (_curState != State::Diying && _curState != State::Die) {
    set_action(false);
    return;
  }
  EnterState(State::Revive);
  // If death was interrupted, its stopped routine still holds the flag, so it is released here.
  set_action(false);
  UnPauseSkillCoolTime();
  isLive = true;
  if (unitLife) unitLife->set_hp(unitLife->maxHp());
  eng::Ref<BattleUnit> self = this;
  onRevive.Invoke(this);
  // A unit revived while dying hasn't finished leaving, so it is moved out; one already in Die was
  // switched off. A listener that sent it into another state leaves Revive in _preState, and this
  // is skipped.
  if (self && _preState == State::Diying) StartStateRoutine(ReviveLeaveRoutine(), "BattleUnit.ReviveLeave");
}

eng::Routine BattleUnit::ReviveLeaveRoutine() {
  // Leaves as HideRoutine does but keeps the Revive state, so the next show or attack drops the
  // unit in from above.
  set_action(true);
  PlayAniCrossFade("01");
  ChangeRotateForBattle();
  if (Ground::ins) MoveTo(Ground::ins->GetOutPosition(unitType), kShowTime);
  co_await eng::WaitSeconds{kShowTime};
  set_action(false);
  gameObject().SetActive(false);
}

}  // namespace game
