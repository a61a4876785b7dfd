/*
 * Tests the message box that opens over a parent panel: which tap or key gives which result, which
 * buttons it shows, how deep it sits and what happens when it is asked for again. Open gives the
 * box a callback that appends to answers, and WaitAnswer steps the host until enough have arrived.
 * A test lets the UI settle before it taps and then waits, because the answer comes once the box
 * has closed and not from the tap itself. A box belongs to its parent panel, so a second request
 * for the same panel gets the same box.
 */
#include "engine/core/GameObject.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Msg.h"
#include "game/ui/UiMsg.h"
#include "game/ui/Util.h"
#include "tests/game/ui/MsgFixture.h"

#include <optional>
#include <vector>

namespace game::test {
namespace {

class MessageBox : public MsgScene {
 protected:
  UiMsg* Open(PopupType type, const std::string& text, eng::UIPanel* over = nullptr) {
    // With no panel given, the box goes over the fixture's own parent screen.
    return UiMsg::Create_BringIn(type, text, over ? *over : *parent, [this](Result r) { answers.push_back(r); },
                                 &rootTransform());
  }
  // count is the total since the test began, so waiting for a second answer takes 2, not 1.
  bool WaitAnswer(size_t count = 1) {
    return host.UpdateUntil(60, [&] { return answers.size() >= count; });
  }
  // A path that leads to no child counts as inactive.
  bool Active(UiMsg* box, const char* path) {
    eng::Transform* t = Util::FindChild(box->transform(), path);
    return t && t->gameObject().activeSelf();
  }
  // The OK button of a one-button box (the box stands at the centre of the screen).
  void TapOk() {
    host.input().InjectTap({360, 526});
    host.StepFrame();
  }

  std::vector<Result> answers;
};

TEST_F(MessageBox, AYesBoxAnswersYesWhenItsBlindIsTappedAndAnswersOnlyOnceGone) {
  eng::Ref<UiMsg> box = Open(PopupType::Yes, "Hello");
  ASSERT_TRUE(SettleUi());
  std::optional<bool> goneWhenAnswered;
  eng::Ref<UiMsg> next;
  box = UiMsg::Create_BringIn(
      PopupType::Yes, "Hello", *parent,
      [&](Result r) {
        answers.push_back(r);
        // The reference turns false once its object is destroyed, so this notes whether the box
        // was gone before the answer came. The optional stays empty if the callback never ran.
        goneWhenAnswered = !box && UiMsg::Find(*parent) == nullptr;
        // The callback may open a new box for the same panel.
        next = Open(PopupType::YesNo, "Next");
      },
      &rootTransform());
  ASSERT_TRUE(SettleUi());
  TapCorner();
  ASSERT_TRUE(WaitAnswer());
  EXPECT_EQ(answers.front(), Result::Yes);
  EXPECT_EQ(goneWhenAnswered, true);
  ASSERT_TRUE(next);
  // The box opened inside the callback must survive the end of the old one and be the one found
  // for the panel.
  EXPECT_EQ(UiMsg::Find(*parent), next.get());
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(MessageBox, AYesNoBoxIgnoresTapsOnItsBlind) {
  UiMsg* box = Open(PopupType::YesNo, "Sure?");
  ASSERT_TRUE(SettleUi());
  TapCorner();
  // Closing takes some frames, so an answer sent by mistake gets time to arrive.
  host.StepFrames(30);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(UiMsg::Find(*parent), box);
  EXPECT_EQ(Clicks(), 0u);
}

TEST_F(MessageBox, TheBackKeyClosesItWithNullAndClicks) {
  Open(PopupType::YesNo, "Sure?");
  ASSERT_TRUE(SettleUi());
  PressBack();
  ASSERT_TRUE(WaitAnswer());
  // Back answers Null and not No, so a caller can tell leaving from refusing.
  EXPECT_EQ(answers, std::vector<Result>{Result::Null});
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_EQ(UiMsg::Find(*parent), nullptr);
  EXPECT_EQ(UiBlind::Count(), 0u);
}

TEST_F(MessageBox, ItsButtonsAnswerYesAndNo) {
  UiMsg* box = Open(PopupType::YesNo, "Sure?");
  ASSERT_TRUE(SettleUi());
  box->OnUiNo();
  ASSERT_TRUE(WaitAnswer());
  Open(PopupType::Yes, "Fine");
  ASSERT_TRUE(SettleUi());
  TapOk();
  ASSERT_TRUE(WaitAnswer(2));
  EXPECT_EQ(answers, (std::vector<Result>{Result::No, Result::Yes}));
}

TEST_F(MessageBox, TheTypeChoosesTheButtons) {
  struct Case {
    PopupType type;
    bool yes, yesNo;
  };
  for (const Case& c : {Case{PopupType::Yes, true, false}, Case{PopupType::YesNo, false, true},
                        Case{PopupType::YesNoCanlcel, false, false}, Case{PopupType::Empty, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    UiMsg* box = Open(c.type, "Text");
    EXPECT_EQ(Active(box, "Body/Animation/BG/BtnYes"), c.yes);
    EXPECT_EQ(Active(box, "Body/Animation/BG/BtnYesNo"), c.yesNo);
    ASSERT_TRUE(SettleUi());
    // Each box is closed before the next type is opened, because the shared parent would otherwise
    // hand back the same box.
    box->DissMiss();
    ASSERT_TRUE(SettleUi());
  }
}

TEST_F(MessageBox, TwoParentsHaveABoxEachTwentyAboveTheirOwnPanel) {
  eng::UIPanel* other = MakeScreen("Shop", 300);
  UiMsg* a = Open(PopupType::Yes, "A");
  UiMsg* b = Open(PopupType::Yes, "B", other);
  ASSERT_NE(a, b);
  // Depth is the parent's plus 20: 50 gives 70 here, and 300 gives 320 for the other panel.
  EXPECT_EQ(a->myPanel->depth, 70);
  EXPECT_EQ(b->myPanel->depth, 320);
  EXPECT_EQ(UiBlind::Count(), 2u);
  EXPECT_FLOAT_EQ(a->transform().position().z, -900);
}

TEST_F(MessageBox, ASecondRequestForThePanelReusesTheBoxAndDropsTheFirstCallback) {
  bool firstAnswered = false;
  UiMsg* first = UiMsg::Create_BringIn(PopupType::YesNo, "First", *parent, [&](Result) { firstAnswered = true; },
                                       &rootTransform());
  ASSERT_TRUE(SettleUi());
  UiMsg* second = Open(PopupType::Yes, "Second");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->msg(), "Second");
  EXPECT_EQ(second->resultWhenClose(), Result::Null);
  ASSERT_TRUE(SettleUi());
  second->OnUiYes();
  ASSERT_TRUE(WaitAnswer());
  EXPECT_FALSE(firstAnswered);
  EXPECT_EQ(answers, std::vector<Result>{Result::Yes});
}

TEST_F(MessageBox, ItAnimatesAndAnswersWhileTheGameIsPaused) {
  // At scale 0 no game time passes, so the box must run on unscaled time or it would never settle
  // or answer.
  world().SetTimeScale(0);
  Open(PopupType::Yes, "Paused");
  EXPECT_TRUE(UiSystem::IsInputBlock());
  ASSERT_TRUE(SettleUi());
  TapOk();
  ASSERT_TRUE(WaitAnswer());
  EXPECT_EQ(answers, std::vector<Result>{Result::Yes});
  EXPECT_FALSE(UiSystem::IsInputBlock());
}

TEST_F(MessageBox, OutcomesShowTheirOwnTextOrTheGenericTextWithTheirName) {
  UiMsg* own = UiMsg::Create_BringIn(PopupType::Yes, Result::NoHeart, *parent, {}, &rootTransform());
  EXPECT_EQ(own->lbMsg->text, Msg::RESULT_NO_HEART());
  EXPECT_EQ(own->lbJust_OK->text, Msg::OK());
  EXPECT_EQ(own->lbOkCancel_Cancel->text, Msg::CANCEL());
  eng::UIPanel* other = MakeScreen("Shop", 300);
  // Bag_Full has no text of its own, so the box shows the generic one followed by the detail's
  // name.
  UiMsg* generic = UiMsg::Create_BringIn(PopupType::Yes, ResultBox(Result::Fail, Result::Bag_Full), *other, {},
                                         &rootTransform());
  EXPECT_EQ(generic->lbMsg->text, Msg::RESULT_NULL() + "(Bag_Full)");
  // Were the generic text empty, the check above would accept a box showing the name alone.
  EXPECT_NE(Msg::RESULT_NULL(), "");
}

TEST_F(MessageBox, AClosingBoxTakesNoSecondTap) {
  UiMsg* box = Open(PopupType::Yes, "Once");
  ASSERT_TRUE(SettleUi());
  box->OnUiYes();
  host.StepFrame();
  // The box still exists after one frame, but its colliders are already off, so a second tap finds
  // nothing to hit.
  for (eng::Collider* c : box->gameObject().GetComponentsInChildren<eng::Collider>(true)) EXPECT_FALSE(c->enabled());
  ASSERT_TRUE(WaitAnswer());
  host.StepFrames(5);
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace game::test
