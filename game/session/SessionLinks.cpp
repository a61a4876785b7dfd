/*
 * Forwards the session's requests to the level's singletons and holds no state. A call through a
 * singleton that is absent does nothing, so a session can run with parts of the level left out.
 * Two calls form a pair: AfterBattleStart pauses the enemy timer and locks swaps, and PlayBegins
 * undoes both, so the board stays locked until the second is made.
 */
#include "game/session/SessionLinks.h"

#include "engine/core/World.h"
#include "game/app/GameManager.h"
#include "game/app/MainManager.h"
#include "game/app/UILoading.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/AutoCore.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/EnemyAtkTimer.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/ControlAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/GoalCounters.h"
#include "game/board/Ladybird.h"
#include "game/data/ItemStage.h"
#include "game/rules/GameSetting.h"
#include "game/session/GameField.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionWeeds.h"
#include "game/session/UiGameLimit.h"
#include "game/ui/UiToast.h"

namespace game {

namespace {

// The monsters' clock waits for play: it starts from nothing once the description has closed.
EnemyAtkTimer* LevelEnemyTimer() {
  // Null both without a battle and with a battle that has no timer, so callers test a single
  // pointer.
  return BattleAssistant::main ? BattleAssistant::main->enemyAtkTimer.get() : nullptr;
}

}  // namespace

const ItemStage* SessionLinks::Selected() {
  // A negative code means no stage; otherwise the pointer is to the table's own row, so callers
  // must not delete it.
  const int code = GameSetting::selectedStageIdxA();
  return code < 0 ? nullptr : &ItemStage::Get(code);
}

// Both counts read a running counter, so the world argument is unused and no search is made.
int SessionLinks::CountBlocks(eng::World& /*world*/) { return BlockCnt::live; }
int SessionLinks::CountJelly(eng::World& /*world*/) { return JellyCnt::live; }

void SessionLinks::AllowPlayerSwaps(bool on) {
  // A separate switch from the swapLock set in AfterBattleStart and PlayBegins: turning this on
  // does not release that lock.
  if (AnimationAssistant::main) AnimationAssistant::main->iteraction = on;
}
void SessionLinks::SetBoardInput(bool on) {
  if (ControlAssistant::main) ControlAssistant::main->SetEnabled(on);
}
void SessionLinks::StartSideRoutines(SessionAssistant& session) {
  session.StartRoutine(session.ShowingHintRoutine(), "ShowingHintRoutine");
  session.StartRoutine(session.ShuffleRoutine(), "ShuffleRoutine");
  session.StartRoutine(session.FindingSolutionsRoutine(), "FindingSolutionsRoutine");
  // Started under the name IllnessRoutine, so a lookup by name must use that and not the
  // function's name.
  session.StartRoutine(WeedGrowthRoutine(session), "IllnessRoutine");
}
void SessionLinks::AfterBattleStart() {
  if (EnemyAtkTimer* timer = LevelEnemyTimer()) {
    timer->Reset();
    timer->Pause();
  }
  if (PSoundManager::ins && GameManager::ins && GameManager::ins->clipBattle)
    PSoundManager::ins->PlayBgmFade(GameManager::ins->clipBattle);
  if (AnimationAssistant::main) AnimationAssistant::main->swapLock = true;
  // A loading page that is already closed is left alone.
  if (UILoading::ins && UILoading::ins->IsOpeningOrOpen()) UILoading::ins->DissMiss();
}
void SessionLinks::PlayBegins() {
  if (EnemyAtkTimer* timer = LevelEnemyTimer()) timer->UnPause();
  if (AnimationAssistant::main) AnimationAssistant::main->swapLock = false;
}
void SessionLinks::ShowLevelDisplay(Limitation limit) {
  if (UiGameMenu::ins) UiGameMenu::ins->BringIn(true);
  if (UiGameLimit::ins) UiGameLimit::ins->BringIn(limit);
}
void SessionLinks::ShowBackdrop() {
  if (GameField::ins) GameField::ins->In_ShowA();
}
void SessionLinks::UpdateTurnInfo(bool pulse) {
  if (UiGameLimit::ins) UiGameLimit::ins->UpdateTurnInfo(pulse);
}

void SessionLinks::Shot(const std::string& sound) { AudioAssistant::Shot(sound); }

void SessionLinks::Toast(const std::string& text) {
  if (!UiToast::ins) return;
  // The text is set before the toast comes in, so it does not appear with an earlier message.
  UiToast::ins->Init(text);
  UiToast::ins->BringIn();
}

void SessionLinks::SendLadybird(Slot* target) { Ladybird::Send(target); }
int SessionLinks::LiveLadybirds() { return Ladybird::liveCnt; }
void SessionLinks::StopAutoPlay() {
  if (AutoCore::ins) AutoCore::ins->Stop();
}
void SessionLinks::RemoveField() {
  if (FieldAssistant::main) FieldAssistant::main->RemoveField();
}

}  // namespace game
