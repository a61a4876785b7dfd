// The costume changes after a won level: one popup per hero whose level-up changed the
// costume, in hero order, each with the new and the old look in sight over the result, each
// waiting for the player's tap on skip.
#include "tests/game/session/LevelEndFlow.h"

#include "content/battle/BattleTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemRows.h"
#include "game/lobby/UiRewardBox.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The shipped curve changes the costume from level 14 to 15 (1 to 2).
constexpr int kBeforeCostume = 14;

struct CostumeCase {
  const char* name;
  std::vector<int> partySlots;  // positions in the party whose hero the win takes past the change
};

class CostumeAfterWin : public LevelEndFlow, public ::testing::WithParamInterface<CostumeCase> {
 protected:
  // One opening of the popup as it stood when its presentation had finished.
  struct Opening {
    int hero = -1;
    std::string newName, oldName;
    int newLevel = 0, oldLevel = 0;
    bool newAtNext = false, oldAtOri = false;
    float newPixels = 0, oldPixels = 0;  // the figure's height on screen
    bool drawnOverResult = false;        // every sprite of both looks
  };

  static std::string ModelOf(int hero, int level) {
    return "_" + std::to_string(ItemDic::HeroLevels(hero).Get(level).icostume);
  }
  static bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  static float PixelsTall(const eng::GameObject& look) {
    eng::Camera* cam = look.GetComponentInParent<eng::UIRoot>()->camera();
    const eng::Vector3 feet = cam->WorldToScreenPoint(look.transform().TransformPoint({0, 0, 0}));
    const eng::Vector3 head = cam->WorldToScreenPoint(look.transform().TransformPoint({0, content::kHeroHeight, 0}));
    return std::fabs(head.y - feet.y);
  }
  static bool OverResult(const eng::GameObject& look) {
    const int result = (UiResult::ins->myPanel->depth + 1) * Util::kPanelOrderStep;
    const auto sprites = look.GetComponentsInChildren<eng::SpriteRenderer>(true);
    return !sprites.empty() && std::all_of(sprites.begin(), sprites.end(), [&](auto* r) { return r->sortingOrder > result; });
  }
  static bool CostumeOpen() { return UiChangeCostume::ins && UiChangeCostume::ins->gameObject().activeSelf(); }
  static bool Buttons() { return UiResult::ins && UiResult::ins->buttonsShown() && UiSystem::uiAnimationA == 0; }

  // One frame; counts the popup's openings (each brings its own looks) and answers the
  // reward box as a tap would.
  void Step() {
    host.StepFrame();
    // The box opens over the result popup, or the player would never see it.
    if (UiRewardBox::ins && UiRewardBox::ins->gameObject().activeSelf()) {
      boxSeen = true;
      boxAboveResult = boxAboveResult && UiRewardBox::ins->myPanel->depth > UiResult::ins->myPanel->depth;
    }
    if (CostumeOpen() && UiChangeCostume::ins->goNew.get() != lastNew_.get()) {
      ++openings;
      lastNew_ = UiChangeCostume::ins->goNew;
    }
    if (UiSystem::uiAnimationA == 0 && UiItemResult::ins && UiItemResult::ins->state() == UiBase::UiState::Opend)
      UiItemResult::ins->OnUiGachaOk();
  }
  // A tap where the popup's skip button stands, as the player gives it.
  void TapSkip() {
    eng::GameObject& button = UiChangeCostume::ins->lbSkip->transform().parent()->gameObject();
    eng::Camera* cam = button.GetComponentInParent<eng::UIRoot>()->camera();
    const eng::Vector3 at = cam->WorldToScreenPoint(button.transform().position());
    host.input().InjectTap({at.x, at.y});
    host.StepFrame();
  }
  bool StepUntil(int maxFrames, const std::function<bool()>& p) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (p()) return true;
    }
    return false;
  }

  int openings = 0;
  bool boxSeen = false, boxAboveResult = true;

 private:
  eng::Ref<eng::GameObject> lastNew_;

};

TEST_P(CostumeAfterWin, ShowsEachChangedHeroNewAndOldAndWaitsForTheSkip) {
  const CostumeCase c = GetParam();
  ReachLobby();
  auto& party = UserData::data->dicEquipCharacters;
  std::vector<int> heroes;  // in hero order, as the party map keeps them
  int slot = 0;
  for (auto& [hero, data] : party) {
    for (int s : c.partySlots)
      if (s == slot) {
        data.level = kBeforeCostume;
        data.exp = ItemHero::GetExpMax(kBeforeCostume) - 1;
        heroes.push_back(hero);
      }
    ++slot;
  }
  ASSERT_EQ(heroes.size(), c.partySlots.size());
  StartLevel(1);
  WinNow(0);

  std::vector<Opening> seen;
  for (size_t i = 0; i < heroes.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(StepUntil(40 * kSecond, [] {
      return CostumeOpen() && UiChangeCostume::ins->state() == UiBase::UiState::Opend && UiSystem::uiAnimationA == 0;
    }));
    UiChangeCostume& popup = *UiChangeCostume::ins;
    ASSERT_TRUE(popup.goNew && popup.goOld);
    Opening o;
    o.hero = popup.heroIdx;
    o.newName = popup.goNew->name();
    o.oldName = popup.goOld->name();
    o.newLevel = popup.goNew->GetComponent<BattleUnit>()->level;
    o.oldLevel = popup.goOld->GetComponent<BattleUnit>()->level;
    o.newAtNext = popup.goNew->transform().parent() == popup.tnHeroNext.get();
    o.oldAtOri = popup.goOld->transform().parent() == popup.tnHeroOri.get();
    o.newPixels = PixelsTall(*popup.goNew);
    o.oldPixels = PixelsTall(*popup.goOld);
    o.drawnOverResult = OverResult(*popup.goNew) && OverResult(*popup.goOld);
    seen.push_back(o);
    // Untouched, it stays: the same hero, no other opening, the result's buttons still hidden.
    const int before = openings;
    StepUntil(5 * kSecond, [] { return false; });
    EXPECT_TRUE(CostumeOpen());
    EXPECT_EQ(popup.heroIdx, o.hero);
    EXPECT_EQ(openings, before);
    EXPECT_FALSE(UiResult::ins->buttonsShown());
    eng::Ref<eng::GameObject> newLook = popup.goNew, oldLook = popup.goOld;
    TapSkip();
    EXPECT_TRUE(!CostumeOpen() || popup.heroIdx != o.hero);  // the next may open in the same frame
    EXPECT_FALSE(newLook);  // the popup's copies go with it
    EXPECT_FALSE(oldLook);
  }
  ASSERT_TRUE(StepUntil(40 * kSecond, Buttons));
  EXPECT_EQ(openings, int(heroes.size()));
  EXPECT_TRUE(boxSeen);  // a first clear: the stage's item comes in its box
  EXPECT_TRUE(boxAboveResult);
  EXPECT_FALSE(CostumeOpen());

  ASSERT_EQ(seen.size(), heroes.size());
  for (size_t i = 0; i < heroes.size(); ++i) {
    SCOPED_TRACE(i);
    const int hero = heroes[i];
    const int now = party.at(hero).level;
    EXPECT_EQ(now, kBeforeCostume + 1);
    EXPECT_EQ(seen[i].hero, hero);
    EXPECT_EQ(seen[i].newLevel, now);
    EXPECT_EQ(seen[i].oldLevel, now - 1);
    EXPECT_TRUE(EndsWith(seen[i].newName, ModelOf(hero, now))) << seen[i].newName;
    EXPECT_TRUE(EndsWith(seen[i].oldName, ModelOf(hero, now - 1))) << seen[i].oldName;
    EXPECT_NE(ModelOf(hero, now), ModelOf(hero, now - 1));
    EXPECT_TRUE(seen[i].newAtNext);
    EXPECT_TRUE(seen[i].oldAtOri);
    EXPECT_GT(seen[i].newPixels, 150);
    EXPECT_GT(seen[i].oldPixels, 150);
    EXPECT_TRUE(seen[i].drawnOverResult);
  }
}

INSTANTIATE_TEST_SUITE_P(ByHeroesChanged, CostumeAfterWin,
                         ::testing::Values(CostumeCase{"NoChangeOpensNothing", {}},
                                           CostumeCase{"OneHero", {1}},
                                           CostumeCase{"TwoHeroesInHeroOrder", {0, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
