/*
 * Runs a level session from its start to its win or loss. StartSessionB stops the old routines and
 * CoStartSessionB sets the goal counts, then starts several watches side by side, while the locks
 * hold play back until the mission description has closed. The watches talk through flags:
 * BattleRoutine reports the battle's end, TargetSessionB answers with the outcome, and BaseSession
 * takes the losing or the winning path. Reset has to come before a start, because an over-flag
 * left from the last level would end BaseSession's wait at once. The gates combine isPlaying with
 * the busy counters to decide what the board may do next.
 */
#include "game/session/SessionAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/MainManager.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleDisplay.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/board/BlockInterface.h"
#include "game/board/Chip.h"
#include "game/board/ControlAssistant.h"
#include "game/board/GoalCounters.h"
#include "game/board/Slot.h"
#include "game/board/SugarChip.h"
#include "game/board/UiLadyBird.h"
#include "game/board/Utils.h"
#include "game/data/ItemStage.h"
#include "game/data/TimeHandler.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionLinks.h"
#include "game/session/UiBanners.h"
#include "game/session/UiMissionDesc.h"
#include "game/session/UiSubMission.h"
#include "game/ui/CPanel.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/UiCam.h"
#include "game/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Ref<SessionAssistant> SessionAssistant::main;

void SessionAssistant::Awake() {
  main = this;
  AwakeMatching();
  RegisterWords();
  RegisterDevActions();
}

void SessionAssistant::RegisterDevActions() {
  // Either end of a level at once, through the outcome watch as a played end would go. The
  // console outlives the level, so the actions find the session when pressed.
  DebugPanel::AddDelegate("Complete the level", [] {
    SessionAssistant* s = main.get();
    if (!s || !s->isPlaying) return;
    s->reachedTheTarget = true;
    s->SetMovesCount(0);
    s->timeLeft = 0;
    // ScoreBar fills toward this score at its own pace and awards the stars on the way.
    if (LevelProfile::main) s->scoreA = LevelProfile::main->thirdStarScore;
  });
  DebugPanel::AddDelegate("Fail the level", [] {
    SessionAssistant* s = main.get();
    if (!s || !s->isPlaying) return;
    // BaseSession's wait ends on this flag, and with reachedTheTarget false it goes on to the lost
    // level.
    s->limitationRoutineIsOver = true;
    s->reachedTheTarget = false;
    s->SetMovesCount(0);
    s->timeLeft = 0;
  });
}

void SessionAssistant::OnDestroy() {
  Manager::OnDestroy();
  // A ladybird in flight holds one count of the shared uiAnimation. The flag marks that this
  // session owns it, so that the count is given back once, whether here or in the routine's own
  // cleanup.
  if (ladyBirdUiAnimation_) --CPanel::uiAnimation;
  ladyBirdUiAnimation_ = false;
  // Another session may have taken over main by now, so only its own entry is cleared.
  if (main == this) main.Reset();
}

namespace {
bool LadyBirdTargeting() { return GameSystem::ladyBirdTime; }
bool BattleHolds() { return BattleAssistant::main && BattleAssistant::main->battleRoutine_autoMode(); }
}  // namespace

void SessionAssistant::SetMovesCount(int v) {
  movesCount_ = v;
  // Listeners are told on every call, even when the value has not changed.
  if (onChangeMoveCount.Count() > 0) onChangeMoveCount.Invoke(v);
}

// Does nothing without a session. The limits come from LevelProfile::main, so the new level's
// profile has to be in place first. Routines keep running through this; StartSessionB is what
// stops them.
void SessionAssistant::Reset() {
  SessionAssistant* s = main.get();
  if (!s) return;
  s->animate = s->gravity = s->matching = 0;
  GameSystem::ladyBirdTime = false;
  s->stars = s->eventCount = s->lastMovementId = s->swapEvent = s->scoreA = 0;
  // Shuts all the gates until CoStartSessionB raises it again.
  s->isPlaying = false;
  const LevelProfile* p = LevelProfile::main.get();
  s->SetMovesCount(p ? p->moveCount : 0);
  s->timeLeft = p ? static_cast<float>(p->duration) : 0.0f;
  s->countOfEachTargetCount = {};
  s->bonusRoutine = RoutineState::Null;
  s->reachedTheTarget = s->outOfLimit = s->targetRoutineIsOverA = false;
  s->limitationRoutineIsOver = s->battleRoutineIsOverA = false;
  SessionLinks::AllowPlayerSwaps(true);
}

void SessionAssistant::StartSessionB(FieldTarget sessionType, Limitation /*limitationType*/) {
  // Watches left from an earlier start would write the same flags as the new ones. The quit flags
  // are cleared with them, since a waiting quit is stopped here too.
  StopAllRoutines();
  quitting_ = quitDeferred_ = false;
  StartRoutine(CoStartSessionB(sessionType), "CoStartSessionB");
}

eng::Routine SessionAssistant::CoStartSessionB(FieldTarget sessionType) {
  // Lowers the loading state even if the routine is stopped before it reaches its own call below.
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  // The gates open with isPlaying, but the four locks stay on until the begin step in
  // OnMissionDescAnswer.
  timeLock = hintLock = solutionLock = suffleCheckLock = isPlaying = true;
  suffleActive = isBonusIntroTime = fakeShuffleActive2 = false;
  coinFromMonster = 0;
  UiMissionDesc::wasPlayClearAnimation = false;

  RestTurnOfHero();
  if (MainManager::ins) MainManager::ins->inMainAfter = Result::No;

  // The stage's limit, when a stage is selected, replaces the duration that Reset took from the
  // profile.
  if (const ItemStage* stage = SessionLinks::Selected()) timeLeft = static_cast<float>(stage->itimelimit);
  // Counts what stands on the board, so the board must be built before the session starts.
  blockCountTotal = SessionLinks::CountBlocks(world());
  ForceToTimeLimitation();
  StartRoutine(TimeLimitation(), "TimeLimitation");

  LevelProfile* profile = LevelProfile::main.get();
  switch (sessionType) {
    case FieldTarget::Jelly: jellyCountTotal = SessionLinks::CountJelly(world()); break;
    case FieldTarget::SugarDrop:
      targetSugarDropsCount = 0;
      creatingSugarDropsCount = profile ? profile->targetSugarDropsCount : 0;
      break;
    case FieldTarget::Color:
      if (profile) {
        for (int i = 0; i < 6; ++i) {
          // A goal of 1 counts as none, and the shared profile keeps the 0.
          if (profile->countOfEachTargetCount[i] == 1) profile->countOfEachTargetCount[i] = 0;
          // The profile lists goals by its own colour order and colorMask turns that into the
          // board's colour id: with colorMask[0] = 3 and a first goal of 20, entry 3 gets 20.
          countOfEachTargetCount[static_cast<size_t>(colorMask[i])] = profile->countOfEachTargetCount[i];
        }
      }
      // Copies the counts as they stand, so it must follow the loop that fills them.
      SetMaxOfEachTargetCount();
      break;
    default: break;
  }
  SessionLinks::ShowLevelDisplay(profile ? profile->limitation : Limitation::Moves);

  BattleDisplay::Show();
  SessionLinks::ShowBackdrop();

  // The watches start while the locks are still on, and BaseSession depends on the flags that the
  // others raise.
  StartRoutine(TargetSessionB(), "TargetSessionB");
  StartRoutine(BaseSession(), "BaseSession");
  SessionLinks::StartSideRoutines(*this);
  StartRoutine(BattleRoutine(), "BattleRoutine");

  if (ScoreToDamage::ins) ScoreToDamage::ins->Play();
  if (BattleAssistant::main) BattleAssistant::main->PlayBattleRoutine();
  SessionLinks::AfterBattleStart();

  while (UiSystem::IsUiBlock()) co_await eng::NextFrame{};

  SetLoading(false);
  if (UiMissionDesc::ins) {
    UiMissionDesc::ins->BringIn([this](Result r) { OnMissionDescAnswer(r); });
  } else {
    // Without a description panel the answer is given at once; otherwise the locks would never be
    // released.
    OnMissionDescAnswer(Result::Ok);
  }
}

void SessionAssistant::OnMissionDescAnswer(Result /*result*/) {
  if (UiSubMission::ins) UiSubMission::ins->BringIn();
  // The panel may call back after the session is gone, so the callback holds a reference it can
  // test instead of a bare this.
  eng::Ref<SessionAssistant> self = this;
  // Play begins once the description has closed.
  auto begin = [self] {
    if (!self) return;
    SessionLinks::PlayBegins();
    self->timeLock = self->hintLock = self->solutionLock = self->suffleCheckLock = false;
    if (UnitManager::ins) UnitManager::ins->UnPauseSkillCoolTime();
  };
  if (UiMissionDesc::ins && UiMissionDesc::ins->isOpen()) {
    UiMissionDesc::ins->DissMiss(begin);
  } else {
    begin();
  }
}

// --- gates ---

bool SessionAssistant::CanIAnimateA() const {
  // Leaves out animate, so one swap in progress does not bar another.
  return isPlaying && gravity == 0 && matching == 0 && !LadyBirdTargeting() && !BattleHolds();
}

// Leaves out matching, so matches may be resolved while earlier pieces are still being destroyed.
bool SessionAssistant::CanIMatch() const { return isPlaying && animate == 0 && gravity == 0 && !LadyBirdTargeting(); }

bool SessionAssistant::CanIGravity() const {
  if (!isPlaying) return false;
  // With 2 pieces falling and 1 being destroyed the answer is yes; with none falling and 1 being
  // destroyed it is no.
  return (animate == 0 && matching == 0 && !LadyBirdTargeting()) || gravity > 0;
}

bool SessionAssistant::CanIBattle() const {
  return isPlaying && animate == 0 && matching == 0 && gravity == 0 && !LadyBirdTargeting();
}

bool SessionAssistant::CanIWait() const { return CanIBattle() && !BattleHolds(); }

bool SessionAssistant::IsPuzzleHoldeByBattle() const {
  // Quick battle is tested first and so also overrides the overlay's fakeShuffleActive2.
  if (UserData::data && UserData::data->quickBattle) return false;
  return BattleHolds() || fakeShuffleActive2;
}

bool SessionAssistant::IsMissionClear() const {
  const LevelProfile* p = LevelProfile::main.get();
  // A missing profile reads as None, so p is known to be set in the cases that use it.
  switch (p ? p->target : FieldTarget::None) {
    case FieldTarget::Jelly: return JellyCnt::live == 0;
    case FieldTarget::Block: return BlockCnt::live == 0;
    case FieldTarget::Color: return IsColorMissionClear();
    case FieldTarget::SugarDrop: return targetSugarDropsCount == p->targetSugarDropsCount;
    case FieldTarget::None: return false;
  }
  return false;
}

bool SessionAssistant::IsColorMissionClear() const {
  int sum = 0;
  for (int c : countOfEachTargetCount)
    if (c >= 0) sum += c;
  return sum == 0;
}

std::string SessionAssistant::GetTargetModeName() const {
  const LevelProfile* p = LevelProfile::main.get();
  switch (p ? p->target : FieldTarget::None) {
    case FieldTarget::None: return "Target Score";
    case FieldTarget::Jelly: return "Jelly Crush";
    case FieldTarget::Block: return "Block Crush";
    case FieldTarget::Color: return "Color Collection";
    case FieldTarget::SugarDrop: return "Sugar Drop";
  }
  return "Unknown";
}

void SessionAssistant::GamePause() {
  // Fetched on first use and kept, so pause and resume act on the same handler.
  if (!timeHandler_) timeHandler_ = TimeHandler::Get(gameObject());
  timeHandler_->set_pause(true);
}

void SessionAssistant::GameResume() {
  if (!timeHandler_) timeHandler_ = TimeHandler::Get(gameObject());
  timeHandler_->set_pause(false);
}

// --- watches ---

eng::Routine SessionAssistant::BattleRoutine() {
  for (;;) {
    const bool enemiesDead = !UnitManager::ins || UnitManager::ins->GetLiveEnemyCount() == 0;
    // A battle action still pending holds the end back even when no enemy is left alive.
    const bool pending = BattleAssistant::main && BattleAssistant::main->HasSomeAction();
    if (enemiesDead && !pending) {
      battleRoutineIsOverA = true;
      co_return;
    }
    co_await eng::WaitSeconds{0.2f};
  }
}

namespace {
// Goes by the enemies' total hit points, while BattleRoutine goes by the count of live ones. No
// unit manager counts as zero.
bool EnemiesAtZero() { return !UnitManager::ins || UnitManager::ins->GetHpEnemyAll() <= 0; }
}  // namespace

eng::Routine SessionAssistant::TargetSessionB() {
  // Cleared only at the start: once the enemies' hit points are seen at zero, this routine never
  // takes the target back.
  reachedTheTarget = false;
  for (;;) {
    // Reaching the target does not end the watch by itself; it waits for the limit or the battle
    // to end. The enemies are checked once more before the over-flag goes up, so that BaseSession
    // does not read an outcome up to 0.33 s old.
    if (outOfLimit || battleRoutineIsOverA) {
      if (EnemiesAtZero()) reachedTheTarget = true;
      targetRoutineIsOverA = true;
      co_return;
    }
    co_await eng::WaitSeconds{0.33f};
    if (EnemiesAtZero()) reachedTheTarget = true;
  }
}

eng::Routine SessionAssistant::BaseSession() {
  while (!limitationRoutineIsOver && !targetRoutineIsOverA) co_await eng::NextFrame{};
  isBonusIntroTime = true;
  SessionLinks::AllowPlayerSwaps(false);
  // The outcome is read once, here; from this point the path is fixed.
  if (!reachedTheTarget) {
    SessionLinks::RemoveField();
    ShowLosePopup();
    co_return;
  }
  if (UnitManager::ins) UnitManager::ins->PlayAni_HeroVictory();
  co_await eng::WaitSeconds{0.2f};
  if (UiClearStage::ins) UiClearStage::ins->BringIn();
  if (BattleAssistant::main) BattleAssistant::main->PlaySound_TargetIsReached();
  co_await eng::WaitSeconds{2.0f};
  if (UiClearStage::ins) UiClearStage::ins->DissMiss();
  {
    // The clear banner has just been dismissed, and the bonus time should not begin under pages
    // that still animate.
    auto pagesQuiet = [] { return CPanel::uiAnimation == 0; };
    co_await Utils::WaitFor(pagesQuiet, 0.4f);
  }
  co_await eng::WaitSeconds{0.2f};
  co_await BonusTimeRoutine();
  {
    // CanIWait is false while isPlaying is off, so play has to stay on through the bonus time for
    // the victory to follow.
    auto quiet = [this] { return CanIWait(); };
    co_await Utils::WaitFor(quiet, 1.0f);
  }
  In_YouWin();
}

// --- ladybird targeting ---

void SessionAssistant::LadyBridFly(std::function<void()> onFly) {
  // The handle is kept so that LadyBirdFlyCancel can stop the targeting midway.
  ladyBirdRoutine = StartRoutine(CoLadyBirdFly(std::move(onFly)), "CoLadyBirdFly");
}

void SessionAssistant::LadyBirdFlyCancel() {
  // The shared state is put back directly, so a cancel also restores the board when no targeting
  // routine is running.
  GameSystem::ladyBirdTime = false;
  if (UiLadyBird::ins) UiLadyBird::ins->DissMiss();
  SessionLinks::SetBoardInput(true);
  if (ladyBirdRoutine.IsRunning()) StopRoutine(ladyBirdRoutine);
}

eng::Routine SessionAssistant::CoLadyBirdFly(std::function<void()> onFly) {
  // Shuts every gate of the board until the routine ends, which includes the flight and not just
  // the picking.
  GameSystem::ladyBirdTime = true;
  SessionLinks::SetBoardInput(false);
  // However it ends (picked, cancelled, stopped with the session), the board comes back.
  eng::ScopeExit restore([this] {
    if (ladyBirdUiAnimation_) --CPanel::uiAnimation;
    ladyBirdUiAnimation_ = false;
    GameSystem::ladyBirdTime = false;
    if (UiLadyBird::ins) UiLadyBird::ins->DissMiss();
    SessionLinks::SetBoardInput(true);
  });
  if (UiLadyBird::ins) {
    eng::Ref<SessionAssistant> self(this);
    UiLadyBird::ins->BringIn([self] {
      if (self) self->LadyBirdFlyCancel();
    });
  }
  eng::Ref<Slot> picked;
  for (;;) {
    const eng::Input& in = world().input();
    bool tapped = in.GetMouseButtonDown(0);
    eng::Vector2 at = in.mousePosition();
    // A finger counts when it lifts, a mouse when it presses; if both report in one frame, the
    // finger's position is used.
    if (in.touchCount() > 0 && in.GetTouch(0).phase == eng::PointerPhase::Ended) {
      tapped = true;
      at = in.GetTouch(0).position;
    }
    // A tap on the interface, such as a cancel button, must not pick the cell beneath it.
    if (tapped && !UiCam::IsThereUI(at)) {
      if (slotFromTouch) picked = slotFromTouch(at);
      else if (ControlAssistant::main) picked = ControlAssistant::main->GetSlotFromTouch();
    }
    if (Slot* s = picked.get()) {
      Chip* chip = s->GetChip();
      // A cell that is empty or holds another piece ends the picking; a sugar chip keeps the
      // player choosing.
      if (!chip || !chip->GetComponent<SugarChip>()) break;
    }
    co_await eng::NextFrame{};
  }
  if (UiLadyBird::ins) UiLadyBird::ins->DissMiss();
  if (onFly) onFly();
  // onFly has run since the pick, so the reference is read again rather than reusing the earlier
  // pointer.
  if (Slot* s = picked.get()) {
    if (s->block) s->block->Focus();
    if (Chip* chip = s->GetChip()) chip->Focus();
  }
  // Count and flag go up together with no wait between them, so a stop during the flight always
  // finds them matching.
  ++CPanel::uiAnimation;
  ladyBirdUiAnimation_ = true;
  SessionLinks::SendLadybird(picked.get());
  while (SessionLinks::LiveLadybirds() > 0) co_await eng::WaitSeconds{0.2f};
}

// Needs a current world; it is used without a test, as in EffectRandom.
eng::Random& SessionAssistant::BoardRandom() { return eng::World::Current()->gameplayRandom(); }

eng::Random& SessionAssistant::EffectRandom() { return eng::World::Current()->cosmeticRandom(); }

}  // namespace game
