/*
 * Fills a monster card from the roster's enemy at the card's index. MakeManekin builds the model
 * from the enemy's code and strips it down to something that only animates, while UpdateDisplay
 * writes the texts and plays the kill mark. Both look the enemy up anew on each call, so index
 * must be set first, and a missing enemy leaves an empty model spot and zero values.
 */
#include "game/battle/ItemPauseMonter.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/battle/AnimationRelays.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitLife.h"
#include "game/battle/UnitManager.h"
#include "game/battle/WeaponSupport.h"
#include "game/data/ItemDic.h"
#include "game/data/ResourceManager.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <string>

namespace game {

namespace {

BattleUnit* EnemyAt(int index) { return UnitManager::ins ? UnitManager::ins->GetEnemyByIndexA(index) : nullptr; }

// Takes off everything that would make the copy fight, count or be counted.
template <class T>
void Strip(eng::GameObject& root) {
  for (T* c : root.GetComponentsInChildren<T>(true)) root.world().DestroyImmediate(c);
}

}  // namespace

int ItemPauseMonter::MonsterCode() const {
  const BattleUnit* unit = EnemyAt(index);
  return unit ? unit->icharacterindex : -1;
}

void ItemPauseMonter::SetScale(float scale) {
  if (tnMonster) tnMonster->SetLocalScale({scale, scale, scale});
}

// The earlier copy is removed before any check, so a card whose enemy is gone, or whose code has
// no normal monster row, ends up without a model instead of showing the previous one.
void ItemPauseMonter::MakeManekin() {
  if (goManekin) world().DestroyImmediate(goManekin.get());
  goManekin.Reset();
  const BattleUnit* unit = EnemyAt(index);
  if (!unit || !tnMonster || !ItemDic::dicNormalMonster().Find(unit->icharacterindex)) return;
  eng::GameObject* copy = ResourceManager::GetEnemyModel(unit->icharacterindex, tnMonster.get());
  if (!copy) return;
  copy->SetActive(true);
  // The battle parts come off before the idle clip is played, so the copy has no unit, weapon,
  // clip callback or life component to react to it.
  Strip<BattleUnit>(*copy);
  Strip<Tavrinol::WeaponSupport>(*copy);
  Strip<CAnimationCallBack>(*copy);
  Strip<UnitLife>(*copy);
  Util::InitTransform(copy->transform());
  Util::ChangeLayer(*copy, eng::UIRoot::kUiLayer);
  // The model's sprites sort among the card's widgets: over its frame, under its labels.
  Util::SortAmongWidgets(*copy, gameObject().GetComponentInParent<eng::UIPanel>(), kModelDepth);
  for (eng::Animation* a : copy->GetComponentsInChildren<eng::Animation>(true))
    if (a->HasClip("01")) a->Play("01");
  goManekin = copy;
  // Puts the kill mark in its ready pose; a card without the animation or the clip simply skips
  // this.
  if (animKill && animKill->animSelf() && animKill->animSelf()->HasClip(kKillReadyClip)) animKill->Play(kKillReadyClip);
}

void ItemPauseMonter::UpdateDisplay(bool playAnim) {
  // Records what was asked for, even when the mark has no clip to play.
  killShown = playAnim;
  if (playAnim && animKill && animKill->animSelf() && animKill->animSelf()->HasClip(kKillClip)) animKill->Play(kKillClip);
  const BattleUnit* unit = EnemyAt(index);
  const ItemNormalMonster* row = ItemDic::dicNormalMonster().Find(MonsterCode());
  // The name comes from the monster table but HP and attack come from the live unit, so one can be
  // missing without the other: no row gives an empty name, no unit gives 0 for both numbers.
  if (lbName) SetLabelText(*lbName, row ? row->smobname : std::string());
  if (lbHp) SetLabelText(*lbHp, Util::IntToCost(unit ? unit->maxHp() : 0));
  if (lbAtk) SetLabelText(*lbAtk, Util::IntToCost(unit ? unit->atk : 0));
  // A card standing alone shows its texts at 1.3 times the size; the scale is set on each refresh,
  // so it also returns to 1.
  const float s = youAreOnlyOne ? kOnlyOneLabelScale : 1.0f;
  if (tnDescRoot) tnDescRoot->SetLocalScale({s, s, s});
}

}  // namespace game
