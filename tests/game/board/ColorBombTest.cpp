#include "tests/game/board/PowerUpFixture.h"

#include "engine/render/LineRenderer.h"
#include "game/board/ColorBomb.h"
#include "game/board/Lightning.h"
#include "game/board/UltraColorBomb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

class ColorBombs : public PowerUpFixture {
 protected:
  // Runs frames until the board is quiet, noting every lightning seen on the way.
  void SettleWatching() {
    for (int i = 0; i < 600; ++i) {
      for (Lightning* l : host.world().FindObjectsOfType<Lightning>()) seen.insert(l);
      host.StepFrame();
      raised = raised || session->matching > 0;
      if (i > 60 && session->matching == 0 && Quiet() && host.world().FindObjectsOfType<Lightning>().empty()) break;
    }
    EXPECT_EQ(session->matching, 0);
  }
  std::set<const Lightning*> seen;  // the lightnings live side by side, so addresses stay distinct
};

TEST_F(ColorBombs, AColourBombClearsEveryChipOfItsColourWithLightningThatFades) {
  Fill(5, 5);
  for (int2 c : {int2{0, 0}, int2{4, 4}, int2{1, 3}, int2{3, 0}}) Put("SimpleChipRed", c.x, c.y);
  Put("ColorBombRed", 2, 2)->DestroyChip();
  SettleWatching();
  EXPECT_TRUE(raised);
  EXPECT_EQ(Picture(), (std::vector<std::string>{"....#", ".#...", "..#..", ".....", "#..#."}));
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(host.world().FindObjectsOfType<Lightning>().empty()) << "every lightning fades once its chip is gone";
  EXPECT_EQ(session->scoreA, 4);
}

TEST_F(ColorBombs, AColourBombWithoutItsColourOnTheBoardOnlyGoesAway) {
  Fill(3, 3);
  eng::Ref<Chip> bomb = Put("ColorBombPurple", 1, 1);
  bomb->DestroyChip();
  SettleWatching();
  EXPECT_FALSE(bomb);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...", ".#.", "..."}));
}

// The partner is hidden and gone long before the mix reads what to plant.
TEST_F(ColorBombs, AColourMixPlantsThePartnerOnOneChipOfEachColour) {
  Fill(6, 6);
  Chip* a = Put("CrossBombOrange", 2, 2);
  Chip* b = Put("ColorBombRed", 3, 2);
  session->MixChips(*a, *b);
  std::vector<Chip*> planted;
  for (int i = 0; i < 60 && planted.size() < 3; ++i) {
    host.StepFrame();
    planted.clear();
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        if (Chip* c = At(x, y); c && c->chipType == "CrossBomb") planted.push_back(c);
  }
  ASSERT_EQ(planted.size(), 3u) << "one for each of the three colours on the board";
  // Lightning colours follow the list's positions, not the planted chips' colours.
  std::vector<eng::Color> tints;
  for (Lightning* l : host.world().FindObjectsOfType<Lightning>()) tints.push_back(l->color);
  EXPECT_EQ(tints, (std::vector<eng::Color>{Chip::colors[0], Chip::colors[1], Chip::colors[2]}));
  std::set<int> colours;
  for (Chip* c : planted) {
    colours.insert(c->id);
    EXPECT_FALSE(c->can_move);
  }
  EXPECT_EQ(colours, (std::set<int>{1, 2, 3}));
  SettleWatching();
  int cleared = 0;
  for (const std::string& row : Picture()) cleared += int(std::count(row.begin(), row.end(), '#'));
  EXPECT_GE(cleared, 3 * 6);
}

TEST_F(ColorBombs, AColourMixWithAnUltraBombLeavesTheUltraBombsFreeToMove) {
  Fill(5, 5);
  Chip* a = Put("UltraColorBomb", 1, 1);
  Chip* b = Put("ColorBombRed", 2, 1);
  // The game's table sends this pair to the ultra colour bomb; a row naming the colour bomb
  // first makes the colour bomb plant ultra colour bombs.
  session->mixes = {{Pair("ColorBomb", "UltraColorBomb"), "ColorMix"}};
  session->MixChips(*a, *b);
  SettleWatching();
  int ultras = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (Chip* c = At(x, y); c && c->chipType == "UltraColorBomb") {
        ++ultras;
        EXPECT_TRUE(c->can_move);
        EXPECT_FALSE(c->destroying());
      }
  EXPECT_EQ(ultras, 3);
}

TEST_F(ColorBombs, AnUltraBombTakesEveryPlainChipOfOneColour) {
  Fill(5, 5);
  eng::Ref<Chip> bomb = Put("UltraColorBomb", 2, 2);
  bomb->DestroyChip();
  SettleWatching();
  for (int i = 0; i < 60 && bomb; ++i) host.StepFrame();  // it shrinks away
  EXPECT_FALSE(bomb);
  // Of the three colours one is gone entirely.
  std::set<int> left;
  int emptied = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (Chip* c = At(x, y))
        left.insert(c->id);
      else
        ++emptied;
  EXPECT_EQ(left.size(), 2u);
  EXPECT_GE(emptied, 1 + 7);
}

// A stone's kind is plain but it has no colour: no lightning goes to it, and it only breaks
// beside the chips cleared next to it, as a stone does.
TEST_F(ColorBombs, TwoUltraBombsTakeEveryPlainChipButNoStone) {
  Fill(4, 4);
  Put("Stone", 0, 0);
  Chip* a = Put("UltraColorBomb", 1, 1);
  Chip* b = Put("UltraColorBomb", 2, 1);
  session->MixChips(*a, *b);
  SettleWatching();
  EXPECT_EQ(Picture(), (std::vector<std::string>{"####", "####", "####", "####"}));
  EXPECT_EQ(seen.size(), 16u - 3u) << "a lightning to every plain chip, none to the stone";
}

TEST_F(ColorBombs, AnUltraBombWithoutPlainChipsStaysAndCannotGoOffAgain) {
  Build(Plain(2, 1));
  HoldStill();
  PlaceResting("Stone", 0, 0);
  Chip* bomb = Put("UltraColorBomb", 1, 0);
  bomb->DestroyChip();
  host.StepFrames(30);
  EXPECT_EQ(At(1, 0), bomb);
  EXPECT_TRUE(bomb->destroying());
  bomb->DestroyChip();
  host.StepFrames(30);
  EXPECT_EQ(At(1, 0), bomb);
  EXPECT_EQ(session->matching, 0);
}

TEST_F(ColorBombs, ALightningJittersBetweenItsEndsAndFadesWhenOneIsGone) {
  Build(Plain(3, 1));
  HoldStill();
  Chip* from = PlaceResting("SimpleChipRed", 0, 0);
  Chip* to = PlaceResting("SimpleChipBlue", 2, 0);
  eng::Ref<Lightning> l = Lightning::CreateLightning(3, &from->transform(), &to->transform(), Chip::colors[2]);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->bendPoint.size(), 3u);
  host.StepFrames(2);
  ASSERT_TRUE(l->line);
  EXPECT_EQ(l->line->positionCount(), 5);
  EXPECT_EQ(l->line->GetPosition(0), from->transform().position());
  EXPECT_EQ(l->line->GetPosition(4), to->transform().position());
  const float reach = 0.1f * l->distance + 1e-5f;
  for (const eng::Vector3& p : l->bendPoint) EXPECT_TRUE(std::abs(p.x) <= reach && std::abs(p.y) <= reach && p.z == 0);
  const eng::Vector3 before = l->line->GetPosition(2);
  host.StepFrames(6);  // more than 1 / 20 s later
  EXPECT_NE(l->line->GetPosition(2), before);
  host.world().Destroy(&to->gameObject());
  host.StepFrames(2);
  EXPECT_TRUE(l && l->destroing);
  for (int i = 0; i < 60 && l; ++i) host.StepFrame();
  EXPECT_FALSE(l);
}

}  // namespace
}  // namespace game::test
