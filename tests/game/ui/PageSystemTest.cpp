/*
 * Tests how UIAssistant changes pages by showing and hiding panels, together with a
 * self-refreshing label, the orientation mask and the back button. On a change, the panels a page
 * lists are shown, the ones it ignores keep their state, and the rest are hidden. A panel with
 * clips slides and is counted in the static CPanel::uiAnimation until it is done; one without
 * clips switches at once. Page requests are dropped while that counter is above zero, so the
 * fixture resets it around each test, and tests wait for zero before they ask for the next page.
 */
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/CanvasWidgets.h"
#include "engine/ui/UIButton.h"
#include "game/board/Utils.h"
#include "game/ui/CPanel.h"
#include "game/ui/PageWidgets.h"
#include "game/ui/UIAssistant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

constexpr float kClip = 0.25f;  // 15 frames at 60 a second

// Moves x in a straight line over kClip; the empty path means the object that carries the
// animation. Show runs from 720 to 0, so it stands at 360 half way.
eng::ClipHandle SlideClip(const char* name, float from, float to) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = kClip;
  clip->Curve("", eng::ClipProperty::PositionX, eng::AnimationCurve::Linear({{0, from}, {kClip, to}}));
  return clip;
}

class PageSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    CPanel::uiAnimation = 0;
    eng::GameObject* go = world().CreateObject("UIAssistant");
    ui = go->AddComponent<UIAssistant>();
    board = MakePanel("Field", true);
    store = MakePanel("Store", true);
    plain = MakePanel("Plain", false);  // no clips: shown and hidden at once
    badge = MakePanel("Badge", false);
    ui->panels = {board, store, plain, badge};
    // Tests refer to these by position: 0 is Field and 1 is Store.
    ui->pages = {Page("Field", {board, plain}, {badge}), Page("Store", {store}, {}), Page("Pause", {}, {})};
    ui->ShowPage(ui->pages[0], true);
    // An immediate change still counts as running until the next frame, so the wait is needed here
    // too.
    host.UpdateUntil(5, [] { return CPanel::uiAnimation == 0; });
  }
  void TearDown() override { CPanel::uiAnimation = 0; }

  eng::World& world() { return host.world(); }
  CPanel* MakePanel(const char* name, bool clips) {
    eng::GameObject* go = world().CreateObject(name);
    auto* anim = go->AddComponent<eng::Animation>();
    // Activating the object must not start a clip by itself; the panel decides when one plays.
    anim->playAutomatically = false;
    auto* panel = go->AddComponent<CPanel>();
    if (clips) {
      anim->AddClip(SlideClip("Show", 720, 0));
      anim->AddClip(SlideClip("Hide", 0, -720));
      panel->show = "Show";
      panel->hide = "Hide";
    }
    // Panels start hidden, so the first page has something to show.
    go->SetActive(false);
    return panel;
  }
  static UIAssistant::Page Page(const char* name, std::vector<eng::Ref<CPanel>> show,
                                std::vector<eng::Ref<CPanel>> ignore) {
    UIAssistant::Page p;
    p.name = name;
    p.panels = std::move(show);
    p.ignoring_panels = std::move(ignore);
    return p;
  }
  static bool Shown(CPanel* p) { return p->gameObject().activeSelf(); }

  eng::HeadlessHost host;
  UIAssistant* ui = nullptr;
  CPanel *board = nullptr, *store = nullptr, *plain = nullptr, *badge = nullptr;
};

TEST_F(PageSystem, ShowingAPageRunsEachPanelsClipInUnscaledTime) {
  EXPECT_EQ(ui->currentPage, "Field");
  EXPECT_TRUE(Shown(board));
  EXPECT_TRUE(Shown(plain));
  EXPECT_FALSE(Shown(store));
  std::vector<std::string> shownPages;
  // The event is static and the callback writes into a local, so it has to be removed before the
  // test ends.
  UIAssistant::onShowPage.Add(this, [&](const std::string& p) { shownPages.push_back(p); });

  world().SetTimeScale(0);  // a paused game still moves its panels
  ui->ShowPage("Store");
  EXPECT_EQ(ui->previousPage, "Field");
  EXPECT_EQ(CPanel::uiAnimation, 2);  // board hiding, store showing
  EXPECT_FALSE(Shown(plain));         // no hide clip: at once
  EXPECT_TRUE(Shown(board));          // with a hide clip: after it
  // 14 frames are about 0.233 seconds, just short of the 0.25 second clip, so the hiding panel is
  // still there.
  host.StepFrames(14);
  EXPECT_TRUE(Shown(board));
  EXPECT_TRUE(host.UpdateUntil(3, [] { return CPanel::uiAnimation == 0; }));
  EXPECT_FALSE(Shown(board));
  EXPECT_TRUE(Shown(store));
  EXPECT_FLOAT_EQ(store->transform().localPosition().x, 0);
  EXPECT_EQ(shownPages, std::vector<std::string>{"Store"});
  UIAssistant::onShowPage.Remove(this);
}

TEST_F(PageSystem, RequestsThatAreDropped) {
  // The current page again, and "Pause", do nothing.
  ui->ShowPage("Field");
  // Pause is a defined page with no panels; going to it would hide the ones on screen.
  ui->ShowPage("Pause");
  EXPECT_EQ(ui->currentPage, "Field");
  EXPECT_EQ(CPanel::uiAnimation, 0);

  // A change asked for while a panel clip runs is dropped, not queued.
  ui->ShowPage("Store");
  // Without a running clip the next request would be accepted and the drop would go untested.
  ASSERT_GT(CPanel::uiAnimation, 0);
  ui->ShowPage("Field");
  EXPECT_EQ(ui->currentPage, "Store");
  host.UpdateUntil(30, [] { return CPanel::uiAnimation == 0; });
  EXPECT_EQ(ui->currentPage, "Store");
  EXPECT_TRUE(Shown(store));
  EXPECT_FALSE(Shown(board));
}

TEST_F(PageSystem, IgnoredPanelsAreLeftAlone) {
  badge->SetVisible(true, true);
  ui->ShowPage("Store");
  // The badge has no clips, so it disappears within the call.
  EXPECT_FALSE(Shown(badge));  // Store does not ignore it
  host.UpdateUntil(30, [] { return CPanel::uiAnimation == 0; });
  badge->SetVisible(true, true);
  // Only the list of shown panels is replaced; the page still ignores the badge.
  ui->pages[0].panels = {board};
  ui->ShowPage("Field");
  EXPECT_TRUE(Shown(badge));  // Field ignores it
  // Naming a panel directly works even when the current page ignores it.
  ui->SetPanelVisible("Badge", false, true);
  EXPECT_FALSE(Shown(badge));
}

TEST_F(PageSystem, AnImmediateChangeEndsAfterOneFrameAtTheLastPose) {
  ui->ShowPage(ui->pages[1], true);
  // Even an immediate change counts its two sliding panels, one hiding and one showing, until the
  // next frame puts them at the end of their clips.
  EXPECT_EQ(CPanel::uiAnimation, 2);
  host.StepFrame();
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_FALSE(Shown(board));
  EXPECT_FLOAT_EQ(store->transform().localPosition().x, 0);
}

TEST_F(PageSystem, DinaLabelFillsKnownWordsAndLeavesUnknownOnesEmpty) {
  Utils::waitingStatus = "Making World";
  eng::GameObject* go = world().CreateObject("Label");
  // Kept inactive until text and keys are set, so that the first fill on activation finds them.
  go->SetActive(false);
  go->AddComponent<eng::CanvasText>();
  auto* dina = go->AddComponent<DinaLabel>();
  dina->text = "[{0}] [{1}]";
  // Keys fill the placeholders by position; the unknown second one becomes empty text instead of
  // leaving {1} behind.
  dina->keys = {"WaitingStatus", "NoSuchWord"};
  go->SetActive(true);
  EXPECT_EQ(go->GetComponent<eng::CanvasText>()->text, "[Making World] []");

  // Refreshed every half second of unscaled time.
  dina->updateDelay = 0.5f;
  Utils::waitingStatus = "Cleaning";
  // 20 frames are about 0.33 seconds, before the refresh is due; the 12 after them bring it to
  // about 0.53, past the half second.
  host.StepFrames(20);
  EXPECT_EQ(go->GetComponent<eng::CanvasText>()->text, "[Making World] []");
  host.StepFrames(12);
  EXPECT_EQ(go->GetComponent<eng::CanvasText>()->text, "[Cleaning] []");
  // The status is static and would otherwise stay set for later tests.
  Utils::waitingStatus.clear();
}

TEST_F(PageSystem, OrientationMasksFollowTheScreen) {
  auto make = [&](const char* name, ScreenOrientationMask::ScreenOrientation o) {
    eng::GameObject* go = world().CreateObject(name);
    world().CreateObject("Child", &go->transform());
    // Inactive while the mask is added, so that its orientation is set before it first runs.
    go->SetActive(false);
    go->AddComponent<ScreenOrientationMask>()->screenOrientation = o;
    go->SetActive(true);
    return go;
  };
  eng::GameObject* portrait = make("Portrait", ScreenOrientationMask::ScreenOrientation::Portrait);
  eng::GameObject* landscape = make("Landscape", ScreenOrientationMask::ScreenOrientation::Landscape);
  // The mask switches its child and not its own object, which has to stay active to notice the
  // next turn.
  auto childShown = [](eng::GameObject* go) { return go->transform().children()[0]->gameObject().activeSelf(); };
  EXPECT_TRUE(childShown(portrait));
  EXPECT_FALSE(childShown(landscape));
  std::swap(world().app().screenWidth, world().app().screenHeight);  // the device turns
  host.StepFrame();
  EXPECT_FALSE(childShown(portrait));
  EXPECT_TRUE(childShown(landscape));
  std::swap(world().app().screenWidth, world().app().screenHeight);
}

TEST_F(PageSystem, BackButtonClicksItsButton) {
  eng::GameObject* go = world().CreateObject("Back");
  auto* button = eng::UIButton::AddTo(*go);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  go->AddComponent<AndroidBackButton>();
  // Escape stands in for the back key, and the click arrives within the next frame.
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
