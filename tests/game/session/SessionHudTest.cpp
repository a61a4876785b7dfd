#include "tests/game/session/SessionFixture.h"

#include "engine/ui/CanvasWidgets.h"
#include "game/board/FieldAssistant.h"
#include "game/board/GoalCounters.h"
#include "game/session/GoalWidgets.h"
#include "game/session/UiBanners.h"
#include "game/session/UiGameLimit.h"
#include "game/session/UiSubMission.h"
#include "game/ui/PageWidgets.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr int kSecond = 60;  // frames

// The level display as far as the session drives it: the limit panel, the colour bar,
// the sub-mission panel and the description, on the fixture's real battle.
class SessionHud : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    eng::World& w = host.world();
    desc = w.CreateObject("UiMissionDesc")->AddComponent<UiMissionDesc>();
    limit = w.CreateObject("UiGameLimit")->AddComponent<UiGameLimit>();
    limit->lbValue = w.CreateObject("Value", &limit->transform())->AddComponent<eng::UILabel>();
    limit->lbTurn = w.CreateObject("Turn", &limit->transform())->AddComponent<eng::UILabel>();
    panel = w.CreateObject("UiSubMission")->AddComponent<UiSubMission>();
    stage = w.CreateObject("UiClearStage")->AddComponent<UiClearStage>();
    session->colorMask = {0, 1, 2, 3, 4, 5};
  }
  // Starts the level and answers the description as the player would.
  void StartAndRead(FieldTarget target) {
    profile->target = target;
    Start(target);
    ASSERT_TRUE(Until(kSecond, [this] { return desc->isOpen() && desc->state() == UiBase::UiState::Opend; }));
    desc->OnBtnClose();
    ASSERT_TRUE(Until(kSecond, [this] { return !desc->isOpen(); }));
  }

  UiMissionDesc* desc = nullptr;
  UiGameLimit* limit = nullptr;
  UiSubMission* panel = nullptr;
  UiClearStage* stage = nullptr;
};

TEST_F(SessionHud, PlayBeginsWhenTheDescriptionHasClosedAndThePanelStays) {
  profile->target = FieldTarget::Jelly;
  Start(FieldTarget::Jelly);
  EXPECT_TRUE(limit->gameObject().activeSelf());  // the display is up before the description
  EXPECT_EQ(limit->lbValue->text, "1:45");
  ASSERT_TRUE(Until(kSecond, [this] { return desc->isOpen(); }));
  EXPECT_FALSE(panel->gameObject().activeSelf());
  host.StepFrames(kSecond);
  EXPECT_TRUE(session->timeLock);
  desc->OnBtnClose();
  EXPECT_TRUE(panel->gameObject().activeSelf());  // the panel opens on the answer
  ASSERT_TRUE(Until(kSecond, [this] { return !desc->isOpen(); }));
  EXPECT_FALSE(session->timeLock);
  ASSERT_TRUE(Until(2 * kSecond, [this] { return limit->lbValue->text == "1:44"; }));  // the clock counts down
}

TEST_F(SessionHud, TurnsShowOnThePanelAndTheirUseRefreshesIt) {
  StartAndRead(FieldTarget::None);
  EXPECT_EQ(limit->lbTurn->text, std::to_string(session->turnOfHero));
  session->UseTurn();
  EXPECT_EQ(limit->lbTurn->text, std::to_string(session->turnOfHero));
  EXPECT_FALSE(panel->gameObject().activeSelf());  // no goal kind: no panel
}

// A colour goal of exactly 1 counts as none: the bar hides that colour, the panel makes no
// counter for it, and the level profile keeps the 0 for the next play.
TEST_F(SessionHud, ColourGoalOfOneShowsAsNoneOnThisAndLaterPlays) {
  profile->target = FieldTarget::Color;
  profile->countOfEachTargetCount = {1, 30, 0, 0, 0, 0};
  eng::GameObject* barGo = host.world().CreateObject("ColorTargetBar");
  barGo->SetActive(false);
  barGo->AddComponent<ModeMask>()->visibleMask = {FieldTarget::Color};
  auto* bar = barGo->AddComponent<ColorTargetBar>();
  for (size_t i = 0; i < 6; ++i) {
    eng::GameObject* item = host.world().CreateObject("Item", &barGo->transform());
    bar->items[i] = &item->transform();
    bar->counters[i] = item->AddComponent<eng::CanvasText>();
  }
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    StartAndRead(FieldTarget::Color);
    barGo->SetActive(true);
    host.StepFrame();
    EXPECT_EQ(profile->countOfEachTargetCount[0], 0);
    EXPECT_FALSE(bar->items[0]->gameObject().activeSelf());
    EXPECT_TRUE(bar->items[1]->gameObject().activeSelf());
    EXPECT_EQ(bar->counters[1]->text, "30");
    barGo->SetActive(false);
    panel->DissMiss();
    host.StepFrames(2);
  }
}

TEST_F(SessionHud, TheWinShowsTheStageClearedBannerForTwoSeconds) {
  StartAndRead(FieldTarget::None);
  KillEnemies();
  ASSERT_TRUE(Until(5 * kSecond, [this] { return stage->gameObject().activeSelf(); }));
  EXPECT_FALSE(stage->lbTitle);  // this bare banner has no title label
  host.StepFrames(2 * kSecond + 10);
  EXPECT_FALSE(stage->gameObject().activeSelf());
}

TEST_F(SessionHud, SessionAndBoardWordsReadLiveValues) {
  StartAndRead(FieldTarget::Jelly);
  FieldAssistant::RegisterWords();  // the board's own, as its assistant does when it wakes
  session->scoreA = 420;
  session->timeLeft = 61;
  JellyCnt::live = 3;
  EXPECT_EQ(DinaLabel::Word("CurrentScore"), "420");
  EXPECT_EQ(DinaLabel::Word("CurrentTime"), "1:01");
  EXPECT_EQ(DinaLabel::Word("ThirdStarScore"), std::to_string(profile->thirdStarScore));
  EXPECT_EQ(DinaLabel::Word("TargetModeName"), "Jelly Crush");
  EXPECT_EQ(DinaLabel::Word("JellyCount"), "3");
  EXPECT_EQ(DinaLabel::Word("CurrentMoves"), std::to_string(session->movesCount()));
}

}  // namespace
}  // namespace game::test
