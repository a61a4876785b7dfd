/*
 * Plays the lobby's smithy through weapon upgrades and gold draws, and checks the slot rules, the
 * screens and the player's goods along the way. Most tests call a button or cell handler directly,
 * look at the record in UserData at once, and then step frames with Until while UpgradeManager
 * moves through its states to the result popup. Handlers of a screen are called only after its
 * opening has been waited for. Weapons meant for the anvil are created before it opens, because
 * Pick looks for their cells there.
 */
#include "tests/game/lobby/UpgradeFixture.h"

#include "engine/host/Presentation.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Const.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/lobby/UiResource.h"
#include "game/lobby/UpgradeCam.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

using Ids = UiUpgrade::Ids;

class Anvil : public UpgradeFixture {};

// The role rule is static and works on ids alone, so the lobby with its loaded record is enough
// and the smithy is never entered.
TEST_F(Anvil, RolesOfTheTwoSlots) {
  ReachLobby();
  const int c2 = Weapon(2), c3a = Weapon(3), c3b = Weapon(3, 1), c4 = Weapon(4), worn3 = Weapon(3, 2);
  // Being worn is what sets the last row apart: worn3 and c3a share class 3 and would read as a
  // mix if neither were worn.
  Wear(1, worn3);
  using S = AnvilState;
  struct Case {
    const char* name;
    Ids ids;
    // Roles line up with ids by position, so {c2, c4} gives Stuff for the first slot and Upgrade
    // for the second.
    std::array<AnvilState, 2> roles;
  } cases[] = {
      {"one slot empty", {c3a, -1}, {S::Null, S::Null}},
      {"two unworn of one class mix", {c3a, c3b}, {S::Mix, S::Mix}},
      {"the higher class is the target, first slot", {c4, c2}, {S::Upgrade, S::Stuff}},
      {"the higher class is the target, second slot", {c2, c4}, {S::Stuff, S::Upgrade}},
      {"one class with a worn one is an upgrade of the second", {worn3, c3a}, {S::Stuff, S::Upgrade}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UiUpgrade::CalcSlotAnvilState(c.ids), c.roles);
  }
}

// A candidate is judged against the item on the other slot, by class and by whether either of the
// two is worn. Equal classes pair only when both are unworn, and even then two weapons of class 5
// do not: c3 takes c3b, but c5 refuses c5b.
TEST_F(Anvil, WhatMayGoOnTheActiveSlot) {
  ReachLobby();
  // The second argument picks a row of the class and wraps round at the number of rows. Even where
  // two calls land on the same row, each adds a new item with its own id.
  const int c1 = Weapon(1), c2 = Weapon(2), c3 = Weapon(3), c3b = Weapon(3, 1), c4 = Weapon(4), c5 = Weapon(5);
  const int c5b = Weapon(5, 1), worn3 = Weapon(3, 2), worn4 = Weapon(4, 1), acc = Accessory(1);
  // Two different heroes wear one weapon each, which gives the rows a worn item to try beside
  // another worn one.
  Wear(1, worn3);
  Wear(3, worn4);
  struct Case {
    const char* name;
    Ids ids;  // the active slot is the first
    int candidate;
    bool selectable;
  } cases[] = {
      {"an accessory never", {-1, -1}, acc, false},
      {"an item already on a slot", {-1, c3}, c3, false},
      {"anything beside an empty slot", {-1, -1}, worn3, true},
      {"beside a worn item: a lower unworn class", {-1, worn3}, c2, true},
      {"beside a worn item: not the same class", {-1, worn3}, c3, false},
      {"beside a worn item: not another worn one", {-1, worn3}, worn4, false},
      {"a worn item only as the higher class", {-1, c3}, worn4, true},
      {"a worn item not of the same class", {-1, c3b}, worn3, false},
      {"beside class 5: a lower class", {-1, c5}, c4, true},
      {"beside class 5: not another class 5", {-1, c5}, c5b, false},
      {"unworn of one class", {-1, c3}, c3b, true},
      {"unworn of another class", {-1, c1}, c4, true},
      {"an id no longer owned", {-1, -1}, 999999, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UiUpgrade::IsSelectAbleId(c.candidate, c.ids, 0), c.selectable);
    // The same with the slots the other way round.
    EXPECT_EQ(UiUpgrade::IsSelectAbleId(c.candidate, {c.ids[1], c.ids[0]}, 1), c.selectable);
  }
}

TEST_F(Anvil, TwoEqualWeaponsReadMixAndTheSlotsTakeTaps) {
  EnterSmithy();
  const int a = Weapon(3), b = Weapon(3, 1);
  OpenAnvil();
  UiUpgrade& anvil = Screen();
  // With both slots empty the screen shows its neutral form: a general title, a cost of 0 and the
  // sprite for no action.
  EXPECT_EQ(anvil.lbUpgrade->text, Msg::UPGRADE_MAKE());
  EXPECT_EQ(anvil.lbCostUpgradeOrMix->text, "0");
  EXPECT_EQ(anvil.stBtnUpgradeOrMix->spriteName, UiUpgrade::kSpriteNone);
  // The first pick lands on slot 0. Slot 1 is marked further down before the second pick, so that
  // b goes beside a.
  Pick(a);
  EXPECT_EQ(anvil.selectedIds, (Ids{a, -1}));
  EXPECT_FALSE(anvil.lbBottomDesc->text.empty());
  anvil.OnUiUpgrade_Mix();  // one slot empty: nothing happens
  EXPECT_EQ(UpgradeManager::ins->curState, UpgradeManager::State::Upgrade);
  anvil.OnSelectSlotAnvil(1);  // the other slot: only the mark moves
  EXPECT_EQ(anvil.selectedIndex, 1);
  EXPECT_EQ(anvil.selectedIds, (Ids{a, -1}));
  Pick(b);
  EXPECT_EQ(anvil.selectedIds, (Ids{a, b}));
  // Neither weapon of a mix is the target, so both cells must carry the same role, label and mark.
  for (int id : {a, b}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Cell(id)->anvilState, AnvilState::Mix);
    EXPECT_EQ(Cell(id)->lbAnvil->text, Msg::MIX());
    EXPECT_TRUE(Cell(id)->stSelect->gameObject().activeSelf());
  }
  EXPECT_EQ(anvil.lbBtnUpgradeOrMix->text, Msg::DO_MIX());
  EXPECT_EQ(anvil.stBtnUpgradeOrMix->spriteName, UiUpgrade::kSpriteMix);
  EXPECT_EQ(anvil.lbCostUpgradeOrMix->text, Util::IntToCost(GameSystem::GetMixOrUpgradeCost({a, b})));
  // The handler does two jobs: on the inactive slot it moves the mark, on the active one it takes
  // the item off. Slot 1 is active by now, so b goes back to the bag while a stays.
  anvil.OnSelectSlotAnvil(1);  // the active slot: emptied
  EXPECT_EQ(anvil.selectedIds, (Ids{a, -1}));
  EXPECT_EQ(Cell(b)->anvilState, AnvilState::Null);
  EXPECT_FALSE(Cell(b)->lbAnvil->gameObject().activeSelf());
}

TEST_F(Anvil, AStaleCellDrawsEmpty) {
  EnterSmithy();
  const int a = Weapon(2);
  OpenAnvil();
  SlotUpgradeItem* cell = Cell(a);
  ASSERT_TRUE(cell);
  // The item leaves the record while its cell still holds the id, and nothing tells the cell.
  ASSERT_TRUE(UserData::RevItem(a));
  // The arguments ask for a marked cell with a role. Since the id no longer leads to an item, all
  // of that must stay hidden and only the background may show.
  cell->UpdateDisplayA(true, true, AnvilState::Upgrade);
  EXPECT_FALSE(cell->stIcon->gameObject().activeSelf());
  EXPECT_FALSE(cell->goStar->activeSelf());
  EXPECT_FALSE(cell->goFilter->activeSelf());
  EXPECT_FALSE(cell->stSelect->gameObject().activeSelf());
  EXPECT_FALSE(cell->lbAnvil->gameObject().activeSelf());
  EXPECT_TRUE(cell->stIconBg->gameObject().activeSelf());
  EXPECT_FALSE(Screen().IsSelectAbleId(a));
}

TEST_F(Anvil, AnUpgradeTakesGoldPlaysTheHammerAndReopensEmpty) {
  EnterSmithy();
  const int stuff = Weapon(2), target = Weapon(4);
  UserData::data->gold(100000);
  OpenAnvil();
  Pick(stuff);
  Screen().OnSelectSlotAnvil(1);
  Pick(target);
  // Asserted before paying, because the checks below rely on the class 2 weapon being the one used
  // up.
  ASSERT_EQ(Screen().slotAnvilStates, (std::array{AnvilState::Stuff, AnvilState::Upgrade}));
  // Has to be read before the upgrade, which removes stuff from the record.
  const int cost = GameSystem::GetMixOrUpgradeCost({stuff, target});
  // No frame is stepped between this call and the checks on gold and items, so the trade must be
  // finished inside the call. Moving it to the end of the animation would make these checks fail.
  Screen().OnUiUpgrade_Mix();
  // Paid, changed and saved at once; the presentation follows.
  EXPECT_EQ(Gold(), 100000 - cost);
  EXPECT_FALSE(UserData::data->dicHasItem.contains(stuff));
  EXPECT_EQ(UserData::data->GetItem(target).upgrade, 1);
  EXPECT_EQ(UpgradeManager::ins->curState, UpgradeManager::State::PlayUpgrade);
  EXPECT_TRUE(UiSystem::IsInputBlock());
  // An open popup alone is not enough: the interface animation must also have run out before the
  // popup is closed.
  ASSERT_TRUE(Until([] { return ResultOpen() && UiSystem::uiAnimationA == 0; }));
  EXPECT_EQ(UiItemResult::ins->itemResultPopup, ItemResultPopup::Upgrade);
  EXPECT_EQ(UiItemResult::ins->showItemId, target);
  UiItemResult::ins->OnJustClose();
  ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Upgrade) && Screen().isOpen(); }));
  // The old pair cannot be offered again, since stuff no longer exists.
  EXPECT_EQ(Screen().selectedIds, (Ids{-1, -1}));
  EXPECT_EQ(Cell(target)->anvilState, AnvilState::Null);
}

TEST_F(Anvil, ARefusedUpgradeTellsThenOpensTheShopAndKeepsTheItems) {
  EnterSmithy();
  const int stuff = Weapon(1), target = Weapon(3);
  UserData::data->gold(0);
  OpenAnvil();
  // Here the target goes on the first slot and the stuff on the second, the reverse of the paid
  // upgrade above.
  Pick(target);
  Screen().OnSelectSlotAnvil(1);
  Pick(stuff);
  Screen().OnUiUpgrade_Mix();
  UiMsg* box = AnvilMsg();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->msg(), ResultToMsg::GetMsg(Result::NoGold));
  // The director returns to the anvil while the message still waits for its answer, and both picks
  // stay in place so that the player need not choose again.
  ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Upgrade); }));
  EXPECT_EQ(Screen().selectedIds, (Ids{target, stuff}));
  EXPECT_TRUE(UserData::data->dicHasItem.contains(stuff));
  box->OnUiYes();
  ASSERT_TRUE(Until([] { return UiCashShap::ins->isOpen(); }));
}

class Smithy : public UpgradeFixture {};

TEST_F(Smithy, AGoldDrawTakesGoldAndShowsTheItemAfterTheHammer) {
  EnterSmithy();
  UserData::data->gold(5000);
  const int price = GameSystem::GetCost(Const::INDEX_GAMBLE_GOLD, GambleType::Weapon1);
  const size_t owned = UserData::data->dicHasItem.size();
  UiUpgradeMainBtns::ins->OnBtn_GambleGold();
  EXPECT_EQ(Gold(), 5000 - price);
  ASSERT_EQ(UserData::data->dicHasItem.size(), owned + 1);
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(UpgradeManager::ins->listNewItems.size(), 1u);
  const int drawn = UpgradeManager::ins->listNewItems[0];
  EXPECT_TRUE(UserData::data->dicHasItem.contains(drawn));
  // The back key is blocked throughout.
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  EXPECT_TRUE(Loaded(content::kUpgradeScene));
  // Once the bars have gone: the camera's second to the model, then 2.2 + 2.7 + 0.3 + 0.5 s
  // of hammer and flash.
  ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  // Counting starts only after the bars have gone, so their animation does not go into the
  // measured time.
  int frames = 0;
  ASSERT_TRUE(host.UpdateUntil(kMaxFrames, [&] {
    ++frames;
    return ResultOpen();
  }));
  // At 60 frames a second, 1.0 + 5.7 seconds make 402 frames. The tolerance of 3 accepts 399 to
  // 405.
  EXPECT_NEAR(frames, 60 * (1.0 + 5.7), 3);
  auto* mixer = eng::Presentation::Of(world()).recorder();
  ASSERT_TRUE(mixer);
  // Exactly one entry for each sound: a strike that is missing or played twice fails here.
  EXPECT_EQ(mixer->Find(eng::AudioRecord::Kind::Play, "Hammer4.wav").size(), 1u);
  EXPECT_EQ(mixer->Find(eng::AudioRecord::Kind::Play, "Hammer1.wav").size(), 1u);
  EXPECT_EQ(UiItemResult::ins->itemResultPopup, ItemResultPopup::Gamble);
  EXPECT_EQ(UiItemResult::ins->showItemId, drawn);
  ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  UiItemResult::ins->OnUiGachaOk();
  ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Center) && UiUpgradeMainBtns::ins->isOpen(); }));
  // The camera's way back is waited for by itself, since the director's state and the open buttons
  // say nothing about it.
  ASSERT_TRUE(Until([] { return UpgradeCam::ins->playState == UpgradeCam::PlayState::End; }));
}

TEST_F(Smithy, RetryDrawsAgainAndPaysAgain) {
  EnterSmithy();
  UserData::data->gold(5000);
  const int price = GameSystem::GetCost(Const::INDEX_GAMBLE_GOLD, GambleType::Weapon1);
  UiUpgradeMainBtns::ins->OnBtn_GambleGold();
  ASSERT_TRUE(Until([] { return ResultOpen() && UiSystem::uiAnimationA == 0; }));
  UiItemResult::ins->OnUiGachaAgain();
  // Gold is part of the wait because the first draw plays the same state. Only two prices gone
  // from the 5000 show that this is the second draw.
  ASSERT_TRUE(Until([price] { return UpgradeManager::ins->curState == UpgradeManager::State::PlayGamble && Gold() == 5000 - 2 * price; }));
  EXPECT_EQ(Gold(), 5000 - 2 * price);
}

TEST_F(Smithy, RefusedDrawsTellAndReturnToTheCentre) {
  // The full bag row stands last because its filler weapons stay in the bag for the rest of the
  // test. It has plenty of gold, so that the bag is the only ground for refusal.
  struct Case {
    const char* name;
    int gold;
    bool fullBag;
    Result detail;
    bool shopAfter;
  } cases[] = {
      {"too little gold", 10, false, Result::NoGold, true},
      {"a full bag", 5000, true, Result::NoEmptyBag, false},
  };
  EnterSmithy();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::data->gold(c.gold);
    while (c.fullBag && UserData::data->GetEmptySizeOfBag() > 0) Weapon(1);
    // Counted after the bag has been filled, so that the filler weapons do not pass for a drawn
    // item.
    const size_t owned = UserData::data->dicHasItem.size();
    UiUpgradeMainBtns::ins->OnBtn_GambleGold();
    UiMsg* box = AnvilMsg();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->msg(), ResultToMsg::GetMsg(c.detail));
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(UserData::data->dicHasItem.size(), owned);
    ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Center); }));
    EXPECT_FALSE(ResultOpen());
    // The same answer leads to the shop when gold was short and merely closes the box when the bag
    // was full.
    box->OnUiYes();
    if (c.shopAfter) {
      // Waits for the fully open state, not just isOpen(), before the shop is asked to close.
      ASSERT_TRUE(Until([] { return UiCashShap::ins->state() == UiBase::UiState::Opend; }));
      UiCashShap::ins->OnTryClose();
    } else {
      // That something does not open can only be checked after giving it time: 60 frames are one
      // second.
      host.StepFrames(60);  // the box has long closed
      EXPECT_FALSE(UiCashShap::ins->isOpen());
    }
    // The next row starts from the same centre view, so the shop must be closed and the animations
    // over.
    ASSERT_TRUE(Until([] { return !UiCashShap::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  }
}

TEST_F(Smithy, TheBackKeyReturnsToTheLobbyAndUnloadsTheScene) {
  EnterSmithy();
  host.input().InjectKeyPress(eng::Key::Escape);
  ASSERT_TRUE(Until([this] { return InState(MainManager::State::Main) && !Loaded(content::kUpgradeScene) && AtRest(); }));
  // The smithy's objects go with its scene, and their static ins pointers must read as empty
  // afterwards.
  EXPECT_FALSE(UpgradeManager::ins);
  EXPECT_FALSE(UiUpgrade::ins);
  EXPECT_TRUE(UiMain::ins->isOpen());
  // One entry remains for the lobby. An entry left behind by the smithy would make the count
  // larger.
  EXPECT_EQ(PBackKeyManager::ins->events().size(), 1u);
}

TEST_F(Smithy, TheBackKeyOnTheAnvilGoesToTheCentre) {
  EnterSmithy();
  OpenAnvil();
  host.input().InjectKeyPress(eng::Key::Escape);
  // One press goes back one level only: from the anvil to the centre, with the scene still loaded.
  ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Center) && !UiUpgrade::ins->isOpen(); }));
  EXPECT_TRUE(UiUpgradeBack::ins->isOpen());
  EXPECT_TRUE(Loaded(content::kUpgradeScene));
}

// The hammer coming down on a draw, the camera close to the smith. With MORVANE_SCREENS set the
// picture goes there.
TEST_F(Smithy, TheHammerFallsCloseUp) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  EnterSmithy();
  UserData::data->gold(5000);
  UiUpgradeMainBtns::ins->OnBtn_GambleGold();
  ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  // The camera's second, the lift until the strikes fade in 0.3 s before its end, then the
  // second strike.
  host.StepFrames(60 + 114 + 46);
  const eng::Transform& cam = UpgradeCam::ins->transform();
  // The camera must have arrived at the near marker; a picture taken on the way would show the
  // wrong distance.
  EXPECT_NEAR((cam.position() - UpgradeCam::ins->tnLegendNear->position()).Magnitude(), 0.0f, 1e-3f);
  eng::Transform* sparks = Util::FindChild(UpgradeManager::ins->animLegend->transform(), "Sparks");
  ASSERT_TRUE(sparks);
  EXPECT_TRUE(sparks->gameObject().activeSelf());
  eng::Presentation::Of(world()).RenderNow();
  EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((out / "upgrade-hammer.png").string()));
}

// The anvil with two weapons ready to mix, in English, Japanese and German. With
// MORVANE_SCREENS set the pictures go there (docs/screens holds the committed ones).
TEST_F(Anvil, Screens) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  EnterSmithy();
  auto& present = eng::Presentation::Of(world());
  for (int c = 1; c <= 5; ++c) Weapon(c);
  const int a = Weapon(3, 3), b = Weapon(3, 4);
  Accessory(2);
  for (const char* lng : {"EN", "JA", "DE"}) {
    LngKit::SetLng(lng);
    // English keeps the plain file name, while the others get their code, as in "upgrade-JA.png".
    std::string suffix = std::string(lng) == "EN" ? "" : std::string("-") + lng;
    // The buttons are closed completely and brought in again, so that they are shown anew after
    // the language change.
    UiUpgradeMainBtns::ins->DissMiss();
    ASSERT_TRUE(Until([] { return !UiUpgradeMainBtns::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
    UiUpgradeMainBtns::ins->BringIn();
    ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
    present.RenderNow();
    EXPECT_TRUE(present.SaveScreenshot((out / ("upgrade-forge" + suffix + ".png")).string()));
    OpenAnvil();
    Pick(a);
    Screen().OnSelectSlotAnvil(1);
    Pick(b);
    host.StepFrames(30);  // the slots' landing flash has faded
    present.RenderNow();
    EXPECT_TRUE(present.SaveScreenshot((out / ("upgrade" + suffix + ".png")).string()));
    // Goes back to the centre so that the next language starts from the same view, with both slots
    // to be filled again.
    Screen().OnSelect_Close();
    ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Center); }));
  }
  // The language is shared static state and would otherwise stay German for the tests that follow.
  LngKit::SetLng("EN");
}

}  // namespace
}  // namespace game::test
