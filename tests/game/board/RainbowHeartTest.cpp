/*
 * Sets off rainbow hearts on full boards where nothing falls or refills, and follows them frame by
 * frame until they are gone. Each test places a heart, moves the session's event counter on, then
 * starts the heart by destroying it or by sending it a RainbowMix message with a partner chip.
 * Claimed chips are copied while the heart lives, since its list goes with it. Tests that run
 * several boards clear the shared slot table between them.
 */
#include "tests/game/board/BoardFixture.h"

#include "game/board/RainbowHeart.h"
#include "game/board/SimpleChip.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

class RainbowHeartTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    session->colorMask = {0, 1, 2, 3, 4, 5};
    session->powerups = {{"SimpleBomb", "SimpleBomb", true, 1, ""}, {"RainbowHeart", "RainbowHeart", true, 4, ""}};
  }

  void Fill(const Field& f) {
    for (int x = 0; x < f.width; ++x)
      for (int y = 0; y < f.height; ++y)
        if (Slot::GetSlot(x, y))
          Place("SimpleChip" + Chip::chipTypes[static_cast<size_t>((x + 2 * y) % 6)], x, y,
                CellPosition(x, y, f.width, f.height));
  }
  void Board(Field f) {
    Build(f);
    HoldStill();
    Fill(f);
    host.StepFrame();
  }
  void ClearBoard() {
    // A frame runs between destroying the old slots and emptying the table, so the next Build
    // meets neither.
    if (Slot::folder) host.world().Destroy(&Slot::folder->gameObject());
    host.StepFrame();
    Slot::all.clear();
  }

  // Pieces of a kind in the board's cells.
  int Count(const std::string& kind) {
    int n = 0;
    for (auto& [key, ref] : Slot::all)
      if (Chip* c = ref->GetChip(); c && c->chipType == kind) ++n;
    return n;
  }

  // Steps until the heart is gone and the board is still; records every chip it claimed.
  bool RunHeart(eng::Ref<RainbowHeart> heart, std::vector<const Chip*>& claimed, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      // Only entries past those already copied are added, which works as long as the heart just
      // appends to its list. This comes before the step because the heart may be destroyed during
      // it. The saved pointers serve as identities and must not be followed, as their chips may be
      // gone.
      if (RainbowHeart* h = heart.get())
        for (size_t i = claimed.size(); i < h->chips.size(); ++i) claimed.push_back(h->chips[i].get());
      if (!heart && session->matching == 0) return true;
      host.StepFrame();
    }
    return false;
  }
};

TEST_F(RainbowHeartTest, SeededHeartsClaimNoChipTwice) {
  for (uint64_t seed : {3u, 11u, 99u}) {
    SCOPED_TRACE(seed);
    host.world().gameplayRandom().Seed(seed);
    Board(Plain(9, 9));
    Chip* c = Place("RainbowHeartBlue", 4, 4, CellPosition(4, 4, 9, 9));
    host.StepFrame();
    eng::Ref<RainbowHeart> heart = c->GetComponent<RainbowHeart>();
    session->EventCounter();
    const int score = session->scoreA;
    c->DestroyChip();
    std::vector<const Chip*> claimed;
    ASSERT_TRUE(RunHeart(heart, claimed));
    const std::set<const Chip*> distinct(claimed.begin(), claimed.end());
    EXPECT_EQ(distinct.size(), claimed.size());
    // The heart's own chip and six branches of at most ten hops make 61. More than 7 means that
    // some branch hopped at least twice.
    EXPECT_LE(claimed.size(), 1u + 6u * 10u);
    EXPECT_GT(claimed.size(), 7u);
    EXPECT_GT(session->scoreA, score);
    // Every claimed chip is gone: left behind by a hop, or where its branch ended.
    int left = 0;
    for (auto& [key, ref] : Slot::all)
      if (Chip* chip = ref->GetChip(); chip && !chip->destroying()) ++left;
    // Nothing refills, so the 9 x 9 board loses exactly the claimed chips: 25 claimed would leave
    // 56.
    EXPECT_EQ(left, 81 - static_cast<int>(claimed.size()));
    ClearBoard();
  }
}

TEST_F(RainbowHeartTest, MixPlantsAndSetsOffThePartnerWhereBranchesEnd) {
  // A heart mixed with a bomb at a corner, on an edge, and shut in by holes (no branch can
  // hop, so nothing is planted and the heart is not replaced by its own plant).
  struct Case {
    const char* name;
    int x, y;
    bool shutIn;
  } cases[] = {{"corner", 0, 0, false}, {"edge", 4, 0, false}, {"shut in", 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field f = Plain(9, 9);
    if (c.shutIn)
      for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}}) f.slots(x, y) = false;
    Board(f);
    Chip* h = Place("RainbowHeartRed", c.x, c.y, CellPosition(c.x, c.y, 9, 9));
    eng::GameObject* bombObject = content->GetItem("SimpleBombGreen", CellPosition(c.x, c.y, 9, 9));
    ASSERT_NE(bombObject, nullptr);
    Chip* bomb = bombObject->GetComponent<Chip>();
    host.StepFrame();
    eng::Ref<RainbowHeart> heart = h->GetComponent<RainbowHeart>();
    session->EventCounter();
    bomb->HideChip(false);
    host.world().SendMessage(h->gameObject(), "RainbowMix", eng::Ref<Chip>(bomb));
    int most = 0;
    std::vector<const Chip*> claimed;
    // The heart being gone is not enough to stop: the bombs it planted must have gone off too. The
    // 900 frames only bound a run that hangs, and the checks below then fail.
    for (int frame = 0; frame < 900 && !(heart == nullptr && session->matching == 0 && Count("SimpleBomb") == 0); ++frame) {
      if (RainbowHeart* live = heart.get())
        for (size_t i = claimed.size(); i < live->chips.size(); ++i) claimed.push_back(live->chips[i].get());
      // Sampled before every step, since planted bombs are gone again by the end and a count taken
      // there could not show that there were any.
      most = std::max(most, Count("SimpleBomb"));
      host.StepFrame();
    }
    EXPECT_EQ(heart.get(), nullptr);
    EXPECT_EQ(session->matching, 0);
    EXPECT_EQ(Count("SimpleBomb"), 0);  // every planted bomb went off
    if (c.shutIn) {
      // Only the heart's own chip: with all three neighbours of the corner missing there is no
      // cell to hop to.
      EXPECT_EQ(claimed.size(), 1u);
      EXPECT_EQ(most, 0);
    } else {
      EXPECT_GT(most, 0);
    }
    ClearBoard();
  }
}

TEST_F(RainbowHeartTest, PlantedHeartsStayAndMayMove) {
  host.world().gameplayRandom().Seed(5);
  Board(Plain(7, 7));
  Chip* h = Place("RainbowHeartYellow", 3, 3, CellPosition(3, 3, 7, 7));
  Chip* partner = Place("RainbowHeartPurple", 3, 4, CellPosition(3, 4, 7, 7));
  host.StepFrame();
  eng::Ref<RainbowHeart> heart = h->GetComponent<RainbowHeart>();
  session->EventCounter();
  partner->HideChip(false);
  host.world().SendMessage(h->gameObject(), "RainbowMix", eng::Ref<Chip>(partner));
  std::vector<const Chip*> claimed;
  ASSERT_TRUE(RunHeart(heart, claimed));
  // Extra frames give a planted heart time to go off by itself, which would show in the checks
  // below.
  host.StepFrames(30);
  int planted = 0;
  for (auto& [key, ref] : Slot::all)
    if (Chip* c = ref->GetChip(); c && c->chipType == "RainbowHeart") {
      ++planted;
      EXPECT_FALSE(c->destroying());
      EXPECT_TRUE(c->can_move);
    }
  EXPECT_GT(planted, 0);
  EXPECT_EQ(session->matching, 0);
}

}  // namespace
}  // namespace game::test
