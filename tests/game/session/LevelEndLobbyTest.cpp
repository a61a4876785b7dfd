// The level's end in the whole game: bonus time, the result and its answers, the continue and
// revive offers, the pause's monster cards.
#include "tests/game/session/LevelEndFlow.h"

#include "game/battle/BattleAssistant.h"
#include "game/battle/ItemPauseMonter.h"
#include "game/data/ItemStage.h"
#include "game/data/Msg.h"
#include "game/lobby/UiInventory.h"
#include "game/player/SaveCodec.h"
#include "game/player/SaveManager.h"
#include "game/rules/GameSystem.h"
#include "game/session/ItemResultIcon.h"
#include "game/session/ItemReviveHeroDeath.h"
#include "game/session/UiBanners.h"
#include "game/session/UiGameLimit.h"
#include "game/session/UiNoMore.h"
#include "game/session/UiPause.h"
#include "game/session/UiRevive.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/UiMsg.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <string>

namespace game::test {
namespace {

// Plays whole levels from the lobby and checks what their end leaves behind: the pay, the saved
// record, the popups and the order in inMainAfter that decides what comes next. The tests share
// the game's singletons and follow one path: ReachLobby, then StartLevel, then an end forced by
// writing the clock, the turns or the fighters' life. Popups and scene changes take frames, so a
// tap is followed by a wait on a condition, usually joined with Rest so that no animation is
// running at the next tap.
class LevelEndInLobby : public LevelEndFlow {
 protected:
  // Looks only under the popup's own panel and answers null when there is no panel or no message,
  // so waits can poll it both for the message coming and for it going.
  static UiMsg* MsgOn(UiBase& popup) { return popup.myPanel ? UiMsg::Find(*popup.myPanel) : nullptr; }
  static bool Rest() { return UiSystem::uiAnimationA == 0; }
  // Unlike KillEnemies, which writes isLive itself, this empties the life and then runs In_Dead.
  // The revive tests need the hero both not live and listed by GetDeadHeros afterwards.
  static void Down(BattleUnit& hero) {
    hero.unitLife->set_hp(0);
    hero.In_Dead();
  }
};

TEST_F(LevelEndInLobby, AWinWithTimeLeftRunsBonusTimePaysOnceAndNextIsTheLobbysOrder) {
  ReachLobby();
  const int stage = StageOfLevel(1);
  const int gold = UserData::data->gold();
  const int exp = UserData::data->dicEquipCharacters.begin()->second.exp;
  // Asked before the win, because the amount is worked out from the list of cleared stages and the
  // win adds this stage to it.
  const int clearGold = ItemStage::GetGoldOfStageClear(stage, &UserData::data->clearStages);
  StartLevel(1);
  // Three seconds are left on purpose: with an empty clock bonus time would be skipped and the
  // next wait would run out.
  WinNow(3);
  ASSERT_TRUE(host.UpdateUntil(10 * kSecond, [] { return SessionAssistant::main->bonusRoutine == RoutineState::Active; }));
  ASSERT_TRUE(UntilResultButtons());
  UserData& u = *UserData::data;
  EXPECT_TRUE(u.IsClearStage(stage));
  const int won = u.gold() - gold;
  // Only a lower bound, so gold earned on top of the clear reward does not fail the test. The
  // exact amount is kept in won and compared again after the next level has loaded.
  EXPECT_GE(won, clearGold);
  // Level and experience are folded into one number, so a level-up that leaves the experience at
  // its old value still counts as a change: 0 at level 1 gives 1000, 0 at level 2 gives 2000. The
  // right side takes the first equipped hero to start at level 1.
  EXPECT_NE(u.dicEquipCharacters.begin()->second.exp + u.dicEquipCharacters.begin()->second.level * 1000,
            exp + 1000);
  // What the popup shows.
  UiResult& result = *UiResult::ins;
  EXPECT_EQ(result.lbClearTitle->text, Util::Format(Msg::CLEAR_STAGE, {"1"}));
  EXPECT_EQ(result.lerpLbClearGold->uiLabel->text, Util::IntToCost(clearGold));
  ASSERT_FALSE(result.listItems.empty());
  EXPECT_TRUE(result.listItems[0]->uiWidgetBody->activeSelf());
  // The save on disk has the win.
  SaveFile::LoadResult disk = SaveManager::ins->File().Load(DecodeUserData);
  ASSERT_TRUE(disk.record);
  EXPECT_TRUE(disk.record->IsClearStage(stage));
  // The record was decoded afresh from the file, so equal gold means the save was written after
  // the reward was paid, not before.
  EXPECT_EQ(disk.record->pGold, u.gold());

  result.OnClick_Next();
  // The order is set within the tap itself; the scene is unloaded and level 2 started from it over
  // the following frames.
  EXPECT_EQ(MainManager::ins->inMainAfter, Result::Next);
  ASSERT_TRUE(Until([this] { return !Loaded(content::kLevelScene); }));
  ASSERT_TRUE(host.UpdateUntil(20 * kSecond, [this] { return LevelReady() && LevelProfile::main->level == 2; }));
  EXPECT_EQ(u.gold() - gold, won);  // paid once
}

TEST_F(LevelEndInLobby, BonusTimeShowsItsBannerAndClosesTheLimitPanelBeforeTheResult) {
  ReachLobby();
  StartLevel(1);
  ASSERT_TRUE(UiBonusTime::ins && UiGameLimit::ins);
  EXPECT_TRUE(UiGameLimit::ins->IsOpeningOrOpen());
  WinNow(3);
  // Both conditions sit in one wait, so the test does not depend on whether the routine or the
  // banner starts first.
  ASSERT_TRUE(host.UpdateUntil(10 * kSecond, [] {
    return SessionAssistant::main->bonusRoutine == RoutineState::Active && UiBonusTime::ins->IsOpeningOrOpen();
  }));
  EXPECT_TRUE(UiGameLimit::ins->IsOpeningOrOpen()) << "the panel stays, in its bonus look, while bonus time runs";
  ASSERT_TRUE(UntilResultButtons());
  EXPECT_FALSE(UiBonusTime::ins->IsOpeningOrOpen());
  EXPECT_FALSE(UiGameLimit::ins->IsOpeningOrOpen());
}

TEST_F(LevelEndInLobby, TheConsolesCompleteAndFailActionsEndTheLevelTheirWay) {
  ReachLobby();
  world().CreateObject("DebugPanel")->AddComponent<DebugPanel>();
  StartLevel(1);
  // The labels are checked first because operator[] on a missing one would insert an entry instead
  // of failing here.
  ASSERT_TRUE(DebugPanel::buttons.count("Complete the level") && DebugPanel::buttons.count("Fail the level"));
  DebugPanel::buttons["Fail the level"]();
  ASSERT_TRUE(host.UpdateUntil(30 * kSecond, [this] { return BackOnMap(); }));
  EXPECT_EQ(MainManager::ins->inMainAfter, Result::No);
  EXPECT_FALSE(UserData::data->IsClearStage(StageOfLevel(1)));
  DebugPanel::buttons["Fail the level"]();  // no level: nothing happens

  // The failed run left the stage uncleared, so the clear found below can only come from the
  // Complete action.
  StartLevel(1);
  DebugPanel::buttons["Complete the level"]();
  ASSERT_TRUE(UntilResultButtons());
  EXPECT_TRUE(UserData::data->IsClearStage(StageOfLevel(1)));
  // Completing also lifts the score to at least the third star's threshold, whatever was scored in
  // play.
  EXPECT_GE(SessionAssistant::main->scoreA, LevelProfile::main->thirdStarScore);
}

TEST_F(LevelEndInLobby, ALossLeavesTheOrderNoAndTheMap) {
  ReachLobby();
  StartLevel(1);
  // Refuses the continue offer in advance. Without it the level would stop at the popup that the
  // out-of-time test waits for, and would not reach the map by itself.
  BattleAssistant::main->autoAnswer = Result::No;
  SessionAssistant::main->timeLeft = 1;
  ASSERT_TRUE(host.UpdateUntil(30 * kSecond, [this] { return BackOnMap(); }));
  EXPECT_EQ(MainManager::ins->inMainAfter, Result::No);
  EXPECT_FALSE(UserData::data->IsClearStage(StageOfLevel(1)));
}

// What the player lacks when Next or Retry is tapped on the result.
enum class Refusal { NoHeart, FullBag };
struct RefusalCase {
  const char* name;
  bool next;  // else Retry
  Refusal refusal;
  const char* after;  // "shop", "inventory" or "" for the message alone
};

class ResultRefusals : public LevelEndInLobby, public ::testing::WithParamInterface<RefusalCase> {};

// The win comes first and the shortage is made afterwards, so the level starts and ends normally
// and only the tapped button meets it. A refusal must leave the result open with no answer
// recorded, and the follow-up popup belongs to the message's Yes.
TEST_P(ResultRefusals, ShowTheMessageThenWhatItSays) {
  const RefusalCase c = GetParam();
  ReachLobby();
  StartLevel(1);
  // With no time left there is no bonus time to sit through before the result.
  WinNow(0);
  ASSERT_TRUE(UntilResultButtons());
  UserData& u = *UserData::data;
  if (c.refusal == Refusal::NoHeart) u.pLive = 0;
  if (c.refusal == Refusal::FullBag) {
    // A bag is full when its size equals what it holds: with 7 items the size becomes 7 and an
    // eighth has no place.
    u.bagSize = int(u.dicHasItem.size());
    // A bag only refuses a first clear: the stage tried is one not cleared yet.
    if (!c.next) u.clearStages.clear();
  }
  UiResult& result = *UiResult::ins;
  if (c.next) result.OnClick_Next();
  else result.OnClick_Retry();
  ASSERT_TRUE(Until([&] { return MsgOn(result) && Rest(); }));
  // Null means the refused tap was not kept as an answer, so the player can still choose another
  // button.
  EXPECT_EQ(result.result, Result::Null);
  EXPECT_TRUE(result.isOpen());
  MsgOn(result)->OnUiYes();
  ASSERT_TRUE(Until([&] { return !MsgOn(result) && Rest(); }));
  const std::string after = c.after;
  EXPECT_EQ(UiCashShap::ins->isOpen(), after == "shop");
  EXPECT_EQ(UiInventory::ins->isOpen(), after == "inventory");
  // The level scene still being loaded shows that no order to leave was carried out.
  EXPECT_TRUE(Loaded(content::kLevelScene));
}

// A full bag sends Next to the inventory but ends at the message for Retry, hence the empty last
// field. The names become part of the test names, where gtest accepts only unique ones without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    NextAndRetry, ResultRefusals,
    ::testing::Values(RefusalCase{"NextWithoutHearts", true, Refusal::NoHeart, "shop"},
                      RefusalCase{"NextWithAFullBag", true, Refusal::FullBag, "inventory"},
                      RefusalCase{"RetryWithoutHearts", false, Refusal::NoHeart, "shop"},
                      RefusalCase{"RetryWithAFullBag", false, Refusal::FullBag, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndInLobby, OutOfTimeTheOfferSpendsASandglassForAMinute) {
  ReachLobby();
  UserData::data->timeTicket = 2;
  StartLevel(1);
  // One second rather than zero, so the clock runs out in play and the session raises the offer
  // itself.
  SessionAssistant::main->timeLeft = 1;
  ASSERT_TRUE(host.UpdateUntil(10 * kSecond, [] { return UiNoMore::ins->isOpen() && Rest(); }));
  EXPECT_EQ(UiNoMore::ins->noMoreType, NoMoreType::Time);
  EXPECT_EQ(UiNoMore::ins->lbGuideToBuy->text, Util::Format(Msg::DESC_TO_BUY_TIME(), {"60"}));
  EXPECT_FALSE(UiNoMore::ins->goMission->activeSelf());
  EXPECT_EQ(world().time().timeScale, 0);
  EXPECT_TRUE(SessionAssistant::main->wait);
  UiNoMore::ins->OnUiOk();
  // No frame has run since the tap, so both the added time and the spent sandglass must be in
  // place when OnUiOk returns. The bound of 55 leaves a little slack under the full 60.
  EXPECT_GT(SessionAssistant::main->timeLeft, 55);
  EXPECT_EQ(UserData::data->timeTicket, 1);
  // The session stays in wait until the popup has closed, and only then must the time scale be
  // back at 1.
  ASSERT_TRUE(host.UpdateUntil(3 * kSecond, [] { return !UiNoMore::ins->isOpen() && !SessionAssistant::main->wait; }));
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_TRUE(SessionAssistant::main->isPlaying);
}

TEST_F(LevelEndInLobby, WithoutASandglassTheMessageThenTheShopAndTheOfferStaysForRetry) {
  ReachLobby();
  UserData::data->timeTicket = 0;
  StartLevel(1);
  // Running out of turns opens the same popup as an empty clock. noMoreType tells them apart, and
  // the text names 5 turns instead of 60.
  SessionAssistant::main->turnOfHero = 0;
  ASSERT_TRUE(host.UpdateUntil(10 * kSecond, [] { return UiNoMore::ins->isOpen() && Rest(); }));
  EXPECT_EQ(UiNoMore::ins->noMoreType, NoMoreType::Move);
  EXPECT_EQ(UiNoMore::ins->lbGuideToBuy->text, Util::Format(Msg::DESC_TO_BUY_TURN(), {"5"}));
  UiNoMore::ins->OnUiOk();
  ASSERT_TRUE(Until([] { return MsgOn(*UiNoMore::ins) && Rest(); }));
  EXPECT_EQ(SessionAssistant::main->turnOfHero, 0);
  MsgOn(*UiNoMore::ins)->OnUiYes();
  ASSERT_TRUE(Until([] { return UiCashShap::ins->isOpen() && Rest(); }));
  // The shop opens over the offer without answering it, so closing the shop brings the player back
  // to the same choice with the session still waiting.
  EXPECT_TRUE(UiNoMore::ins->isOpen());
  UiCashShap::ins->OnTryClose();
  ASSERT_TRUE(Until([] { return !UiCashShap::ins->isOpen() && Rest(); }));
  EXPECT_TRUE(UiNoMore::ins->isOpen());
  EXPECT_TRUE(SessionAssistant::main->wait);
  // The stage again: the level leaves with the order TryAgain and comes back.
  UiNoMore::ins->OnUiTryAgain();
  EXPECT_EQ(MainManager::ins->inMainAfter, Result::TryAgain);
  // The old and the new level are both number 1, so without first seeing the scene unload, the
  // next wait could pass on the level just left.
  ASSERT_TRUE(Until([this] { return !Loaded(content::kLevelScene); }));
  ASSERT_TRUE(host.UpdateUntil(20 * kSecond, [this] { return LevelReady() && LevelProfile::main->level == 1; }));
}

TEST_F(LevelEndInLobby, WithNoHeroStandingTheReviveOfferRevivesForHearts) {
  ReachLobby();
  UserData::data->pLive = 10;
  StartLevel(1);
  for (BattleUnit* h : UnitManager::ins->GetHeroAll()) Down(*h);
  const int down = int(UnitManager::ins->GetDeadHeros().size());
  ASSERT_GT(down, 0);
  // Counted after the start, so that anything the start itself takes is not mistaken for the price
  // of reviving.
  const int hearts = Hearts();
  ASSERT_TRUE(host.UpdateUntil(10 * kSecond, [] { return UiRevive::ins->isOpen() && Rest(); }));
  UiRevive& revive = *UiRevive::ins;
  // One icon for each fallen hero, all checked at first, which is why the label opens at the full
  // count.
  ASSERT_EQ(int(revive.listIcons.size()), down);
  EXPECT_EQ(revive.lbNeedHeart->text, "x " + std::to_string(down));
  // Unchecking all leaves nothing to pay: Yes says so and the popup stays.
  for (auto& icon : revive.listIcons) icon->OnHit();
  EXPECT_EQ(revive.lbNeedHeart->text, "x 0");
  revive.OnRevive();
  ASSERT_TRUE(Until([&] { return MsgOn(revive) && Rest(); }));
  EXPECT_EQ(MsgOn(revive)->msg(), Msg::REVIVE_NO_SELECT());
  MsgOn(revive)->OnUiYes();
  ASSERT_TRUE(Until([&] { return !MsgOn(revive) && Rest(); }));
  EXPECT_TRUE(revive.isOpen());
  // OnHit toggles, so this second round checks every icon again.
  for (auto& icon : revive.listIcons) icon->OnHit();
  revive.OnRevive();
  // One heart for each checked hero, taken within the call: with 9 hearts and 3 down, 6 remain.
  EXPECT_EQ(Hearts(), hearts - down);
  ASSERT_TRUE(Until([down] { return UnitManager::ins->GetCountLiveHero() == down; }));
  ASSERT_TRUE(host.UpdateUntil(3 * kSecond, [] { return !UiRevive::ins->isOpen() && Rest(); }));
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_TRUE(SessionAssistant::main->isPlaying);
}

TEST_F(LevelEndInLobby, AReviveFromOneHerosIconChecksItAloneAndATapOutsideCloses) {
  ReachLobby();
  StartLevel(1);
  BattleUnit* hero = UnitManager::ins->GetHeroAll().front();
  // A living hero's tap opens nothing and answers at once.
  int ends = 0;
  BattleAssistant::main->TryReviveHero(hero, [&] { ++ends; });
  // No frame runs in between, so the callback must have been called inside TryReviveHero, and
  // exactly once.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(UiRevive::ins->isOpen());
  Down(*hero);
  // The icon's tap passes no closing call.
  BattleAssistant::main->TryReviveHero(hero, {});
  ASSERT_TRUE(Until([] { return UiRevive::ins->isOpen() && Rest(); }));
  int checked = 0;
  for (auto& icon : UiRevive::ins->listIcons) checked += icon->checked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
  // The list holds the heroes' icharacterindex, not their places among the icons.
  EXPECT_EQ(UiRevive::ins->GetReviveWantHeros(), std::vector<int>{hero->icharacterindex});
  // A tap on the blind: the popup's own close, no answer to the session.
  UiRevive::ins->OnClose();
  ASSERT_TRUE(Until([] { return !UiRevive::ins->isOpen() && Rest(); }));
  // Closing is not a revive: the hero stays down, yet the level's time runs again.
  EXPECT_FALSE(hero->isLive);
  EXPECT_EQ(world().time().timeScale, 1);
}

TEST_F(LevelEndInLobby, TwoPausesBuildTheCardsOnceAndAKillIsMarkedAtTheNextPause) {
  ReachLobby();
  const int level = 3;
  UserData::data->lastStage = StageOfLevel(level);
  StartLevel(level);
  const int n = int(UnitManager::ins->GetEnemyAll().size());
  // Two are needed, as the first is killed and the second is the untouched one to compare with.
  ASSERT_GE(n, 2);
  // Waits for the state Opend and not just for the popup to show, so the cards are read only after
  // the opening is over.
  auto pause = [this] {
    GameManager::ins->OnBack();
    ASSERT_TRUE(Until([] { return UiPause::ins->state() == UiBase::UiState::Opend && Rest(); }));
  };
  auto resume = [this] {
    UiPause::ins->OnBtnClose();
    ASSERT_TRUE(Until([this] { return !UiPause::ins->isShown() && world().time().timeScale == 1 && Rest(); }));
  };
  pause();
  UiPause& popup = *UiPause::ins;
  EXPECT_EQ(popup.lbStage->text, "Stage 3");
  ASSERT_EQ(int(popup.listItemPauseMonster.size()), n);
  EXPECT_FLOAT_EQ(popup.uiGrid->cellWidth, UiPause::CellWidth(n));
  EXPECT_FLOAT_EQ(popup.listItemPauseMonster[0]->tnMonster->localScale().x, UiPause::CardScale(n));
  EXPECT_TRUE(popup.listItemPauseMonster[0]->goManekin);
  const BattleUnit* first = UnitManager::ins->GetEnemyByIndexA(0);
  EXPECT_EQ(popup.listItemPauseMonster[0]->lbHp->text, Util::IntToCost(first->maxHp()));
  for (auto& card : popup.listItemPauseMonster) EXPECT_FALSE(card->killShown);
  eng::Ref<ItemPauseMonter> card0 = popup.listItemPauseMonster[0];
  resume();

  UnitManager::ins->GetEnemyByIndexA(0)->isLive = false;
  UnitManager::ins->GetEnemyByIndexA(0)->unitLife->set_hp(0);
  pause();
  // The same object as at the first pause, so the kill was marked on the existing card.
  EXPECT_EQ(popup.listItemPauseMonster[0].get(), card0.get());  // built once
  EXPECT_TRUE(card0->killShown);
  EXPECT_FALSE(popup.listItemPauseMonster[1]->killShown);
  resume();
  pause();
  EXPECT_FALSE(card0->killShown);  // its mark played once
  // The index of the killed monster is remembered here, which is how the third pause knows not to
  // play its mark again.
  EXPECT_EQ(popup.listMonsterKillCheck, std::vector<int>{0});
  // The back key answers continue.
  host.input().InjectKeyPress(eng::Key::Escape);
  ASSERT_TRUE(Until([this] { return !UiPause::ins->isShown() && world().time().timeScale == 1 && Rest(); }));
}

}  // namespace
}  // namespace game::test
