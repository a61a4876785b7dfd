/*
 * Drives one hero icon from battle events. Init resets the counters; BringIn looks up the unit,
 * subscribes to it, its skill box and the point bank, and draws the current state; Release or
 * disabling takes the handlers off. Two coroutines run beside the events, one redrawing the
 * cool-down cover and one restoring the normal face after a hit. BringIn needs the unit to exist
 * already, or the icon stays without HP and skill. Taps lead to a revive, a notice or the skill,
 * depending on the battle's state.
 */
#include "game/battle/UiItemHeroIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/HolderJellySprite.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/SkillBox.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UnitManager.h"
#include "game/data/Const.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionLinks.h"
#include "game/ui/LerpLabelPoint.h"
#include "game/ui/UiGauge.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
std::string HpText(float hp, float max) { return std::to_string(int(hp)) + " / " + std::to_string(int(max)); }
// A maximum of 0 gives an empty gauge instead of a division by zero; 30 of 120 gives 0.25, and 150
// of 100 is held at 1.
float HpFraction(float hp, float max) { return max > 0 ? std::clamp(hp / max, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void UiItemHeroIcon::Awake() {
  tn = &transform();
  // An assigned component wins, then one found on the object; otherwise one is added.
  if (!lerpPoint) lerpPoint = gameObject().GetComponent<LerpPoint>();
  if (!lerpPoint) lerpPoint = gameObject().AddComponent<LerpPoint>();
}

void UiItemHeroIcon::Play(const eng::Ref<eng::Animation>& anim, const char* clip) {
  if (!anim) return;
  // Rewinding first makes a clip that is already playing start over.
  anim->Rewind(clip);
  anim->Play(clip);
}

void UiItemHeroIcon::SetPortrait(std::string_view sprite) {
  // Portrait and cool-down cover share one sprite, so the cover matches the face beneath it.
  if (stIcon) stIcon->spriteName = std::string(sprite);
  if (stCoolTime) stCoolTime->spriteName = std::string(sprite);
}

void UiItemHeroIcon::SetCoolFill(float fill) {
  if (stCoolTime) stCoolTime->fillAmount = fill;
}

void UiItemHeroIcon::SetHp(float hp, float max, bool animate) {
  if (uiHp) {
    if (animate) uiHp->PlayShadow(HpFraction(hp, max), kHpSeconds);
    else uiHp->SetGauge(HpFraction(hp, max));
  }
  if (lbHp) lbHp->text = HpText(hp, max);
}

void UiItemHeroIcon::RefreshCount() {
  const SkillBox* box = battleUnit ? battleUnit->skillBox.get() : nullptr;
  const int count = box ? box->skillCount() : 0;
  // Three uses show as "x3"; none, or no skill box, leaves the label blank.
  if (lbSkillAbleCount) lbSkillAbleCount->text = count > 0 ? "x" + std::to_string(count) : std::string();
}

// --- Set-up ---

void UiItemHeroIcon::Init() {
  state = State::Init;
  SetPortrait(Const::GetHeroIconName(heroIndex));
  if (lbDamage) lbDamage->text.clear();
  saveDamage = nextDamage = 0;
}

void UiItemHeroIcon::BringIn() {
  if (UiHeroIcon::ins)
    if (const HolderJellySprite* holder = HolderJellySprite::Get(UiHeroIcon::ins->gameObject()))
      sprEffect = holder->GetSprite(heroIndex);
  // Looked up at each opening, since the unit can differ from the last one or be absent.
  battleUnit = UnitManager::ins ? UnitManager::ins->GetHero(heroIndex) : nullptr;
  SkillBox* box = battleUnit ? battleUnit->skillBox.get() : nullptr;
  if (box) Subscribe(*battleUnit, *box);

  Play(aniIcon, "HeroIcon_Idle");
  SetPortrait(Const::GetHeroIconName(heroIndex));
  Play(aniLabel, "DamageReady");
  Play(aniSkill, "HeroIcon_Skill_Idle");
  if (battleUnit) {
    // Queued behind the idle clip started above, so it follows that clip instead of replacing it.
    if (battleUnit->isFighting() && aniIcon) aniIcon->CrossFadeQueued("HeroIcon_Show", 0);
    // The HP shows at once; a level that has already begun sends no start-of-battle event.
    SetHp(float(battleUnit->hp()), float(battleUnit->maxHp()), false);
  } else {
    // A hero without a unit in this level: covered and silent.
    if (lbHp) lbHp->text.clear();
    if (uiHp) uiHp->SetGauge(0);
  }

  // A usable skill is tested first and uncovers the portrait. A box that is neither usable nor
  // cooling down, or no box at all, leaves it fully covered.
  if (box && box->isUseAble()) {
    Play(aniSkill, "HeroIcon_Skill_Active");
    SetCoolFill(0);
  } else if (box && box->isCoolTime()) {
    StartCoolTime();
  } else {
    SetCoolFill(1);
  }
  RefreshCount();
}

// --- Subscriptions ---

void UiItemHeroIcon::Subscribe(BattleUnit& unit, SkillBox& box) {
  // Removes earlier handlers first, so a repeated BringIn does not make each event act twice.
  Unsubscribe();
  subscribedUnit = &unit;
  subscribedBox = &box;
  // Ready uncovers the portrait too: a cool-down that ends at once leaves no display to.
  box.onSkillReady.Add(this, [this] {
    Play(aniSkill, "HeroIcon_Skill_Active");
    SetCoolFill(0);
  });
  box.onSkillUse.Add(this, [this] {
    Play(aniSkill, "HeroIcon_Skill_Use");
    RefreshCount();
  });
  box.onCoolTimeStart.Add(this, [this] { StartCoolTime(); });
  // Only forgets the handle; the loop ends by itself once the box is no longer cooling down.
  box.onCoolTimeEnd.Add(this, [this] { routineCoolTime = {}; });
  box.onSkillCountZero.Add(this, [this] { SetCoolFill(1); });

  unit.onStartBattle.Add(this, [this](BattleUnit* u) {
    if (u) SetHp(float(u->hp()), float(u->maxHp()), false);
    SetPortrait(Const::GetHeroIconName(heroIndex));
  });
  unit.onHeroShow.Add(this, [this] { Play(aniIcon, "HeroIcon_Show"); });
  unit.onHeroHpChanged.Add(this, [this](float hp, float max) { SetHp(hp, max, true); });
  unit.onDamaged.Add(this, [this] {
    Play(aniForDamaged, "HeroIcon_Damaged");
    ShowHitFace();
  });
  unit.onHeroHide.Add(this, [this] { Play(aniIcon, "HeroIcon_Hide"); });
  unit.onDie.Add(this, [this](BattleUnit*) {
    // Stopped before the dead portrait is set, because a pending hit face would otherwise put the
    // living one back.
    StopRoutine(routineChangeFace);
    routineChangeFace = {};
    Play(aniIcon, "HeroIcon_Hide");
    SetPortrait(Const::GetHeroDeadIconName(heroIndex));
  });
  unit.onRevive.Add(this, [this](BattleUnit* u) {
    SetPortrait(Const::GetHeroIconName(heroIndex));
    if (u) SetHp(float(u->hp()), float(u->maxHp()), true);
  });
  if (ScoreToDamage::ins) {
    // The bank reports changes for any hero, so the others are filtered out here.
    ScoreToDamage::ins->onChangedPoint.Add(this, [this](int hero) {
      if (hero == heroIndex) UpdateDisplayA(true);
    });
    subscribedBank = true;
  }
}

void UiItemHeroIcon::Unsubscribe() {
  // Works on the remembered objects, not on battleUnit, which BringIn may already have replaced. A
  // box or unit that is gone is skipped.
  if (SkillBox* box = subscribedBox.get())
    for (auto* e : {&box->onSkillReady, &box->onSkillUse, &box->onCoolTimeStart, &box->onCoolTimeEnd,
                    &box->onSkillCountZero})
      e->Remove(this);
  if (BattleUnit* unit = subscribedUnit.get()) {
    unit->onStartBattle.Remove(this);
    unit->onHeroShow.Remove(this);
    unit->onHeroHpChanged.Remove(this);
    unit->onDamaged.Remove(this);
    unit->onHeroHide.Remove(this);
    unit->onDie.Remove(this);
    unit->onRevive.Remove(this);
  }
  if (subscribedBank && ScoreToDamage::ins) ScoreToDamage::ins->onChangedPoint.Remove(this);
  subscribedBox.Reset();
  subscribedUnit.Reset();
  subscribedBank = false;
}

void UiItemHeroIcon::Release() {
  Unsubscribe();
  StopRoutine(routineChangeFace);
  routineChangeFace = {};
}

// Nothing here subscribes again on enabling; BringIn has to run for the icon to follow events once
// more.
void UiItemHeroIcon::OnDisable() { Unsubscribe(); }

// --- Banked points ---

void UiItemHeroIcon::UpdateDisplayA(bool /*animationUse*/) {
  const int points = ScoreToDamage::ins ? ScoreToDamage::ins->GetScore(heroIndex) : 0;
  if (points <= 0) In_NoHaveScore();
  else In_HaveScore();
}

void UiItemHeroIcon::In_HaveScore() {
  nextDamage = ScoreToDamage::ins ? ScoreToDamage::ins->GetScore(heroIndex) : 0;
  // SetDamage stores each number shown in saveDamage, so a new count starts from what is on
  // screen: if the bank rises to 150 while the label stands at 60, it counts from 60 to 150. An
  // inactive icon takes the final number at once.
  if (lerpPoint && gameObject().activeInHierarchy())
    lerpPoint->Lerp(float(saveDamage), float(nextDamage), kCountSeconds, [this](float v) { SetDamage(int(v)); });
  else
    SetDamage(nextDamage);
  if (state == State::HaveDamage) {
    Play(aniForSave, "HeroIcon_Save");
    Play(aniLabel, "DamageSave");
    return;
  }
  Play(aniLabel, "DamageSave");
  Play(aniForSave, "HeroIcon_Save");
  state = State::HaveDamage;
}

void UiItemHeroIcon::In_NoHaveScore() {
  // Lets the zero clip play only after points were shown, so repeated zero reports do not replay
  // it.
  if (state != State::HaveDamage) return;
  Play(aniLabel, "DamageZero");
  state = State::Normal;
}

void UiItemHeroIcon::SetDamage(int curDamage) {
  // In bonus time 25 shows as "Exp", a line break and "+25"; otherwise as "25".
  const bool bonus = SessionAssistant::main && SessionAssistant::main->bonusRoutine != RoutineState::Null;
  if (lbDamage) lbDamage->text = bonus ? "Exp\n+" + std::to_string(curDamage) : std::to_string(curDamage);
  saveDamage = curDamage;
}

// --- Cool-down and hit face ---

void UiItemHeroIcon::StartCoolTime() {
  // An earlier loop is stopped first, so two loops never write the cover at once.
  StopRoutine(routineCoolTime);
  routineCoolTime = {};
  if (!gameObject().activeInHierarchy()) return;
  routineCoolTime = StartRoutine(CoolTimeRoutine(), "UiItemHeroIcon.CoolTime");
}

eng::Routine UiItemHeroIcon::CoolTimeRoutine() {
  // Tested again after each wait, since the unit or its box may disappear meanwhile. The final
  // fill is left to the ready and count-zero handlers.
  while (battleUnit && battleUnit->skillBox && battleUnit->skillBox->isCoolTime()) {
    SetCoolFill(battleUnit->skillBox->remainTime());
    co_await eng::WaitSeconds{kCoolTimeStep};
  }
}

void UiItemHeroIcon::ShowHitFace() {
  SetPortrait(Const::GetHeroIconHitName(heroIndex));
  // A further hit restarts the time without starting a second routine: hits at 0 s and 0.2 s bring
  // the normal face back at about 0.5 s.
  remainingChangeFade = kHitFaceSeconds;
  if (!routineChangeFace.IsRunning() && gameObject().activeInHierarchy())
    routineChangeFace = StartRoutine(ChangeFaceRoutine(), "UiItemHeroIcon.ChangeFace");
}

eng::Routine UiItemHeroIcon::ChangeFaceRoutine() {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  for (;;) {
    co_await eng::NextFrame{};
    // The clock is held by reference, so each pass reads the current frame's step.
    remainingChangeFade -= time.deltaTime;
    if (remainingChangeFade <= 0) break;
  }
  SetPortrait(Const::GetHeroIconName(heroIndex));
  routineChangeFace = {};
}

// --- Tap ---

void UiItemHeroIcon::OnHit() {
  if (GameSystem::ladyBirdTime) return;
  if (SessionAssistant::main && SessionAssistant::main->timeLeft <= 0) return;
  if (!battleUnit || !BattleAssistant::main) return;
  // Handled before the auto-play test, so a dead hero can be tapped for a revive in auto mode too.
  if (!battleUnit->isLive) {
    BattleAssistant::main->TryReviveHero(battleUnit.get(), {});
    return;
  }
  if (BattleAssistant::main->hooks().IsAutoPlaying()) {
    SessionLinks::Toast("Auto mode...");
    return;
  }
  BattleAssistant::main->UseSkillA(*battleUnit);
}

}  // namespace game
