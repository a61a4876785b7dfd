// The level's end: bonus time, the win's rewards and its one save, the result and the
// costume changes, a loss, and the quit back to the lobby.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/MainManager.h"
#include "game/app/UILoading.h"
#include "game/app/Waiter.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/board/Utils.h"
#include "game/data/Const.h"
#include "game/data/ItemStage.h"
#include "game/lobby/UiChangeCostume.h"
#include "game/lobby/UiResource.h"
#include "game/lobby/UiRewardBox.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/session/GameField.h"
#include "game/session/HudLinks.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionLinks.h"
#include "game/session/UiResult.h"
#include "game/ui/CPanel.h"
#include "game/ui/UiSystem.h"

#include <algorithm>
#include <map>
#include <memory>

namespace game {

namespace {
bool BattleHoldsBoard() { return BattleAssistant::main && BattleAssistant::main->battleRoutine_autoMode(); }
}  // namespace

// Quiet for a second and no chip going; again while one is.
eng::Routine SessionAssistant::WaitBoardAtRest() {
  auto quiet = [this] { return CanIWaitWithBattle(); };
  do {
    co_await Utils::WaitFor(quiet, 1.0f);
  } while (AnyChipDestroying());
}

// Spends the remaining seconds as bonus play. AutoRoutineA stays out while isBonusIntroTime is up
// and can finish only once bonusRoutine reads Stop, so both ways out of here must set it.
eng::Routine SessionAssistant::BonusTimeRoutine() {
  isBonusIntroTime = true;
  // No time left means no bonus: the state goes straight to Stop, and neither the banner nor the
  // score reset is run.
  if (timeLeft <= 0) {
    isBonusIntroTime = false;
    bonusRoutine = RoutineState::Stop;
    SessionLinks::AllowPlayerSwaps(false);
    co_await eng::WaitSeconds{1.0f};
    co_return;
  }
  HudLinks::ScoreToZero();
  // From here SetScore shows plain points instead of points times the hero's attack.
  bonusRoutine = RoutineState::Active;
  co_await eng::NextFrame{};
  SessionLinks::AllowPlayerSwaps(true);
  HudLinks::LimitBonusLook();
  if (const float opening = HudLinks::BringInBonusBanner(); opening > 0) co_await eng::WaitSeconds{opening};

  isBonusIntroTime = false;
  if (UnitManager::ins)
    if (BattleUnit* hero = UnitManager::ins->GetFightingHero()) hero->In_Hide();
  // The countdown below stands still while this mode is on, so it is turned off and awaited first.
  if (BattleAssistant::main) BattleAssistant::main->set_battleRoutine_autoMode(false);
  while (BattleHoldsBoard()) co_await eng::NextFrame{};

  while (timeLeft > 0) {
    co_await eng::WaitSeconds{1.0f};
    // A second is taken only when neither a ladybird nor the battle holds the board; 2.5 runs as
    // 1.5, 0.5, 0.
    if (!GameSystem::ladyBirdTime && !BattleHoldsBoard()) timeLeft = std::max(timeLeft - 1.0f, 0.0f);
    // Turns are topped up or offered only while the mission is still open; once it is clear,
    // running out of turns ends the bonus.
    if (!IsMissionClear()) {
      AutoUseSandglass();
      if (turnOfHero <= 0) {
        co_await WaitBoardAtRest();
        while (BattleAssistant::main && BattleAssistant::main->HasSomeAction()) co_await eng::WaitSeconds{0.2f};
        wait = true;
        if (BattleAssistant::main) BattleAssistant::main->BuySandglass(Kind::Turn, [this] { wait = false; });
        else wait = false;
        while (wait) co_await eng::WaitSeconds{0.5f};
      }
    }
    if (turnOfHero <= 0) break;
  }
  bonusRoutine = RoutineState::Stop;
  // Swaps are shut before the wait, so no new move by the player keeps the board from settling.
  SessionLinks::AllowPlayerSwaps(false);
  co_await WaitBoardAtRest();
  const float closing = HudLinks::CloseLimitDisplay();
  co_await eng::WaitSeconds{0.2f};
  HudLinks::CloseBonusBanner();
  if (closing > 0) co_await eng::WaitSeconds{closing / 2};
}

void SessionAssistant::In_YouWin() { StartRoutine(Co_YouWin(), "Co_YouWin"); }

// Pays out the win and saves it in one go, without a wait in between; the returned values are for
// the result page.
SessionAssistant::WinRewards SessionAssistant::GrantWin() {
  WinRewards w;
  GameSystem* rules = GameSystem::ins.get();
  UserData* user = UserData::data.get();
  if (!rules || !user) return w;
  const int stage = GameSetting::selectedStageIdxA();
  // Read before AddClearStage below; afterwards a first win would look like a replay and lose the
  // item and the stage's own reward.
  const bool clearedBefore = user->IsClearStage(stage);

  std::map<int, int> banked;
  if (ScoreToDamage::ins)
    for (const auto& [hero, points] : ScoreToDamage::ins->dicHeroScore) banked[hero] += points;
  w.heroes = rules->IncreaseExpByWin(stage, banked);
  w.gold = rules->IncreaseGoldByWin(stage) + coinFromMonster;
  // Only the monsters' coins are added here, while w.gold is the total to show: 120 from the stage
  // and 30 from monsters reads 150.
  user->gold(user->gold() + coinFromMonster);
  // Items come from a first clear, and only if the bag has room.
  if (!user->IsBagFull() && !clearedBefore) w.itemId = rules->GainItemByWin(stage);
  // The sub-mission pays the stage's own reward on a first clear, 50 gold on a replay; not
  // cleared, the result shows the same kind with 0.
  const ItemStage& row = ItemStage::Get(stage);
  w.missionType = clearedBefore ? Const::STAGE_REWARD_TYPE_GOLD : row.irewardtype;
  if (IsMissionClear()) {
    w.missionValue = clearedBefore ? kReplayMissionGold : row.imissionqty;
    rules->GainRewardForStageClear(w.missionType, w.missionValue);
    if (UiResource::ins) UiResource::ins->ChangedByStageClearReward(w.missionType);
  }
  user->AddClearStage(stage);
  // The win's one save: until it is on disk nothing of the win is.
  rules->hooks().SaveUserData();
  return w;
}

eng::Routine SessionAssistant::Co_YouWin() {
  SessionLinks::StopAutoPlay();
  isPlaying = false;
  // Granted and saved before the first page opens, so the rewards do not depend on how the pages
  // are closed.
  const WinRewards w = GrantWin();
  if (PSoundManager::ins) PSoundManager::ins->FadeOutBgm();
  if (BattleAssistant::main) BattleAssistant::main->PlaySound_YouWin();
  co_await CoResult(w.itemId, w.gold, w.heroes, w.missionType, w.missionValue);
  co_await CoChangedCostume();
  // Without a result page the level still has to be left, so the closing handler is called
  // directly.
  if (UiResult::ins) UiResult::ins->ShowBtn([this](Result r) { OnClosed_UiResult(r); });
  else OnClosed_UiResult(Result::No);
}

eng::Routine SessionAssistant::CoResult(int rewardItemId, int rewardGold, std::vector<UiResultData> heroes,
                                        int missionType, int missionValue) {
  if (UiResult::ins) {
    // Shared with the callback, so the waiter lives until both the page and this coroutine have
    // let go of it.
    auto counted = std::make_shared<Waiter>();
    UiResult::ins->BringIn({}, [counted] { counted->Finish(); }, rewardGold, std::move(heroes), rewardItemId,
                           missionType, missionValue, false);
    co_await counted->CanIWait();
  }
  // A negative id stands for no item, and the box is then skipped.
  if (rewardItemId >= 0 && UiRewardBox::ins) {
    auto box = std::make_shared<Waiter>();
    UiRewardBox::ins->BringIn(box->OnFinish(), rewardItemId);
    co_await box->CanIWait();
  }
  if (UiResource::ins) UiResource::ins->BringIn();
}

eng::Routine SessionAssistant::CoChangedCostume() {
  if (!UnitManager::ins || !UiChangeCostume::ins) co_return;
  // Changed heroes are shown one at a time: the loop goes on when the page's callback has set the
  // flag.
  for (int hero : UnitManager::ins->GetCostumeChangedHeros()) {
    eng::GameObject* newLook = UnitManager::ins->GetManekinCurrent(hero);
    eng::GameObject* oldLook = UnitManager::ins->GetManekinOld(hero);
    auto skipped = std::make_shared<bool>(false);
    UiChangeCostume::ins->BringIn(
        [skipped] {
          *skipped = true;
          if (UiChangeCostume::ins) UiChangeCostume::ins->DissMiss();
        },
        oldLook, newLook, hero);
    while (!*skipped) co_await eng::NextFrame{};
  }
}

void SessionAssistant::OnClosed_UiResult(Result result) {
  if (MainManager::ins) MainManager::ins->inMainAfter = result;
  Quit();
}

void SessionAssistant::ShowLosePopup() {
  isPlaying = false;
  Quit();
}

// May be called repeatedly: quitting_ drops calls once the quit has begun, and quitDeferred_ keeps
// a second waiting routine from being started.
void SessionAssistant::Quit() {
  if (quitting_) return;
  // A page still animating: the quit waits for it rather than being lost, once.
  if (CPanel::uiAnimation > 0) {
    if (!quitDeferred_) {
      quitDeferred_ = true;
      StartRoutine(QuitWhenPagesRest(), "QuitWhenPagesRest");
    }
    return;
  }
  quitDeferred_ = false;
  quitting_ = true;
  isPlaying = false;
  // Must come before QuitRoutine is started, or it would stop that too.
  StopAllRoutines();
  if (BattleAssistant::main) BattleAssistant::main->StopBattleRoutine();
  StartRoutine(QuitRoutine(), "QuitRoutine");
}

eng::Routine SessionAssistant::QuitWhenPagesRest() {
  while (CPanel::uiAnimation > 0) co_await eng::NextFrame{};
  // Cleared first, so that Quit can defer again should another page begin to animate.
  quitDeferred_ = false;
  Quit();
}

eng::Routine SessionAssistant::QuitRoutine() {
  isPlaying = false;
  {
    // The enclosing block ends before In_Main, so loading is lowered before the lobby is opened,
    // and also if the routine is destroyed halfway.
    eng::ScopeExit lower([this] { SetLoading(false); });
    SetLoading(true);
    if (UILoading::ins) UILoading::ins->BringIn();
    while (UiSystem::IsUiBlock()) co_await eng::NextFrame{};

    // The field and the units are taken down only after the loading page was called in and the UI
    // no longer blocks.
    SessionLinks::RemoveField();
    Utils::waitingStatus = "Cleaning";
    HudLinks::CloseLevelDisplay();
    if (ScoreToDamage::ins) ScoreToDamage::ins->Stop();
    if (GameField::ins) GameField::ins->In_HideA();
    if (UnitManager* units = UnitManager::ins.get()) {
      units->ClearBoss();
      units->KillHeros();
      units->HideAllUnitA();
    }
  }
  if (MainManager::ins) MainManager::ins->In_Main();
}

}  // namespace game
