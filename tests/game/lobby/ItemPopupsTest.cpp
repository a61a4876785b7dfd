/*
 * Exercises the popups that show items: the single result, the five-item result, the reward box
 * and the costume change, along with the class stars they use. Popups are opened through BringIn,
 * and the tests wait for the input block to end before they press anything. Answers come back
 * through callbacks, and sounds are read from the mixer's records. The popups are shared
 * instances, so a test closes one before showing it again with other content.
 */
#include "tests/game/lobby/InventoryFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/host/Presentation.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/lobby/LeafShowItemClass.h"
#include "game/lobby/UiChangeCostume.h"
#include "game/lobby/UiItemResult.h"
#include "game/lobby/UiItemResult5.h"
#include "game/lobby/UiRewardBox.h"
#include "game/lobby/UiResource.h"
#include "game/rules/GameCalc.h"
#include "game/ui/Util.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

// The lobby's popups for items, with the sounds they play recorded.
class ItemPopups : public InventoryFixture {
 protected:
  // The headless mixer records its play calls, so a test can check sounds without an audio device.
  eng::HeadlessMixer& mixer() { return *eng::Presentation::Of(world()).recorder(); }
  UiItemResult& Result1() { return *UiItemResult::ins; }
  // Looks at the window's own active flag, so it also works before the instance exists.
  bool Open1() const { return UiItemResult::ins && UiItemResult::ins->gameObject().activeSelf(); }
  // Opens the result card and waits for the input block to end, so the caller can press buttons at
  // once. An empty callback is accepted when the answer does not matter.
  void Show(ItemResultPopup kind, int item, Result detail = Result::Null,
            std::function<void(Result)> closed = {}) {
    ResultBox box;
    box.detail = detail;
    Result1().BringIn(-1, kind, box, std::move(closed), item);
    ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  }
  std::string Text(const char* path) {
    eng::Transform* t = Util::FindChild(Result1().transform(), path);
    auto* label = t ? t->gameObject().GetComponent<eng::UILabel>() : nullptr;
    return label ? label->text : "<none>";
  }
  // A path that is not found counts as inactive.
  bool Active(const char* path) {
    eng::Transform* t = Util::FindChild(Result1().transform(), path);
    return t && t->gameObject().activeInHierarchy();
  }
};

TEST_F(ItemPopups, StatTextsByKindAndUpgrade) {
  const ItemArms& weapon = *WeaponsFor(1).back();
  const int plain = Add(weapon.idataindex);
  const int upgraded = Add(weapon.idataindex);
  // Both weapons come from the same row, so any difference between the two cards is due to the
  // upgrade.
  U().GetItem(upgraded).upgrade = 1;
  U().GetItem(upgraded).increaseAbility = 0.5f;
  const ItemAcc& accRow = *FirstAcc();
  const int acc = Add(accRow.idataindex);

  // A plain weapon shows single values, and its upgrade count starts at 0 of the row's maximum.
  Show(ItemResultPopup::Info, plain);
  EXPECT_TRUE(Active("Body/BodyUi/DescCenter/Weapon"));
  EXPECT_FALSE(Active("Body/BodyUi/DescCenter/Acc"));
  EXPECT_EQ(Text("Body/BodyUi/DescCenter/Weapon/lbAtk"), Util::Format(Msg::ATK_X(), {std::to_string(weapon.iatt)}));
  EXPECT_EQ(Text("Body/BodyUi/DescCenter/Weapon/lbCri"), Util::Format(Msg::CRI_X(), {Util::ToDisplayPersent(weapon.pcritical)}));
  EXPECT_EQ(Text("Body/BodyUi/Upgrade/lbUpgrade"),
            Util::Format(Msg::UPGRADE_X_X(), {"0", std::to_string(weapon.imax)}));
  EXPECT_EQ(Result1().lbItemName->text, ItemDic::GetItemName(weapon.idataindex));
  // One star is held for each class step, so a class 3 weapon has three.
  EXPECT_EQ(static_cast<int>(Util::FindChild(Result1().transform(), "Body/BodyUi/TopDesc/ShowItemClass")
                                 ->gameObject().GetComponent<LeafShowItemClass>()->holdingStars.size()),
            weapon.iclass);
  // Closed before the next item is shown in the same window.
  Result1().OnUiGachaOk();

  Show(ItemResultPopup::Info, upgraded);
  const Item& item = U().GetItem(upgraded);
  EXPECT_EQ(Text("Body/BodyUi/DescCenter/Weapon/lbAtk"),
            Util::Format(Msg::ATK_X2(), {std::to_string(weapon.iatt), std::to_string(GameCalc::GetIncreaseAtk_ByUpgrade(item))}));
  EXPECT_EQ(Text("Body/BodyUi/DescCenter/Weapon/lbCri"),
            Util::Format(Msg::CRI_X2(), {Util::ToDisplayPersent(weapon.pcritical),
                                         Util::ToDisplayPersent(GameCalc::GetIncreaseCri_ByUpgrade(item))}));
  Result1().OnUiGachaOk();

  Show(ItemResultPopup::Info, acc);
  EXPECT_TRUE(Active("Body/BodyUi/DescCenter/Acc"));
  EXPECT_FALSE(Active("Body/BodyUi/DescCenter/Weapon"));
  // Accessories have no upgrade line, and their description takes the place of the attack text.
  EXPECT_FALSE(Active("Body/BodyUi/Upgrade/lbUpgrade"));
  EXPECT_EQ(Text("Body/BodyUi/DescCenter/Acc/lbAtk"), accRow.sdescription());
  EXPECT_EQ(Result1().stIcon->spriteName, accRow.iiconindex);
}

TEST_F(ItemPopups, EffectAndSoundByTheOperationsOutcome) {
  const int item = Add(WeaponsFor(1).front()->idataindex);
  // The effect follows the outcome, not the popup kind, except that Info stays silent and plain
  // even when a big success is passed. An empty string means that no effect or sound is expected.
  struct Case {
    ItemResultPopup kind;
    Result detail;
    const char* effect;
    const char* sound;  // file the box plays, "" for none
  } cases[] = {
      {ItemResultPopup::Upgrade, Result::Upgrade_BigSuccess, "Great", "GachaSuccess"},
      {ItemResultPopup::Upgrade, Result::Upgrade_Success, "Success", "GachaSuccess"},
      {ItemResultPopup::Gamble, Result::Gacha_Success, "Success", "GachaSuccess"},
      {ItemResultPopup::Gamble, Result::Success, "Success", "GachaSuccess"},
      {ItemResultPopup::Upgrade, Result::Upgrade_Fail, "Fail", "MixFail"},
      {ItemResultPopup::Info, Result::Upgrade_BigSuccess, "", ""},
  };
  for (const Case& c : cases) {
    // Sounds of the previous case would otherwise be counted in this one.
    mixer().ClearRecords();
    Show(c.kind, item, c.detail);
    host.StepFrame();
    // All three effects are checked each time, so one left on from an earlier case is caught.
    for (const char* e : {"Success", "Fail", "Great"}) {
      const std::string path = std::string("Body/BodyUi/Effect/") + e;
      EXPECT_EQ(Active(path.c_str()), std::string(e) == c.effect) << e << " for " << ResultName(c.detail);
    }
    int plays = 0;
    bool right = false;
    // Only files in the result folder count; other sounds played meanwhile, such as button clicks,
    // do not matter.
    for (const auto& r : mixer().Records())
      if (r.kind == eng::AudioRecord::Kind::Play && r.path.find("Audio/Result/") != std::string::npos) {
        ++plays;
        right = *c.sound && r.path.find(c.sound) != std::string::npos;
      }
    // Exactly one play is expected where a sound is named, so a sound started twice fails too.
    EXPECT_EQ(plays, *c.sound ? 1 : 0) << ResultName(c.detail);
    if (*c.sound) {
      EXPECT_TRUE(right) << ResultName(c.detail);
    }
    Result1().OnJustClose();
  }
}

TEST_F(ItemPopups, ButtonsBlindAndBackKeyByKind) {
  const int item = Add(WeaponsFor(1).front()->idataindex);
  // Collects the answers of all three popups, which are compared in order at the end.
  std::vector<Result> answers;
  auto record = [&](Result r) { answers.push_back(r); };

  Show(ItemResultPopup::Gamble, item, Result::Gacha_Success, record);
  EXPECT_TRUE(Shown(Result1().tnBtnForGambleUpgrade));
  EXPECT_FALSE(Shown(Result1().tnBtnForJustOk));
  EXPECT_FALSE(Shown(Result1().tnBtnForGame));
  EXPECT_EQ(Result1().lbUpgrade_Retry->text, Msg::RETRY());
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrames(2);
  EXPECT_TRUE(Open1());  // the back key never closes it
  host.input().InjectTap({20, 20});  // the blind, outside the card
  host.StepFrames(2);
  EXPECT_TRUE(Open1());
  // Retry closes the card and answers TryAgain.
  Result1().OnUiGachaAgain();
  EXPECT_FALSE(Open1());

  // An upgrade offers only the OK button, and a tap beside the card does not close it.
  Show(ItemResultPopup::Upgrade, item, Result::Upgrade_Fail, record);
  EXPECT_TRUE(Shown(Result1().tnBtnForJustOk));
  EXPECT_FALSE(Shown(Result1().tnBtnForGambleUpgrade));
  host.input().InjectTap({20, 20});
  host.StepFrames(2);
  EXPECT_TRUE(Open1());
  Result1().OnUiGachaOk();

  Show(ItemResultPopup::Info, item, Result::Null, record);
  host.input().InjectTap({20, 20});
  host.StepFrames(2);
  EXPECT_FALSE(Open1());  // a tap beside an info card closes it
  // Retry, OK and the tap beside the info card each answered once, and the last reports Null
  // because no button was chosen.
  EXPECT_EQ(answers, (std::vector<Result>{Result::TryAgain, Result::Ok, Result::Null}));
  // The counter has to return to zero after three openings and closings.
  EXPECT_EQ(UiSystem::uiAnimationA, 0);
}

TEST_F(ItemPopups, FiveItemResultShowsClassesAndKeepsThePreviousDrawForOtherCounts) {
  std::vector<int> ids;
  auto weapons = WeaponsFor(1);
  // Steps of three spread the picks over the sorted weapons, and the remainder keeps the index in
  // range: with 10 rows the picks are 0, 3, 6, 9 and 2.
  for (int i = 0; i < 5; ++i) ids.push_back(Add(weapons[static_cast<size_t>(i) * 3 % weapons.size()]->idataindex));
  UiItemResult5& five = *UiItemResult5::ins;
  Result answer = Result::Null;
  five.BringIn(ids, [&](Result r) { answer = r; });
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  ASSERT_EQ(five.listIcons.size(), 5u);
  // Finds which of the children Class1 to Class5 is active, or -1 when none is.
  auto shownClass = [](eng::GameObject& icon) {
    int shown = -1;
    for (int c = 1; c <= 5; ++c)
      if (Util::FindChild(icon.transform(), "Class" + std::to_string(c))->gameObject().activeSelf()) shown = c;
    return shown;
  };
  for (size_t i = 0; i < 5; ++i) {
    eng::GameObject& icon = *five.listIcons[i];
    EXPECT_EQ(icon.name(), "Icon0" + std::to_string(i + 1));
    EXPECT_EQ(icon.GetComponent<ItemGachaResultIcon>()->itemId, ids[i]);
    // The class is looked up through the owned item's table index, so the icons must keep the
    // order of the ids passed in.
    EXPECT_EQ(shownClass(icon), ItemDic::GetItemClassByIndex(U().GetIdxById(ids[i])));
  }
  // An icon's tap shows that item on its own.
  TapOn(*five.listIcons[2]);
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  EXPECT_TRUE(Open1());
  // The third icon opens the third id, as an info card over the five-item result.
  EXPECT_EQ(Result1().showItemId, ids[2]);
  EXPECT_EQ(Result1().itemResultPopup, ItemResultPopup::Info);
  Result1().OnJustClose();
  five.OnUiGachaAgain();
  EXPECT_EQ(answer, Result::TryAgain);

  // Four items: the icons keep the last draw.
  five.BringIn({ids[0], ids[1], ids[2], ids[3]}, {});
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  // Four ids are not the five the icons stand for, so the fifth icon still holds the id of the
  // earlier draw.
  EXPECT_EQ(five.listIcons[4]->GetComponent<ItemGachaResultIcon>()->itemId, ids[4]);
  five.OnUiGachaOk();
  EXPECT_FALSE(five.gameObject().activeSelf());
}

TEST_F(ItemPopups, TheRewardBoxRevealsTheItemAfterItsSequence) {
  const int reward = Add(FirstAcc()->idataindex);
  UiRewardBox& box = *UiRewardBox::ins;
  ASSERT_TRUE(UiResource::ins);
  // The resource bar is opened first so that its closing can be seen at the end.
  UiResource::ins->BringIn();
  // Read from the clip itself, so the expected time follows the animation when its length changes.
  const float bounce = box.animBox->State("01")->Length();
  // Starts at a value other than the expected Ok, so a callback that never ran cannot pass.
  Result closed = Result::Cancel;
  int closes = 0;
  mixer().ClearRecords();
  box.BringIn([&](Result r) {
    closed = r;
    ++closes;
  }, reward);
  int frames = 0;
  // The frame limit ends the wait if the item never appears.
  while (!Open1() && frames < 600) {
    EXPECT_TRUE(UiSystem::IsUiBlock());  // the whole sequence blocks input
    host.StepFrame();
    ++frames;
  }
  ASSERT_TRUE(Open1());
  // One frame to show the body, then the clip, the spin, the hold and the reveal.
  const float expected = bounce + UiRewardBox::kSpinSeconds + UiRewardBox::kHoldSeconds + UiRewardBox::kShowSeconds;
  // Four frames of tolerance cover the start frame and the rounding of each phase to whole frames.
  EXPECT_NEAR(frames * host.step(), expected, 4 * host.step());
  // The spin, hold and show times together make 2.2 seconds; changing one of them alone fails
  // here.
  EXPECT_NEAR(expected - bounce, 2.2f, 1e-5);
  EXPECT_FALSE(box.tnBox->gameObject().activeSelf());
  EXPECT_EQ(box.animator->CurrentState(), "Show");
  EXPECT_EQ(mixer().Find(eng::AudioRecord::Kind::Play, "BoxOpen.wav").size(), 1u);
  EXPECT_EQ(Result1().showItemId, reward);
  EXPECT_EQ(Result1().itemResultPopup, ItemResultPopup::Info);

  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  // OK on the item card also ends the reward box behind it, which passes the answer on exactly
  // once.
  Result1().OnUiGachaOk();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(closed, Result::Ok);
  EXPECT_FALSE(box.gameObject().activeSelf());
  // The bar closes after its short wait and its clip.
  EXPECT_EQ(UiResource::ins->state(), UiBase::UiState::DissMiss);
  EXPECT_TRUE(Until([] { return !UiResource::ins->isOpen(); }));
}

TEST_F(ItemPopups, TheCostumePopupOwnsAndDestroysBothLooks) {
  UiChangeCostume& costume = *UiChangeCostume::ins;
  // Held as Refs so that the test can see when the popup destroys them.
  eng::Ref<eng::GameObject> oldLook = world().CreateObject("Old");
  eng::Ref<eng::GameObject> newLook = world().CreateObject("New");
  int skips = 0;
  mixer().ClearRecords();
  costume.BringIn([&] { ++skips; }, oldLook.get(), newLook.get(), 4);
  // Each look is moved under its own holder, and the new one takes over the popup's layer.
  EXPECT_EQ(oldLook->transform().parent(), costume.tnHeroOri.get());
  EXPECT_EQ(newLook->transform().parent(), costume.tnHeroNext.get());
  EXPECT_EQ(newLook->layer(), costume.gameObject().layer());
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  EXPECT_TRUE(Shown(costume.goResult));
  // Skip reports through the callback. The looks are released by DissMiss, which the test calls
  // separately.
  costume.OnBtnSkip();
  EXPECT_EQ(skips, 1);
  costume.DissMiss();
  // Both looks are gone directly after DissMiss, with no frame stepped in between.
  EXPECT_FALSE(oldLook);
  EXPECT_FALSE(newLook);
  EXPECT_FALSE(costume.gameObject().activeSelf());
}

TEST_F(ItemPopups, AHeroOutsideTheVoiceListHasNoVoice) {
  UiChangeCostume& costume = *UiChangeCostume::ins;
  // Seven clips make 0 to 6 the valid heroes, so the table tests both edges: 6 has a voice, while
  // 7 and -1 have none.
  ASSERT_EQ(costume.audioClips.size(), 7u);
  struct Case {
    int hero;
    bool voice;
  } cases[] = {{0, true}, {1, true}, {6, true}, {7, false}, {-1, false}, {99, false}};
  for (const Case& c : cases) EXPECT_EQ(bool(costume.VoiceOf(c.hero)), c.voice) << c.hero;
  // Shown with such a hero it runs to the end without a voice.
  costume.BringIn({}, nullptr, nullptr, 99);
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  costume.DissMiss();
}

TEST_F(ItemPopups, ClassStarsRedrawOnlyOnAChange) {
  eng::GameObject* leafGo = world().CreateObject("Leaf");
  auto* leaf = leafGo->AddComponent<LeafShowItemClass>();
  // Called before the grid and the star template are set, so it must leave the list empty and not
  // fail.
  leaf->UpdateDisplay(3);  // no grid or star template: nothing
  EXPECT_TRUE(leaf->holdingStars.empty());
  leaf->grid = world().CreateObject("Grid", &leafGo->transform())->AddComponent<eng::UIGrid>();
  leaf->resStar = world().resources().LoadTemplate("UI/ItemResult/Star");
  leaf->UpdateDisplay(3);
  ASSERT_EQ(leaf->holdingStars.size(), 3u);
  // A Ref to the first star shows what a redraw did: the same object means the stars were kept,
  // and false means they were destroyed.
  eng::Ref<eng::GameObject> first = leaf->holdingStars.front();
  leaf->UpdateDisplay(3);
  EXPECT_EQ(leaf->holdingStars.front().get(), first.get());
  // A new class rebuilds the whole row, so even the first star is replaced.
  leaf->UpdateDisplay(5);
  EXPECT_FALSE(first);
  EXPECT_EQ(leaf->holdingStars.size(), 5u);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The single result over a reward, drawn headless in English and Korean (temporary folder,
// or MORVANE_SCREENS when set).
TEST_F(ItemPopups, TheItemResultDrawn) {
  const int item = Add(WeaponsFor(1).back()->idataindex);
  U().GetItem(item).upgrade = 2;
  const std::filesystem::path out =
      std::getenv("MORVANE_SCREENS") ? std::filesystem::path(std::getenv("MORVANE_SCREENS")) : std::filesystem::temp_directory_path();
  auto& present = eng::Presentation::Of(world());
  for (const char* lng : {"KO", "EN"}) {
    // Set before the card is shown, so its texts are filled in this language.
    LngKit::SetLng(lng);
    Show(ItemResultPopup::Upgrade, item, Result::Upgrade_BigSuccess);
    // Lets the effect run for a while so that it can be seen in the picture.
    host.StepFrames(30);
    present.RenderNow();
    EXPECT_TRUE(present.SaveScreenshot((out / ("itemresult-" + std::string(lng) + ".png")).string()));
    // Closes the card so that the next language starts with a fresh one.
    Result1().OnUiGachaOk();
  }
  // The five-item result and the reward box halfway through its hops.
  std::vector<int> five;
  auto weapons = WeaponsFor(1);
  for (size_t i = 0; i < 5; ++i) five.push_back(Add(weapons[i * 3 % weapons.size()]->idataindex));
  UiItemResult5::ins->BringIn(five, {});
  host.StepFrames(10);
  present.RenderNow();
  EXPECT_TRUE(present.SaveScreenshot((out / "itemresult5.png").string()));
  UiItemResult5::ins->OnUiGachaOk();
  UiRewardBox::ins->BringIn({}, item);
  // Turns 1.5 seconds into whole frames, about 90 at a step of 1/60 second, so the picture falls
  // at the same moment whatever the step is.
  host.StepFrames(static_cast<int>(1.5f / host.step()));
  present.RenderNow();
  EXPECT_TRUE(present.SaveScreenshot((out / "rewardbox.png").string()));
}

}  // namespace
}  // namespace game::test
