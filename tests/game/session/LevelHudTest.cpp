/*
 * Drives the HUD widgets of a running level on a headless world and checks what they show: limit
 * panel, floating texts, banners, score bar, goal counters, sub-mission panel and description
 * popup. Tests build the objects by hand, wire the widgets' public fields, put values into the
 * session, the level profile or the static counters, then step frames and read labels and active
 * flags back. The fixture resets the static state it uses around each test, and some tests put
 * back further shared entries themselves. Waits are counted in frames at 60 a second, usually with
 * some frames of slack over the nominal time.
 */
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/CanvasWidgets.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/board/GoalCounters.h"
#include "game/data/ItemDic.h"
#include "game/player/ProfileAssistant.h"
#include "game/session/GoalWidgets.h"
#include "game/session/Level.h"
#include "game/session/LevelProfile.h"
#include "game/session/ScoreWidgets.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiBanners.h"
#include "game/session/UiGameLimit.h"
#include "game/session/UiGameMessage.h"
#include "game/session/UiMissionDesc.h"
#include "game/session/UiSubMission.h"
#include "game/ui/PageWidgets.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// A one-second clip, so a guarded banner's opening can be seen to run or not.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length = 1.0f) {
  // The curve holds the scale at 1 from start to end, so playing the clip moves nothing and its
  // length is what a test can measure.
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->Curve("", eng::ClipProperty::ScaleX, eng::AnimationCurve::Linear({{0, 1}, {length, 1}}));
  return clip;
}

// A session and a level profile on a bare world, 60 frames a second; no board, no battle.
class LevelHud : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemDic::Reset();
    // A false result means the tables loaded. A fatal failure here also keeps the test body from
    // running, so no widget is tested against missing texts.
    ASSERT_FALSE(ItemDic::Init());  // the shipped texts
    UiSystem::ResetCounters();
    JellyCnt::Reset();
    BlockCnt::Reset();
    profile = std::make_shared<LevelProfile>();
    // The score bar test and the goal sentence test build their expected numbers on these
    // thresholds, so a change here must be carried into both.
    profile->firstStarScore = 100;
    profile->secondStarScore = 200;
    profile->thirdStarScore = 300;
    LevelProfile::main = profile;
    session = world().CreateObject("SessionAssistant")->AddComponent<SessionAssistant>();
  }
  // This runs before the members are destroyed, so the world and its widgets still exist while the
  // static state is cleared.
  void TearDown() override {
    ItemDic::Reset();
    LevelProfile::main.reset();
    JellyCnt::Reset();
    BlockCnt::Reset();
  }
  eng::World& world() { return host.world(); }
  eng::GameObject* Make(const char* name, eng::GameObject* parent = nullptr) {
    return world().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  eng::UILabel* Label(const char* name, eng::GameObject* parent) {
    return Make(name, parent)->AddComponent<eng::UILabel>();
  }
  // Adds the clip animation and then PRealTimeAnimation to the same object, and returns the latter
  // for the banner to hold. Automatic play is off, so a clip starts only when the banner asks for
  // it. Each clip takes the default length of one second, which the frame counts in the banner
  // tests rely on.
  PRealTimeAnimation* Clips(eng::GameObject& go, std::initializer_list<const char*> names) {
    auto* a = go.AddComponent<eng::Animation>();
    a->playAutomatically = false;
    for (const char* n : names) a->AddClip(Clip(n));
    return go.AddComponent<PRealTimeAnimation>();
  }

  // Declared first and therefore destroyed last. The session pointer below refers to a component
  // in this host's world and owns nothing.
  eng::HeadlessHost host;
  std::shared_ptr<LevelProfile> profile;
  SessionAssistant* session = nullptr;
};

// --- limit panel ---

TEST_F(LevelHud, TimePanelCountsTheClockDown) {
  eng::GameObject* go = Make("UiGameLimit");
  auto* limit = go->AddComponent<UiGameLimit>();
  limit->lbWhat = Label("What", go);
  limit->lbValue = Label("Value", go);
  limit->lbTurn = Label("Turn", go);
  session->timeLeft = 65;
  session->turnOfHero = 12;
  EXPECT_FALSE(go->activeSelf());  // hidden when it registers

  limit->BringIn(Limitation::Time);
  EXPECT_EQ(limit->lbWhat->text, "Time");
  EXPECT_EQ(limit->lbValue->text, "1:05");
  EXPECT_EQ(limit->lbTurn->text, "12");
  // 59.5 s is shown as 60 whole seconds and so reads 1:00; cutting off the fraction would give
  // 0:59. Seven frames are about 0.117 s, enough for one 0.1 s tick but not for two.
  session->timeLeft = 59.5f;
  host.StepFrames(7);  // one 0.1 s tick
  EXPECT_EQ(limit->lbValue->text, "1:00");
  session->timeLeft = 9;
  host.StepFrames(7);
  EXPECT_EQ(limit->lbValue->text, "0:09");

  limit->Stop();  // the ticks end with it
  session->timeLeft = 3;
  // Twenty frames would cover three ticks, so an unchanged label shows that polling has really
  // ended.
  host.StepFrames(20);
  EXPECT_EQ(limit->lbValue->text, "0:09");
}

// Unlike the time kind, which polls, the moves kind is driven by an event: the label changes
// inside SetMovesCount, with no frame stepped in between.
TEST_F(LevelHud, MovesPanelFollowsTheMoveCountAndSubscribesOnce) {
  eng::GameObject* go = Make("UiGameLimit");
  auto* limit = go->AddComponent<UiGameLimit>();
  limit->lbWhat = Label("What", go);
  limit->lbValue = Label("Value", go);
  session->SetMovesCount(25);
  limit->BringIn(Limitation::Moves);
  limit->BringIn(Limitation::Time);  // already shown: the first kind stays
  EXPECT_EQ(limit->lastLimit, Limitation::Moves);
  EXPECT_EQ(limit->lbWhat->text, "Moves");
  EXPECT_EQ(limit->lbValue->text, "25");
  // One listener after two calls to BringIn: the repeated call neither switches the kind nor
  // subscribes again.
  EXPECT_EQ(session->onChangeMoveCount.Count(), 1u);

  session->SetMovesCount(24);
  EXPECT_EQ(limit->lbValue->text, "24");

  // Hidden, it no longer listens; shown again, it listens once more.
  go->SetActive(false);
  EXPECT_FALSE(limit->eventAdd);
  EXPECT_EQ(session->onChangeMoveCount.Count(), 0u);
  session->SetMovesCount(3);
  EXPECT_EQ(limit->lbValue->text, "24");
  // The change to 3 was missed while hidden, so BringIn has to read the current count itself as
  // well as subscribe again.
  limit->BringIn(Limitation::Moves);
  EXPECT_EQ(limit->lbValue->text, "3");
  EXPECT_EQ(session->onChangeMoveCount.Count(), 1u);
}

// --- floating texts ---

TEST_F(LevelHud, FloatingTextsTakeTheirKindsColourAndGo) {
  struct Case {
    MsgType kind;
    eng::Color top;
    const char* text;
  };
  // Only the heal kind alters the text, by putting HP in front. The value 7 lies outside the three
  // kinds listed here and falls back to plain text with a white top colour.
  const Case cases[] = {
      {MsgType::PlayerDamage, {1, 0.725f, 0.133f, 1}, "37"},
      {MsgType::PlayerHeal, {0.21f, 0.725f, 0.21f, 1}, "HP 37"},
      {MsgType::EnemyDamaga, {1, 0.207f, 0.207f, 1}, "37"},
      {static_cast<MsgType>(7), eng::Color::White(), "37"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    eng::GameObject* go = Make("Item");
    auto* item = go->AddComponent<UiGameMessageItem>();
    item->lbMsg = Label("Text", go);
    item->PlayOneShot("37", c.kind);
    EXPECT_EQ(item->lbMsg->text, c.text);
    EXPECT_TRUE(item->lbMsg->applyGradient);
    EXPECT_EQ(item->lbMsg->gradientTop, c.top);
    // The Ref turns false once the object is destroyed, which the raw pointer could not show. 55
    // frames are about 0.92 s and 65 about 1.08 s, so the two checks sit on either side of the
    // one-second lifetime.
    eng::Ref<eng::GameObject> alive = go;
    host.StepFrames(55);
    EXPECT_TRUE(alive);
    host.StepFrames(10);  // destoryTime is one second
    EXPECT_FALSE(alive);
  }
}

TEST_F(LevelHud, FloatingTextStyleFollowsTheUnitHit) {
  // LoadTemplate below needs a registered factory. The factory wires lbMsg to a label on a child
  // object, since PlayOneShot writes its text there.
  world().resources().RegisterTemplate("Test/Item", [](eng::World& w) {
    eng::GameObject* go = w.CreateObject("Item");
    go->AddComponent<UiGameMessageItem>()->lbMsg = w.CreateObject("Text", &go->transform())->AddComponent<eng::UILabel>();
    return go;
  });
  auto* messages = Make("UiGameMessage")->AddComponent<UiGameMessage>();
  EXPECT_TRUE(messages->gameObject().activeSelf());  // registers without hiding
  messages->itemGameMessage = world().resources().LoadTemplate("Test/Item");
  UiGameMessageItem* hero = messages->PlayOneShot("12", UnitType::Player, {});
  UiGameMessageItem* monster = messages->PlayOneShot("40", UnitType::Enemy, {});
  ASSERT_TRUE(hero && monster);
  // Comparing with TopColor checks only the mapping from the unit hit to the message kind; the
  // colour values themselves are pinned by the test above.
  EXPECT_EQ(hero->lbMsg->gradientTop, UiGameMessageItem::TopColor(MsgType::PlayerDamage));
  EXPECT_EQ(monster->lbMsg->gradientTop, UiGameMessageItem::TopColor(MsgType::EnemyDamaga));
  EXPECT_EQ(monster->lbMsg->text, "40");
}

// --- banners ---

TEST_F(LevelHud, GuardedBannersDoNotOpenTwice) {
  eng::GameObject* bonusGo = Make("UiBonusTime");
  auto* bonus = bonusGo->AddComponent<UiBonusTime>();
  bonus->anim = Clips(*Make("Anim", bonusGo), {"BringIn", "HidePopup"});
  bonus->lbTitle = Label("Title", bonusGo);
  bonus->BringIn();
  host.StepFrames(30);
  // After 30 frames the one-second clip is about half played. If the second BringIn restarted it,
  // one more frame would leave the time near zero and not above this value.
  const float halfWay = bonus->anim->processTime();
  bonus->BringIn();  // showing: nothing restarts
  host.StepFrame();
  EXPECT_GT(bonus->anim->processTime(), halfWay);
  EXPECT_FLOAT_EQ(bonus->GetLengthBringIn(), 1.0f);
  EXPECT_FALSE(bonus->lbTitle->text.empty());

  eng::GameObject* toastGo = Make("UiSmallToast");
  auto* toast = toastGo->AddComponent<UiSmallToast>();
  toast->animBody = Clips(*Make("Anim", toastGo), {"BringIn", "DissMiss"});
  toast->lbText = Label("Text", toastGo);
  std::vector<int> calls;
  // The callback runs when the opening is over, not when BringIn is called. The second call, made
  // half way through, is dropped together with its callback, so after 90 frames in all the list
  // holds just the 1.
  toast->BringIn([&] { calls.push_back(1); });
  host.StepFrames(30);
  toast->BringIn([&] { calls.push_back(2); });  // the first callback stays
  host.StepFrames(60);
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_FALSE(toast->lbText->text.empty());

  // Closing is not immediate: the object stays active while the one-second DissMiss clip plays,
  // hence a limit of 90 frames for the wait.
  toast->DissMiss();
  ASSERT_TRUE(host.UpdateUntil(90, [&] { return !toastGo->activeSelf(); }));
  EXPECT_GE(host.framesRun(), 59);  // it closes once its clip has played
  toast->DissMiss();  // hidden: nothing
  EXPECT_FALSE(toastGo->activeSelf());
}

// --- score ---

TEST_F(LevelHud, ScoreBarFillsAtItsPaceAndAwardsStarsInOrder) {
  std::vector<StarType> got;
  ScoreBar::onStarGet.AddListener([&](StarType s) { got.push_back(s); });
  eng::GameObject* go = Make("ScoreBar");
  // The bar and the counter are wired while inactive, so that when they are switched on they
  // already find the slider, the label and the score.
  go->SetActive(false);
  auto* slider = go->AddComponent<eng::CanvasSlider>();
  auto* bar = go->AddComponent<ScoreBar>();
  bar->slider = slider;
  auto* counterGo = Make("Counter");
  counterGo->SetActive(false);
  auto* counter = counterGo->AddComponent<ScoreCounter>();
  counter->label = counterGo->AddComponent<eng::CanvasText>();

  session->scoreA = 250;  // past two stars already when the bar is shown
  go->SetActive(true);
  counterGo->SetActive(true);
  host.StepFrame();
  // 250 lies past 100 and 200 but short of 300, so the first frame reports two stars in order. The
  // slider is measured against the third star's score, and the starting score is shown at once
  // without a slow fill.
  EXPECT_EQ(got, (std::vector<StarType>{StarType::First, StarType::Second}));
  EXPECT_EQ(session->stars, 2);
  EXPECT_NEAR(slider->value(), 250.0f / 300, 1e-5);

  // A jump: the bar moves 90 points a second (300 x 0.3) and stops full at the third star.
  session->scoreA = 1000;
  host.StepFrames(30);
  // Half a second at 90 points a second adds 45, so the bar stands near 295 and the third star is
  // still out, although the real score is already 1000. Stars follow the bar, not the score.
  EXPECT_NEAR(bar->current, 295, 1);
  EXPECT_EQ(got.size(), 2u);
  // Six more frames add up to 9 points, which takes the bar past 300 and releases the third star.
  host.StepFrames(6);
  EXPECT_EQ(got, (std::vector<StarType>{StarType::First, StarType::Second, StarType::Third}));
  // Ten more seconds let the separate counter reach 1000, and show that a full bar awards nothing
  // further.
  host.StepFrames(600);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(counter->label->text, "1000");  // the counter counts to the real score
}

TEST_F(LevelHud, BarStarsLightWhenTheirStarIsGot) {
  eng::GameObject* go = Make("Star");
  go->SetActive(false);
  auto* image = go->AddComponent<eng::CanvasImage>();
  auto* anim = go->AddComponent<eng::Animation>();
  anim->AddClip(Clip("Get", 0.3f));
  anim->SetDefaultClip("Get");
  anim->playAutomatically = false;
  auto* star = go->AddComponent<ScoreBarStar>();
  star->starType = StarType::Second;
  // The session has one star and this widget stands for the second, so it must start unlit.
  session->stars = 1;
  go->SetActive(true);
  EXPECT_EQ(star->state, "Get");
  EXPECT_FALSE(image->enabled());
  // Every star widget hears every award through the shared event, so each has to ignore the kinds
  // that are not its own.
  ScoreBar::onStarGet.Invoke(StarType::First);
  EXPECT_FALSE(image->enabled());
  ScoreBar::onStarGet.Invoke(StarType::Second);
  EXPECT_TRUE(image->enabled());
  EXPECT_TRUE(anim->IsPlaying("Get"));
  world().Destroy(go);
  // The frame lets the destruction take effect before the event is raised again. The event is
  // static and outlives the object, so a listener left behind would run on a component that is
  // gone.
  host.StepFrame();
  ScoreBar::onStarGet.Invoke(StarType::Second);  // a destroyed star has stopped listening
}

TEST_F(LevelHud, HowManyStarsCountsStrictlyAboveEachScore) {
  auto level = std::make_shared<LevelProfile>();
  level->firstStarScore = 100;
  level->secondStarScore = 200;
  level->thirdStarScore = 300;
  // The level table is static, so the entry is erased at the end of the test.
  Level::all[5] = level;
  auto* board = Make("ProfileAssistant")->AddComponent<ProfileAssistant>();
  board->local_profile.emplace();
  // A best score equal to a threshold does not earn its star: 200 still gives one star, 201 gives
  // two.
  const std::pair<int, int> cases[] = {{0, 0}, {100, 0}, {101, 1}, {200, 1}, {201, 2}, {300, 2}, {301, 3}};
  for (auto [best, stars] : cases) {
    SCOPED_TRACE(best);
    board->local_profile->SetScore(5, best);
    EXPECT_EQ(ScoreStarFromMemory::HowManyStars(5), stars);
  }
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(6), 0);  // no such level
  Level::all.erase(5);
}

// --- goal widgets ---

TEST_F(LevelHud, GoalCountersShowDoneOfAll) {
  struct Case {
    FieldTarget kind;
    const char* text;  // after 0.2 s; empty: the counter switches itself off
  };
  // The jelly and block counters hold what is left, so done is total minus live: 12 - 9 gives 3 /
  // 12. Sugar drops are already counted as done in the session, and their total comes from the
  // profile.
  JellyCnt::total = 12;
  JellyCnt::live = 9;
  BlockCnt::total = 5;
  BlockCnt::live = 0;
  session->targetSugarDropsCount = 2;
  profile->targetSugarDropsCount = 4;
  const Case cases[] = {{FieldTarget::Jelly, "3 / 12"},
                        {FieldTarget::Block, "5 / 5"},
                        {FieldTarget::SugarDrop, "2 / 4"},
                        {FieldTarget::Color, ""},
                        {FieldTarget::None, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    eng::GameObject* go = Make("Counter");
    auto* counter = go->AddComponent<TargetCounter>();
    counter->fieldTarget = c.kind;
    counter->lbText = go->AddComponent<eng::UILabel>();
    // The text is filled in by a timed check and not at creation; 14 frames are about 0.23 s.
    host.StepFrames(14);
    EXPECT_EQ(counter->lbText->text, c.text);
    EXPECT_EQ(counter->enabled(), std::string(c.text) != "");
  }
}

TEST_F(LevelHud, GoalSentenceByGoalAndLimit) {
  EXPECT_EQ(TargetDescriptionDisplay::Describe(nullptr), "");
  profile->target = FieldTarget::Jelly;
  profile->limitation = Limitation::Moves;
  profile->moveCount = 22;
  EXPECT_EQ(TargetDescriptionDisplay::Describe(profile.get()),
            "You need to destroy all jellies in this level. You have only 22 moves to accomplish this.");
  // With no goal kind the sentence falls back to the first star's score, the 100 from SetUp, and
  // 90 s is written as 1:30.
  profile->target = FieldTarget::None;
  profile->limitation = Limitation::Time;
  profile->duration = 90;
  EXPECT_EQ(TargetDescriptionDisplay::Describe(profile.get()),
            "You need to reach 100 points. You have only 1:30 of time to accomplish this.");
}

TEST_F(LevelHud, MasksShowTheirChildrenOnlyForListedKinds) {
  profile->limitation = Limitation::Time;
  profile->target = FieldTarget::Color;
  eng::GameObject* limitGo = Make("LimitationMask");
  eng::GameObject* limitChild = Make("Clock", limitGo);
  limitGo->SetActive(false);
  // The level is limited by time and this mask lists only moves, so its child hides. The mode mask
  // below lists the level's colour goal, so its child shows.
  limitGo->AddComponent<LimitationMask>()->visibleMask = {Limitation::Moves};
  eng::GameObject* modeGo = Make("ModeMask");
  eng::GameObject* modeChild = Make("Colours", modeGo);
  modeGo->SetActive(false);
  modeGo->AddComponent<ModeMask>()->visibleMask = {FieldTarget::Color, FieldTarget::Jelly};
  limitGo->SetActive(true);
  modeGo->SetActive(true);
  EXPECT_FALSE(limitChild->activeSelf());
  EXPECT_TRUE(modeChild->activeSelf());
  LevelProfile::main.reset();  // no level: both hide
  // The masks decide when they are enabled, so each is switched off and on to make it look at the
  // missing level.
  limitGo->SetActive(false);
  limitGo->SetActive(true);
  modeGo->SetActive(false);
  modeGo->SetActive(true);
  EXPECT_FALSE(limitChild->activeSelf());
  EXPECT_FALSE(modeChild->activeSelf());
}

TEST_F(LevelHud, SelectedBoosterIconFollowsTheChosenBoosterByName) {
  // The word table is shared between tests, so the old entry is kept here and put back at the end.
  const auto saved = DinaLabel::words["BoosterSelectedName"];
  DinaLabel::SetWord("BoosterSelectedName", [] { return std::string("Bomb"); });
  eng::GameObject* go = Make("SelectedBoosterIcon");
  go->SetActive(false);
  auto* image = go->AddComponent<eng::CanvasImage>();
  image->spriteName = "Before";
  auto* icon = go->AddComponent<SelectedBoosterIcon>();
  icon->image = image;
  // Names and icons are matched by position: Bomb is at index 1 and picks IconBomb.
  icon->names = {"Hammer", "Bomb"};
  icon->icons = {"IconHammer", "IconBomb"};
  go->SetActive(true);
  EXPECT_EQ(image->spriteName, "IconBomb");
  DinaLabel::SetWord("BoosterSelectedName", [] { return std::string("Unknown"); });
  // The icon reads the word when it is enabled, so a changed word needs this off and on to be
  // noticed.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(image->spriteName, "IconBomb");  // no match: the image stays
  DinaLabel::words["BoosterSelectedName"] = saved;
}

// --- sub-missions ---

// The panel with its colour counter template, as the level builds it.
struct Panel {
  // Plain pointers into the world passed to BuildPanel; they own nothing and are good only as long
  // as its objects live.
  UiSubMission* ui;
  LeafMissionDisplay* leaf;
  eng::GameObject* grid;
};

// Wires the panel by hand: the leaf holds the colour and jelly views, and the grid sits under the
// colour view. The counter template lies beside them under the leaf.
Panel BuildPanel(eng::World& w) {
  eng::GameObject* go = w.CreateObject("UiSubMission");
  auto* ui = go->AddComponent<UiSubMission>();
  ui->goClear = w.CreateObject("Clear", &go->transform());
  ui->goClearForPlayer = w.CreateObject("ClearForPlayer", &go->transform());
  eng::GameObject* body = w.CreateObject("Leaf", &go->transform());
  auto* leaf = body->AddComponent<LeafMissionDisplay>();
  leaf->goColor = w.CreateObject("Color", &body->transform());
  leaf->goJelly = w.CreateObject("Jelly", &body->transform());
  eng::GameObject* grid = w.CreateObject("Grid", &leaf->goColor->transform());
  leaf->gridColor = grid->AddComponent<eng::UIGrid>();
  eng::GameObject* res = w.CreateObject("Counter", &body->transform());
  auto* item = res->AddComponent<ItemSubMissionColor>();
  item->lbCnt = w.CreateObject("Count", &res->transform())->AddComponent<eng::UILabel>();
  item->btnQuestion = w.CreateObject("Question", &res->transform());
  item->goClearEffect = w.CreateObject("ClearEffect", &res->transform());
  // The template is switched off so that it does not count as a counter itself; the leaf makes its
  // counters from it.
  res->SetActive(false);
  leaf->res = res;
  ui->leafMissionDisplay = leaf;
  return {ui, leaf, grid};
}

TEST_F(LevelHud, ColourPanelTracksEachGoalAndMarksTheClearOnce) {
  // The banner is only created here and not handed to the panel, which brings it in by itself once
  // the goals are clear.
  eng::GameObject* bannerGo = Make("UiClearMission");
  auto* banner = bannerGo->AddComponent<UiClearMission>();
  banner->anim = Clips(*Make("Anim", bannerGo), {"BringIn_main", "HidePopup"});
  profile->target = FieldTarget::Color;
  // The index is the colour, and it becomes the counter's two-digit name: the 12 at index 0 gives
  // 00 and the 5 at index 4 gives 04.
  session->countOfEachTargetCount = {12, 0, 1, 0, 5, 0};  // a goal of 1 gets no counter
  Panel p = BuildPanel(world());
  p.ui->BringIn();
  host.StepFrames(3);
  ASSERT_EQ(p.leaf->colorMissionItems.size(), 2u);
  ItemSubMissionColor* red = p.leaf->colorMissionItems[0].get();
  ItemSubMissionColor* purple = p.leaf->colorMissionItems[1].get();
  EXPECT_EQ(red->gameObject().name(), "00");
  EXPECT_EQ(purple->gameObject().name(), "04");
  EXPECT_EQ(red->lbCnt->text, "x12");
  EXPECT_EQ(purple->lbCnt->text, "x5");
  EXPECT_FALSE(red->btnQuestion->activeSelf());
  EXPECT_TRUE(purple->btnQuestion->activeSelf());  // the last one asks
  // The label's parent is the counter and the counter's parent is the grid, so the copies are
  // placed in the grid although the template is not.
  EXPECT_EQ(red->lbCnt.get()->transform().parent()->parent(), &p.grid->transform());

  session->countOfEachTargetCount[0] = 4;  // hits land
  // Counters poll the session instead of being told, so about 0.2 s is stepped before each label
  // is read.
  host.StepFrames(13);
  EXPECT_EQ(red->lbCnt->text, "x4");
  session->countOfEachTargetCount[0] = 0;
  host.StepFrames(13);
  EXPECT_EQ(red->lbCnt->text, "");  // done: empty, and no more checks
  EXPECT_FALSE(red->enabled());
  // One finished colour is not the whole goal: the others still have hits left, so the panel stays
  // unmarked.
  EXPECT_FALSE(p.ui->goClearForPlayer->activeSelf());

  // This zeroes the whole array, including the goal of 1 at index 2, which never had a counter.
  session->countOfEachTargetCount = {};
  host.StepFrames(20);
  EXPECT_TRUE(p.ui->goClearForPlayer->activeSelf());
  EXPECT_TRUE(purple->goClearEffect->activeSelf());
  EXPECT_TRUE(bannerGo->activeSelf());
  host.StepFrames(2 * 60 + 70);  // shown for 2 s, then its one-second close
  EXPECT_FALSE(bannerGo->activeSelf());
  // The mark is taken off by hand; a check still running would set it and bring the banner in
  // again within the next second.
  p.ui->goClearForPlayer->SetActive(false);
  host.StepFrames(60);  // the check has ended: no second banner
  EXPECT_FALSE(bannerGo->activeSelf());
}

TEST_F(LevelHud, NoPanelWithoutAGoalAndNoCounterWithoutAColourGoal) {
  Panel p = BuildPanel(world());
  p.ui->BringIn();  // goal kind None
  EXPECT_FALSE(p.ui->gameObject().activeSelf());
  profile->target = FieldTarget::Color;
  // A colour goal is set, so the panel and its colour view open, but a count of 1 is below what
  // earns a counter and the list stays empty.
  session->countOfEachTargetCount = {1, 0, 0, 0, 0, 0};
  p.ui->BringIn();
  host.StepFrames(3);
  EXPECT_TRUE(p.ui->gameObject().activeSelf());
  EXPECT_TRUE(p.leaf->goColor->activeSelf());
  EXPECT_TRUE(p.leaf->colorMissionItems.empty());
}

// The description popup with a colour cell template and the jelly view.
UiMissionDesc* BuildDesc(eng::World& w) {
  // No animation is attached to this popup; the tests give it five frames to open and three to
  // close.
  eng::GameObject* go = w.CreateObject("UiMissionDesc");
  auto* desc = go->AddComponent<UiMissionDesc>();
  desc->goJelly = w.CreateObject("Jelly", &go->transform());
  desc->goColor = w.CreateObject("Color", &go->transform());
  desc->goClear = w.CreateObject("Clear", &go->transform());
  desc->lbSubTitle = w.CreateObject("SubTitle", &go->transform())->AddComponent<eng::UILabel>();
  desc->lbJellyVal = w.CreateObject("JellyVal", &go->transform())->AddComponent<eng::UILabel>();
  desc->gridColor = w.CreateObject("Grid", &desc->goColor->transform())->AddComponent<eng::UIGrid>();
  eng::GameObject* res = w.CreateObject("Cell", &go->transform());
  auto* cell = res->AddComponent<MissionTargetViewer>();
  cell->lbCountTarget = w.CreateObject("Count", &res->transform())->AddComponent<eng::UILabel>();
  res->SetActive(false);
  desc->res = res;
  return desc;
}

TEST_F(LevelHud, DescriptionShowsTheGoalAndStampsTheClearOncePerLevel) {
  UiMissionDesc* desc = BuildDesc(world());
  // The flag is static and would carry over from an earlier opening, so the test puts it in a
  // known state first.
  UiMissionDesc::wasPlayClearAnimation = false;
  profile->target = FieldTarget::Jelly;
  JellyCnt::total = 14;
  JellyCnt::live = 14;
  std::vector<Result> answers;
  desc->BringIn([&](Result r) { answers.push_back(r); });
  EXPECT_GT(UiSystem::uiAnimationA, 0);  // opening blocks input
  host.StepFrames(5);
  EXPECT_EQ(UiSystem::uiAnimationA, 0);
  EXPECT_TRUE(desc->goJelly->activeSelf());
  EXPECT_FALSE(desc->goColor->activeSelf());
  EXPECT_EQ(desc->lbJellyVal->text, "x14");
  EXPECT_FALSE(desc->lbSubTitle->text.empty());
  EXPECT_FALSE(desc->goClear->activeSelf());
  // The answer reaches the callback within this call, with no frame stepped; the popup is then
  // closed by the separate DissMiss below.
  desc->OnBtnClose();
  EXPECT_EQ(answers, std::vector<Result>{Result::Close});

  bool closed = false;
  desc->DissMiss([&] { closed = true; });
  host.StepFrames(3);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(desc->isOpen());

  // Cleared: the stamp plays at the next opening, then never again this level.
  JellyCnt::live = 0;
  desc->BringIn([](Result) {});
  host.StepFrames(5);
  EXPECT_TRUE(desc->goClear->activeSelf());
  EXPECT_TRUE(UiMissionDesc::wasPlayClearAnimation);
  desc->DissMiss({});
  host.StepFrames(3);
  desc->BringIn([](Result) {});
  host.StepFrames(5);
  EXPECT_TRUE(desc->goClear->activeSelf());  // shown as played, not replayed
}

TEST_F(LevelHud, DescriptionColourCellsForGoalsAboveOne) {
  UiMissionDesc* desc = BuildDesc(world());
  profile->target = FieldTarget::Color;
  // Index 1 with 8 and index 5 with 20 get cells named by their index; the 1 at index 2 is left
  // out, as in the sub-mission panel.
  session->maxOfEachTargetCount = {0, 8, 1, 0, 0, 20};
  desc->BringIn([](Result) {});
  host.StepFrames(5);
  ASSERT_EQ(desc->colorMissionItems.size(), 2u);
  EXPECT_EQ(desc->colorMissionItems[0]->gameObject().name(), "01");
  EXPECT_EQ(desc->colorMissionItems[1]->lbCountTarget->text, "x20");
  EXPECT_FLOAT_EQ(desc->gridColor->transform().localScale().x, 1.5f);
  // The scale goes from 2 for up to one cell, through 1.5 for two, to 1 for three, and stays at 1
  // for six cells.
  const std::pair<int, float> scales[] = {{0, 2}, {1, 2}, {2, 1.5f}, {3, 1}, {6, 1}};
  for (auto [n, scale] : scales) EXPECT_FLOAT_EQ(UiMissionDesc::GridScale(2, 1, n), scale) << n;
}

TEST_F(LevelHud, DescriptionDuringPlayPausesTheGameUntilItHasClosed) {
  UiMissionDesc* desc = BuildDesc(world());
  profile->target = FieldTarget::Jelly;
  // The session finds the popup without being given it. The popup must open and close although the
  // time scale is 0, so it cannot depend on scaled time.
  session->ShowSubMissionDesc();
  host.StepFrames(5);
  EXPECT_TRUE(desc->isOpen());
  EXPECT_EQ(world().time().timeScale, 0);
  desc->OnBtnClose();
  // The answer makes the session close the popup, and the time scale is back at 1 once that is
  // done.
  host.StepFrames(3);
  EXPECT_FALSE(desc->isOpen());
  EXPECT_EQ(world().time().timeScale, 1);
}

}  // namespace
}  // namespace game
