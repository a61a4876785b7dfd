/*
 * Shows the pause popup with the stage, its clear gold and a card per enemy, and passes the
 * player's choice to the opener. Opening refills the stage texts each time, but builds the cards
 * only when newStage is set, so they are kept between pauses of one stage. A card's index is the
 * enemy's position in the roster, and that number ties BuildCards, ShowKillMarks and the list of
 * played marks together. Select only reports; closing is a separate call to DissMiss.
 */
#include "game/session/UiPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ItemPauseMonter.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemStage.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiPause> UiPause::ins;

void UiPause::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiPause::OnDestroy() {
  if (ins == this) ins.Reset();
}

// Full size up to two cards, then 10 less for each further one: five cards give 100 - 30 = 70.
// From eight cards on it stays at the floor of 40.
float UiPause::CardScale(int n) { return n <= 2 ? 100.0f : std::max(40.0f, 100.0f - 10.0f * float(n - 2)); }

// Shares a width of 400 among the cards, so four get 100 each. One card needs no spacing, and the
// early return also keeps zero from being a divisor.
float UiPause::CellWidth(int n) { return n <= 1 ? 0.0f : 400.0f / float(n); }

void UiPause::BringInA(OnSelect handler) {
  // Stored before the shown test, so a call made while the popup is open redirects its answers to
  // the new handler.
  onSelect = std::move(handler);
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  StartPopupRoutine(Opening(), "UiPause.Opening");
}

UiBase::Look UiPause::look() const {
  Look l;
  l.body = tnBody;
  l.anim = animBody;
  return l;
}

void UiPause::DissMiss() { ClosePopup(look()); }

void UiPause::Select(Result answer) {
  // One closing already gave its answer.
  if (state() != UiState::Opend && state() != UiState::BringIn) return;
  if (onSelect) onSelect(answer);
}

eng::Routine UiPause::Opening() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  eng::Ref<UiPause> self = this;
  BlindOn([self] {
    if (self) self->OnTryClose();
  });
  PushBackHandler(BackEvent::Of(this, &UiPause::OnTryClose));
  if (tnBody) Util::HideBody(*tnBody);
  FillStage();
  // Has to come before ShowKillMarks, which walks the cards built here.
  if (newStage) BuildCards();
  co_await eng::EndOfFrame{};
  if (animBody) animBody->Play("ShowPopup");
  co_await eng::EndOfFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(animBody);
  // Left until the opening clip is over, so a new kill mark plays where the player can see it.
  ShowKillMarks();
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiPause::FillStage() {
  const int level = GameSystem::StageIdxToLevel(GameSetting::selectedStageIdxA());
  if (lbStage) SetLabelText(*lbStage, Util::Format(Msg::STAGE_X, {std::to_string(level)}));
  const ItemStage* row = ItemStage::GetByLevel(level);
  // A level without a stage row shows 0 gold. The cleared stages go in as a pointer, null when no
  // user data is loaded.
  const int gold =
      row ? ItemStage::GetGoldOfStageClear(row->istageindex, UserData::data ? &UserData::data->clearStages : nullptr)
          : 0;
  if (lbRewardClearBonus) SetLabelText(*lbRewardClearBonus, Util::IntToCost(gold));
  if (lbTitle) SetLabelText(*lbTitle, Msg::PAUSE());
  if (lbReward) SetLabelText(*lbReward, Msg::Get(30));
  if (lbEnemies) SetLabelText(*lbEnemies, Msg::Get(29));
  if (lbResume) SetLabelText(*lbResume, Msg::RESUME());
  if (lbWorld) SetLabelText(*lbWorld, Msg::WORLD());
  if (lbSmith) SetLabelText(*lbSmith, Msg::SMITH());
  if (lbRetry) SetLabelText(*lbRetry, Msg::RETRY());
}

void UiPause::BuildCards() {
  newStage = false;
  // The entries are positions in the last stage's roster; kept, they would suppress the marks of
  // the new enemies in the same places.
  listMonsterKillCheck.clear();
  // The old cards are destroyed at once, so they no longer stand under the grid when it is laid
  // out below.
  for (const eng::Ref<ItemPauseMonter>& card : listItemPauseMonster)
    if (card) world().DestroyImmediate(&card->gameObject());
  listItemPauseMonster.clear();
  if (!UnitManager::ins || !uiGrid) return;
  const int n = int(UnitManager::ins->GetEnemyAll().size());
  for (int i = 0; i < n; ++i) {
    eng::GameObject* go = res ? Util::Instantiate(res, &uiGrid->transform()) : nullptr;
    ItemPauseMonter* card = go ? go->GetComponent<ItemPauseMonter>() : nullptr;
    // Without a usable template the row ends here; the sizes below still follow the enemy count.
    if (!card) break;
    listItemPauseMonster.emplace_back(card);
    Util::InitTransform(go->transform());
    go->SetActive(true);
    card->index = i;
    card->SetScale(CardScale(n));
    card->MakeManekin();
    card->youAreOnlyOne = n == 1;
    card->UpdateDisplay(false);
  }
  uiGrid->cellWidth = CellWidth(n);
  // The row stands centred in the popup.
  eng::Vector3 at = uiGrid->transform().localPosition();
  // Moves the start left by half the distance from the first card to the last. Four cards of width
  // 100 at grid scale 1 give -(3 * 100) / 2 = -150. The grid's own scale is multiplied in because
  // the position is in its parent's units; y and z are kept.
  at.x = -float(std::max(n - 1, 0)) * uiGrid->cellWidth / 2 * uiGrid->transform().localScale().x;
  uiGrid->transform().SetLocalPosition(at);
  uiGrid->Reposition();
}

void UiPause::ShowKillMarks() {
  for (const eng::Ref<ItemPauseMonter>& card : listItemPauseMonster) {
    if (!card) continue;
    const int i = card->index;
    // By the card's own enemy: the roster's IsDeadEnemy looks monsters up by their id, and a
    // position passed to it would never match.
    const BattleUnit* enemy = UnitManager::ins ? UnitManager::ins->GetEnemyByIndexA(i) : nullptr;
    const bool dead = enemy && !enemy->isLive;
    const bool marked = std::find(listMonsterKillCheck.begin(), listMonsterKillCheck.end(), i) != listMonsterKillCheck.end();
    // True is passed once per fallen enemy, on the first pause after its death. Live enemies and
    // those already marked get false, so a mark doesn't play again each time the popup opens.
    if (dead && !marked) {
      listMonsterKillCheck.push_back(i);
      card->UpdateDisplay(true);
    } else {
      card->UpdateDisplay(false);
    }
  }
}

}  // namespace game
