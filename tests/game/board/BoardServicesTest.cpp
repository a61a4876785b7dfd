/*
 * Exercises the board's calls for planting power-ups, making bombs, crushing blocks and jelly, and
 * breaking a random chip. Each test builds a tiny board, calls the fields object directly, and
 * reads the outcome from the slots and the session's event count or score. Tests that plant or
 * make power-ups first call StandIns, which rewrites the template registry so that a piece reports
 * how often it was set off. RedRow and Pieces then give a board of known red chips and a way to
 * see which of them changed.
 */
#include "tests/game/board/BoardFixture.h"

#include "content/board/HeartLadybirdTemplates.h"
#include "content/board/PowerUpTemplates.h"
#include "game/board/Block.h"
#include "game/board/BlockInterface.h"
#include "game/board/Jelly.h"
#include "game/board/SimpleChip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

class BoardServices : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // Six colours, each mapped to itself, so colour 0 stays red and 6 is the first index out of
    // range.
    session->colorMask = {0, 1, 2, 3, 4, 5};
    session->powerups = {{"SimpleBomb", "SimpleBomb", true, 1, ""},   {"CrossBomb", "CrossBomb", true, 2, ""},
                         {"ColorBomb", "ColorBomb", true, 3, ""},     {"RainbowHeart", "RainbowHeart", true, 4, ""},
                         {"Ladybird", "Ladybird", true, 5, ""},       {"UltraColorBomb", "UltraColorBomb", false, 6, ""}};
  }

  // Stand-in power-up pieces: plain chips of the template's key that count being set off.
  // They replace the real power-up templates, so only the stand-ins can be made.
  void StandIns(const std::vector<std::string>& keys) {
    std::vector<std::string> real = content::PowerUpTemplatePaths();
    for (const std::string& path : content::HeartLadybirdTemplatePaths()) real.push_back(path);
    // Entries without a template are kept: the null check comes first because the path is read
    // through the pointer.
    std::erase_if(content->cItems, [&](const ContentAssistant::ContentAssistantItem& i) {
      return i.item && std::find(real.begin(), real.end(), i.item->path) != real.end();
    });
    for (const std::string& key : keys) {
      // The key is captured by value, so the factory does not depend on the loop's reference still
      // being alive when it runs.
      host.world().resources().RegisterTemplate("Test/" + key, [key](eng::World& w) {
        eng::GameObject* go = w.CreateObject(key);
        Chip* c = go->AddComponent<Chip>();
        c->chipType = key;
        c->powerId = 1;
        // The probe counts DestroyChipFunction messages, which is how a test sees that the piece
        // was set off.
        go->AddComponent<MessageProbe>("DestroyChipFunction");
        return go;
      });
      content->cItems.push_back({host.world().resources().LoadTemplate("Test/" + key), "Board"});
    }
    // Cleared before Init so that names of the removed templates cannot linger in the lookup.
    content->content.clear();
    content->Init();
  }

  // A row of resting red pieces.
  void RedRow(int w) {
    Build(Plain(w, 1));
    HoldStill();
    for (int x = 0; x < w; ++x) PlaceResting("SimpleChipRed", x, 0);
  }

  std::vector<Chip*> Pieces() const {
    // Empty cells are left out, so the size of the result is the number of occupied cells.
    std::vector<Chip*> out;
    for (auto& [key, ref] : Slot::all)
      if (Chip* c = ref->GetChip()) out.push_back(c);
    return out;
  }
};

TEST_F(BoardServices, AHeroSkillPlantsItsPowerUpAndSetsItOff) {
  StandIns({"RainbowHeartRed", "LadybirdYellow", "ColorBombGreen", "SimpleBombEmma", "CrossBombSansa",
            "UltraColorBomb", "SimpleBombRed"});
  const struct {
    int hero;
    const char* key;
  } cases[] = {{1, "RainbowHeartRed"}, {2, "LadybirdYellow"},  {3, "ColorBombGreen"}, {4, "SimpleBombEmma"},
               {5, "CrossBombSansa"},  {6, "UltraColorBomb"}, {7, "SimpleBombRed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hero);
    // The slot table is static and outlives a pass, so it is emptied before the next board
    // registers its cells.
    Slot::all.clear();
    RedRow(3);
    const int event = session->eventCount;
    ASSERT_TRUE(fields->AddPowerupB(c.hero));
    EXPECT_EQ(session->eventCount, event + 1);
    int planted = 0;
    for (Chip* p : Pieces()) {
      // Red pieces carry the type SimpleChip, so a piece with another type must be the planted
      // one.
      if (p->chipType == "SimpleChip") continue;
      ++planted;
      EXPECT_EQ(p->chipType, c.key);
      // No frame has run since the call, so the piece was set off inside AddPowerupB, and exactly
      // once.
      EXPECT_EQ(p->GetComponent<MessageProbe>()->count, 1);
    }
    EXPECT_EQ(planted, 1);
    // Removes this pass's cells and lets a frame finish the destruction before the next board is
    // built.
    host.world().Destroy(&Slot::folder->gameObject());
    host.StepFrame();
  }
}

TEST_F(BoardServices, APowerUpThatCannotBeMadeKeepsThePieceAndAnswersFalse) {
  StandIns({"SimpleBombRed"});
  RedRow(2);
  const struct {
    const char* name;
    bool byHero;
  } cases[] = {{"NoSuchPowerUp", false}, {"CrossBomb", false}, {"SimpleBomb", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int event = session->eventCount;
    EXPECT_FALSE(fields->AddPowerupA(c.name, 4, c.byHero));
    EXPECT_EQ(session->eventCount, event);
    // A piece queued for destruction would be gone after this frame, so the count below would show
    // it.
    host.StepFrame();
    std::vector<Chip*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (Chip* p : pieces) EXPECT_EQ(p->chipType, "SimpleChip");
  }
  // Nothing at rest: nothing planted either.
  for (Chip* p : Pieces()) p->move = true;
  EXPECT_FALSE(fields->AddPowerupA("SimpleBomb", 4, false));
}

TEST_F(BoardServices, GetNewBombAMakesNothingForABadColourOrName) {
  StandIns({"SimpleBombRed"});
  Build(Plain(1, 1));
  const eng::Vector3 at{0, 0, 0};
  // Colours -1 and 6 sit just outside the valid range 0 to 5; the last refused call has a good
  // colour but an unknown name.
  EXPECT_EQ(fields->GetNewBombA(0, 0, "SimpleBomb", at, -1, false), nullptr);
  EXPECT_EQ(fields->GetNewBombA(0, 0, "SimpleBomb", at, 6, false), nullptr);
  EXPECT_EQ(fields->GetNewBombA(0, 0, "Nothing", at, 0, false), nullptr);
  Chip* made = fields->GetNewBombA(0, 0, "SimpleBomb", at, 0, false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "SimpleBombRed");
  EXPECT_EQ(Slot::GetSlot(0, 0)->GetChip(), made);
}

TEST_F(BoardServices, ARadiusHitBreaksBlocksAndStonesButNotBranches) {
  // . B .
  // W x R      x the hit cell; B a block, W a weed, R a branch, S a stone
  // . S .
  Build(Plain(3, 3));
  HoldStill();
  Chip* stone = PlaceResting("Stone", 1, 0);
  PlaceResting("SimpleChipRed", 2, 1);
  fields->PlaceBlock(1, 2, 2);
  fields->PlaceBlock(0, 1, 4);
  fields->PlaceBlock(2, 1, 5);
  // Raised before each crush, so the two crushes in this test belong to different events.
  ++session->eventCount;
  // With the third argument true the hit reaches the neighbours of (1, 1): the block drops from
  // level 2 to 1 and the stone starts breaking, while the branch holds.
  fields->BlockCrush(1, 1, true, false);
  EXPECT_EQ(fields->GetBlock(1, 2)->GetComponent<Block>()->level(), 1);
  EXPECT_TRUE(stone->destroying());
  EXPECT_NE(fields->GetBlock(2, 1), nullptr);
  // The weed takes some frames to go; the loop ends when its slot lets go of it, or after 60
  // frames.
  for (int i = 0; i < 60 && Slot::GetSlot(0, 1)->block; ++i) host.StepFrame();
  EXPECT_EQ(fields->GetBlock(0, 1), nullptr);
  // The layout data must be cleared along with the object, or the two would disagree about the
  // cell.
  EXPECT_EQ(fields->field->blocks(0, 1), 0);
  // Off the board and on a cell without a blocker: nothing to hit.
  EXPECT_EQ(fields->GetBlock(-1, 0), nullptr);
  EXPECT_EQ(fields->GetBlock(1, 1), nullptr);
  // The branch breaks from a hit on its own cell.
  ++session->eventCount;
  fields->BlockCrush(2, 1, false, false);
  host.StepFrame();
  EXPECT_EQ(fields->GetBlock(2, 1), nullptr);
}

TEST_F(BoardServices, JellyCrushByNameAndOnACellWithout) {
  Build(Plain(2, 1));
  Jelly* jelly = fields->PlaceJelly(0, 0, 2);
  // Neither a cell without jelly nor one off the board may disturb the jelly at (0, 0).
  fields->JellyCrush(1, 0);
  fields->JellyCrush(5, 5);
  EXPECT_EQ(jelly->level, 2);
  fields->JellyCrush(0, 0);
  EXPECT_EQ(jelly->level, 1);
}

TEST_F(BoardServices, DestroyChipRndClearsOneRestingPiece) {
  // A single chip leaves the random draw one candidate, which makes the outcome certain.
  RedRow(1);
  Chip* only = Pieces().front();
  Jelly* jelly = fields->PlaceJelly(0, 0, 2);
  ASSERT_TRUE(fields->DestroyChipRnd(0, false));
  EXPECT_TRUE(only->destroying());
  EXPECT_EQ(jelly->level, 1);
  EXPECT_GT(session->scoreA, 0);
  // The only piece is breaking now: no candidate is left.
  EXPECT_FALSE(fields->DestroyChipRnd(0, false));
}

}  // namespace
}  // namespace game::test
