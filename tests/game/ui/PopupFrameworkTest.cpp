/*
 * Checks the popup base class through ProbePopup: showing and hiding, the blind under a panel, the
 * back-key stack and the counters that block input. Tests that open a popup call MakeSingleton
 * first, which deactivates it, then BringIn, and step frames to let the animation run. The
 * counters and the back-key manager are reached through statics, so a count left raised would
 * block input for whatever runs next; the fixture resets the counters before and after a test for
 * that reason. Many checks come with no frame stepped in between, because the effect must be there
 * as soon as the call returns.
 */
#include "engine/core/GameObject.h"
#include "game/ui/Manager.h"
#include "game/ui/UiAnimationCounter.h"
#include "game/ui/UiStater.h"
#include "game/ui/Util.h"
#include "tests/game/ui/PopupFixture.h"

namespace game::test {
namespace {

using Framework = PopupScene;

TEST_F(Framework, OpeningAnOpenPopupChangesNothing) {
  auto* popup = ProbePopup::Make(world(), rootTransform(), "Probe", 10);
  popup->MakeSingleton();
  // Taken before opening, so the later checks measure what the popup adds and not what was on the
  // stack already.
  size_t handlers = PBackKeyManager::ins->events().size();
  popup->BringIn();
  // Comes while the first opening still animates. A count taken twice but given back once would
  // leave input blocked after the animation.
  popup->BringIn();
  EXPECT_EQ(UiSystem::uiAnimationA, 1);
  EXPECT_EQ(UiBlind::Count(), 1u);
  EXPECT_EQ(PBackKeyManager::ins->events().size(), handlers + 1);
  ASSERT_TRUE(SettleUi());
  // The popup is now fully open, the other state in which a repeat must add no animation count,
  // blind or handler.
  popup->BringIn();
  EXPECT_EQ(UiSystem::uiAnimationA, 0);
  EXPECT_EQ(UiBlind::Count(), 1u);
  EXPECT_EQ(PBackKeyManager::ins->events().size(), handlers + 1);
  EXPECT_EQ(popup->state(), UiBase::UiState::Opend);
}

TEST_F(Framework, ShowKeepsTheBodyOutOfSightUntilTheClipHasStarted) {
  auto* popup = ProbePopup::Make(world(), rootTransform(), "Probe", 10);
  popup->MakeSingleton();
  popup->BringIn();
  // Read before any frame is stepped: until the clip poses the body, a body left at its own place
  // could show for a moment without its animation.
  EXPECT_EQ(popup->body->localPosition(), Util::HIDDEN_POSITION);
  host.StepFrames(2);
  EXPECT_EQ(popup->body->localPosition(), eng::Vector3::Zero());
}

TEST_F(Framework, EachPanelGetsItsOwnBlindJustUnderIt) {
  auto* a = ProbePopup::Make(world(), rootTransform(), "A", 10);
  auto* b = ProbePopup::Make(world(), rootTransform(), "B", 30);
  a->MakeSingleton();
  b->MakeSingleton();
  a->BringIn();
  b->BringIn();
  ASSERT_EQ(UiBlind::Count(), 2u);
  UiBlind* blindA = UiBlind::Find(*a->myPanel);
  UiBlind* blindB = UiBlind::Find(*b->myPanel);
  ASSERT_TRUE(blindA && blindB);
  EXPECT_NE(blindA, blindB);
  // A blind sits one depth below its panel: 10 gives 9 and 30 gives 29, so B's blind also covers
  // A.
  EXPECT_EQ(blindA->myPanel->depth, 9);
  EXPECT_EQ(blindB->myPanel->depth, 29);

  // A second request for A's panel reuses its blind and only takes the new action and depth.
  int taps = 0;
  // Changed before the second request to show that the depth is read again: the blind made at 9
  // must move to 49.
  a->myPanel->depth = 50;
  UiBlind* again = UiBlind::Create_BringIn(*a->myPanel, [&] { ++taps; }, &rootTransform());
  EXPECT_EQ(again, blindA);
  EXPECT_EQ(UiBlind::Count(), 2u);
  EXPECT_EQ(blindA->myPanel->depth, 49);
  // Called directly, without a tap. The new action replaces the one set at opening, so taps rises
  // to 1 and the popup's TryClose is not run.
  again->OnHit();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(a->tryCloseCalls, 0);
}

TEST_F(Framework, ATapOnTheBlindAsksThePopupToCloseAndClicks) {
  auto* popup = ProbePopup::Make(world(), rootTransform(), "Probe", 10);
  popup->MakeSingleton();
  popup->BringIn();
  // The opening has to finish first, since taps on the blind are dropped while the popup animates.
  ASSERT_TRUE(SettleUi());
  TapCorner();
  host.StepFrame();
  EXPECT_EQ(popup->tryCloseCalls, 1);
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(Framework, InputIsBlockedWhileAnyPopupAnimatesOrAnyDirectorLoads) {
  struct Case {
    const char* name;
    bool animating;
    bool loading;
  };
  // Each case raises one source alone. Both must block input, but only the animating popup may
  // show in IsUiBlock; a loading director must not.
  for (const Case& c : {Case{"popup animating", true, false}, Case{"director loading", false, true}}) {
    SCOPED_TRACE(c.name);
    auto* popup = ProbePopup::Make(world(), rootTransform(), "Probe", 10);
    popup->MakeSingleton();
    auto* director = world().CreateObject("Director")->AddComponent<Manager>();
    if (c.animating) popup->BringIn();
    if (c.loading) director->SetLoading(true);
    ASSERT_TRUE(UiSystem::IsInputBlock());
    EXPECT_EQ(UiSystem::IsUiBlock(), c.animating);
    int topBefore = popup->tryCloseCalls;
    // Cleared so that Clicks() counts only what the back press below causes.
    recorder()->ClearRecords();
    PressBack();
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_EQ(popup->tryCloseCalls, topBefore);
    // Taps on the blind are dropped too.
    if (c.animating) {
      TapCorner();
      EXPECT_EQ(popup->tryCloseCalls, topBefore);
    }
    // Destroyed while still animating or loading, so both must give their counts back at once.
    // Otherwise the next case would start with input already blocked.
    world().DestroyImmediate(&popup->gameObject());
    world().DestroyImmediate(&director->gameObject());
    EXPECT_FALSE(UiSystem::IsInputBlock());
  }
}

// Owner of two back handlers, so that one object can put two different entries on the stack.
// OnBack counts its runs; Other has no effect.
class Lobby : public eng::Component {
 public:
  int backs = 0;
  void OnBack() { ++backs; }
  void Other() {}
};

TEST_F(Framework, ABackPressWithOnlyTheBottomHandlerOnlyClicks) {
  auto* lobby = world().CreateObject("MainManager")->AddComponent<Lobby>();
  PBackKeyManager::ins->AddEvent(BackEvent::Of(lobby, &Lobby::Other));
  PressBack();
  host.StepFrame();
  EXPECT_EQ(Clicks(), 1u);
  // The handler stays on the stack after the press. A size of 1 also means that the fixture's
  // set-up put no handler there.
  EXPECT_EQ(PBackKeyManager::ins->events().size(), 1u);
}

TEST_F(Framework, TheTopHandlerRunsAndStaysAndAKnownHandlerKeepsItsPlace) {
  auto* lobby = world().CreateObject("MainManager")->AddComponent<Lobby>();
  auto* level = world().CreateObject("GameManager")->AddComponent<Lobby>();
  auto& stack = *PBackKeyManager::ins;
  // The stack becomes, from the bottom, lobby Other, level OnBack, lobby OnBack. An entry is told
  // apart by object and method together, so lobby can be in it twice.
  stack.AddEvent(BackEvent::Of(lobby, &Lobby::Other));
  stack.AddEvent(BackEvent::Of(level, &Lobby::OnBack));
  stack.AddEvent(BackEvent::Of(lobby, &Lobby::OnBack));
  // Already in the stack: stays second from the top... of three it stays where it is.
  stack.AddEvent(BackEvent::Of(level, &Lobby::OnBack));
  ASSERT_EQ(stack.events().size(), 3u);
  EXPECT_EQ(stack.events().back(), BackEvent::Of(lobby, &Lobby::OnBack));
  // Pressed twice because running a handler must not take it off: the second press has to reach
  // lobby again, giving 2, and leave level at 0.
  PressBack();
  PressBack();
  EXPECT_EQ(lobby->backs, 2);
  EXPECT_EQ(level->backs, 0);
  EXPECT_EQ(stack.events().size(), 3u);
  // Taking the top entry off uncovers level's handler, which gets the next press.
  stack.RevEvent(BackEvent::Of(lobby, &Lobby::OnBack));
  PressBack();
  EXPECT_EQ(level->backs, 1);
}

TEST_F(Framework, AHandlerWhoseObjectIsGoneIsPassedOver) {
  auto* lobby = world().CreateObject("MainManager")->AddComponent<Lobby>();
  auto* gone = world().CreateObject("Gone")->AddComponent<Lobby>();
  PBackKeyManager::ins->AddEvent(BackEvent::Of(lobby, &Lobby::OnBack));
  PBackKeyManager::ins->AddEvent(BackEvent::Of(gone, &Lobby::OnBack));
  // The dead entry is the top one, so the press must carry on down to lobby instead of being lost
  // or calling into a destroyed object.
  world().DestroyImmediate(&gone->gameObject());
  PressBack();
  EXPECT_EQ(lobby->backs, 1);
}

TEST_F(Framework, APopupHiddenOrDestroyedMidAnimationGivesItsCountBack) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    auto* popup = ProbePopup::Make(world(), rootTransform(), "Probe", 10);
    popup->MakeSingleton();
    popup->BringIn();
    // One frame puts the popup in the middle of its opening, with its count still raised.
    host.StepFrame();
    ASSERT_EQ(UiSystem::uiAnimationA, 1);
    if (destroy)
      world().DestroyImmediate(&popup->gameObject());
    else
      popup->gameObject().SetActive(false);
    // No frame is stepped after the hide or destroy, so the count and the blind must go within
    // that call.
    EXPECT_EQ(UiSystem::uiAnimationA, 0);
    EXPECT_EQ(UiBlind::Count(), 0u);
    EXPECT_FALSE(UiSystem::IsInputBlock());
    if (!destroy) {
      // Its back handler went with it: the next opening works as the first did.
      popup->BringIn();
      // BringIn does nothing on an open popup, so a new blind also shows that hiding set the state
      // back.
      EXPECT_EQ(UiBlind::Count(), 1u);
      ASSERT_TRUE(SettleUi());
      // Removed so that the second pass, which destroys its popup, starts without this one and its
      // blind.
      world().DestroyImmediate(&popup->gameObject());
    }
  }
}

TEST_F(Framework, CountedFlagsChangeTheirCounterOnceAndEndWithTheirObject) {
  auto* counter = world().CreateObject("BackBar")->AddComponent<UiAnimationCounter>();
  counter->SetUiAnimation(true);
  // A repeat of the same value must not count: the counter follows changes of the component's own
  // flag, not calls. In the same way the second false below must not take it to -1.
  counter->SetUiAnimation(true);
  EXPECT_EQ(UiSystem::uiAnimationA, 1);
  counter->SetUiAnimation(false);
  counter->SetUiAnimation(false);
  EXPECT_EQ(UiSystem::uiAnimationA, 0);
  counter->SetUiAnimation(true);
  counter->gameObject().SetActive(false);
  EXPECT_EQ(UiSystem::uiAnimationA, 0);

  auto* director = world().CreateObject("Upgrade")->AddComponent<ILoading>();
  director->SetLoading(true);
  director->SetLoading(true);
  EXPECT_EQ(UiSystem::loading, 1);
  // Destroy takes effect with the frame, unlike DestroyImmediate, so a frame is stepped before the
  // counter is read.
  world().Destroy(&director->gameObject());
  host.StepFrame();
  EXPECT_EQ(UiSystem::loading, 0);
}

TEST_F(Framework, AResetAtStartUpIsNotUndoneByFlagsRaisedBeforeIt) {
  auto* director = world().CreateObject("Main")->AddComponent<Manager>();
  director->SetLoading(true);
  // The director's own flag is still raised after the reset to 0. Lowering it must not take the
  // counter to -1, or the next raise would give 0 and fail to block input.
  UiSystem::ResetCounters();
  director->SetLoading(false);
  EXPECT_EQ(UiSystem::loading, 0);
  director->SetLoading(true);
  EXPECT_EQ(UiSystem::loading, 1);
}

TEST_F(Framework, TheRegistrarMakesEveryPopupUnderItsTargetItsInstance) {
  eng::GameObject* layer = world().CreateObject("Layer", &rootTransform());
  auto* a = ProbePopup::Make(world(), layer->transform(), "A", 10);
  auto* b = ProbePopup::Make(world(), layer->transform(), "B", 20);
  // A child without a popup component, which the registrar has to pass over.
  world().CreateObject("Plain", &layer->transform());
  // Added last because the registrar does its work as it is added: no frame follows, so the popups
  // must already be under the layer. ProbePopup's MakeSingleton deactivates its object, which is
  // how the checks below see that it ran.
  layer->AddComponent<UiStater>();
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(Framework, TheDispatcherDropsEventsWhileInputIsBlocked) {
  EXPECT_FALSE(eng::Presentation::Of(world()).ui().IsBlocked());
  auto* director = world().CreateObject("Director")->AddComponent<Manager>();
  director->SetLoading(true);
  // Read without stepping a frame: the dispatcher must follow the counter as it stands now.
  EXPECT_TRUE(eng::Presentation::Of(world()).ui().IsBlocked());
}

}  // namespace
}  // namespace game::test
