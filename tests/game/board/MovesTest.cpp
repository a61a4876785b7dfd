/*
 * Checks the search for moves, the hints and the shuffle of boards without a move, on small boards
 * drawn as text. A test builds its board with BuildRows, then calls the session directly or starts
 * one of its routines and steps frames until the outcome can be read. Walls go into the Field
 * before BuildRows, while blockers, special types and the random seed are set after it. Tests and
 * routines meet in the session's shared state: eventCount stands for a new board event, animate
 * for a busy board, and suffleActive and isPlaying show how far a shuffle has come.
 */
#include "tests/game/board/MovesFixture.h"

#include "engine/anim/Animation.h"
#include "game/board/BlockInterface.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/UnitManager.h"
#include "game/player/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace game::test {
namespace {

using MoveKey = std::tuple<int, int, int, int>;

// Reduces moves to plain coordinates so a test can write its expected list by hand. The order is
// kept, so comparing two lists also compares the order in which FindMoves reports them.
std::vector<MoveKey> Keys(const std::vector<Move>& moves) {
  std::vector<MoveKey> out;
  for (const Move& m : moves) out.emplace_back(m.fromX, m.fromY, m.toX, m.toY);
  return out;
}

// Counts the cells by letter, wherever they lie: "GBG", "BGY", "RRB" gives B 3, G 3, R 2, Y 1.
// Equal counts before and after a shuffle mean that chips were only moved, not lost, added or
// recoloured.
std::map<char, int> Census(const std::vector<std::string>& rows) {
  std::map<char, int> n;
  for (const auto& r : rows)
    for (char c : r) ++n[c];
  return n;
}

// Boards with no move and no match (lines of three and 2 x 2 squares both count).
const std::vector<std::vector<std::string>> kDeadBoards = {
    {"RBYB", "GGYY", "BRBR", "YRGG"},
    {"GYRGG", "BYPYR", "RRBBR", "YRGYY", "YPBRY"},
    {"BYBGYY", "YOPPOO", "RROGYG", "RBBYRG", "PGPGBY", "PRYOOB"},
};

class Moves : public MovesFixture {
 protected:
  bool Flashing(Chip* c) { return c->anim && c->anim->IsPlaying("Flashing"); }
  int FlashingCount() {
    int n = 0;
    for (const auto& [key, slot] : Slot::all)
      if (Chip* c = slot->GetChip(); c && Flashing(c)) ++n;
    return n;
  }
  // Frames until a shuffle started now has ended; -1 when it never did.
  int RunShuffle(bool force, int bound = 600) {
    // The routine advances only as frames are stepped, so the loop tests the handle before each
    // step. The count returned is the number of frames used, and a shuffle stuck waiting shows up
    // as -1 rather than hanging the test.
    eng::RoutineHandle h = session->StartRoutine(session->ShuffleA(force), "test shuffle");
    for (int i = 0; i < bound; ++i) {
      if (!h.IsRunning()) return i;
      host.StepFrame();
    }
    return -1;
  }
};

// One board and the moves expected on it. Rows are written top first but y counts from the bottom,
// so in a board of three rows the first string is y = 2.
struct MovesCase {
  const char* name;
  std::vector<std::string> rows;
  // Each entry is fromX, fromY, toX, toY, in the order FindMoves lists them. In LinesAndASquare,
  // {1, 1, 2, 1} puts a B at (2, 1) and closes a 2 x 2 square with the three B beside and below
  // it.
  std::vector<MoveKey> moves;
  // Cells (x, y) with a wall above them, or a blocker on them.
  std::vector<std::pair<int, int>> wallsAbove, wallsRight, blocks;
};

class FindMovesCases : public Moves, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(FindMovesCases, ListsEverySwapThatMakesAMatchAndPutsTheBoardBack) {
  const MovesCase& c = GetParam();
  Field f(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size()));
  for (auto [x, y] : c.wallsAbove) f.wallsH(x, y) = true;
  for (auto [x, y] : c.wallsRight) f.wallsV(x, y) = true;
  BuildRows(c.rows, &f);
  // Blockers are written to the built field, because BuildRows has moved f away by now.
  for (auto [x, y] : c.blocks) fields->field->blocks(x, y) = 1;
  std::vector<Move> moves = session->FindMoves();
  EXPECT_EQ(Keys(moves), c.moves);
  EXPECT_EQ(Rows(), c.rows);  // every trial swap was put back
  for (const Move& m : moves) {
    EXPECT_GT(m.potencial, 0);
    EXPECT_GE(m.solution.count, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FindMovesCases,
    ::testing::Values(
        // The middle green up completes the top row.
        MovesCase{"OneMove", {"GBG", "BGY", "RRB"}, {{1, 1, 1, 2}}, {}, {}, {}},
        MovesCase{"None", {"RBYB", "GGYY", "BRBR", "YRGG"}, {}, {}, {}, {}},
        MovesCase{"AWallCutsTheOnlyMove", {"GBG", "BGY", "RRB"}, {}, {{1, 1}}, {}, {}},
        MovesCase{"AWallElsewhereLeavesTheMove", {"GBG", "BGY", "RRB"}, {{1, 1, 1, 2}}, {{0, 1}}, {{1, 0}}, {}},
        MovesCase{"AWallCutsASideways", {"BGY", "GRB", "GYB"}, {}, {}, {{0, 2}}, {}},
        MovesCase{"ASidewaysMove", {"BGY", "GRB", "GYB"}, {{0, 2, 1, 2}}, {}, {}, {}},
        MovesCase{"ABlockerHoldsItsChip", {"GBG", "BGY", "RRB"}, {}, {}, {}, {{1, 2}}},
        MovesCase{"LinesAndASquare",
                  {"RYYG", "GBRB", "RRBB"},
                  {{1, 1, 2, 1}, {1, 0, 1, 1}, {2, 0, 2, 1}},
                  {},
                  {},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Moves, TwoSpecialPiecesSideBySideAreAMoveEvenWithoutAMatch) {
  BuildRows({"RBYB", "GGYY", "BRBR", "YRGG"});
  // Only the types change. The chips keep their colours, Y and R, so the exchange lines nothing up
  // and the move can come only from the pair being special.
  At(0, 0)->chipType = "SimpleBomb";
  At(1, 0)->chipType = "CrossBomb";
  EXPECT_EQ(Keys(session->FindMoves()), (std::vector<MoveKey>{{0, 0, 1, 0}}));
}

TEST_F(Moves, TheTrialExchangeRestoresTheBoardWhenDoneTwice) {
  BuildRows({"GBG", "BGY", "RRB"});
  Move m;
  m.fromX = 0;
  m.fromY = 0;
  m.toX = 0;
  m.toY = 1;
  Chip* a = At(0, 0);
  session->AnalizSwap(m);
  EXPECT_EQ(At(0, 1), a);
  // The exchange has three records to keep in step: the slot's chip, the chip's parent slot and
  // the colour in the field. A trial that updated only some of them would mislead the next search.
  EXPECT_EQ(a->parentSlot.get(), Slot::GetSlot(0, 1)->slotForChip.get());
  EXPECT_EQ(fields->field->chips(0, 1), a->id);
  session->AnalizSwap(m);
  EXPECT_EQ(At(0, 0), a);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"GBG", "BGY", "RRB"}));
}

TEST_F(Moves, AHintShowsAfterFiveQuietSecondsOncePerBoardEvent) {
  BuildRows({"GBG", "BGY", "RRB"});
  session->eventCount = 1;
  session->StartRoutine(session->ShowingHintRoutine(), "hints");
  // 1 s of start and 5 s of quiet.
  host.StepFrames(355);
  EXPECT_EQ(FlashingCount(), 0);
  host.StepFrames(10);
  // The three chips of the coming match flash, among them the green at (1, 1) that the move lifts
  // into the top row.
  EXPECT_EQ(FlashingCount(), 3);
  EXPECT_TRUE(Flashing(At(1, 1)));
  // The flash lasts until the next board event, and the same event is not hinted twice.
  host.StepFrames(400);
  EXPECT_EQ(FlashingCount(), 3);
  session->eventCount++;
  EXPECT_TRUE(host.UpdateUntil(120, [&] { return FlashingCount() == 0; }));
}

TEST_F(Moves, NoHintWhileHintsAreLockedOrTheBoardIsBusy) {
  BuildRows({"GBG", "BGY", "RRB"});
  session->eventCount = 1;
  session->hintLock = true;
  session->StartRoutine(session->ShowingHintRoutine(), "hints");
  // 600 frames are well past the 360 of start and quiet, so a hint that ignored the lock would
  // have shown.
  host.StepFrames(600);
  EXPECT_EQ(FlashingCount(), 0);
  session->hintLock = false;
  session->animate = 1;
  host.StepFrames(600);
  EXPECT_EQ(FlashingCount(), 0);
  session->animate = 0;
  // Five quiet seconds are 300 frames. After 240 nothing may flash yet, and the hint must come
  // within the next 90.
  host.StepFrames(4 * 60);
  EXPECT_EQ(FlashingCount(), 0);  // the quiet time started over
  EXPECT_TRUE(host.UpdateUntil(90, [&] { return FlashingCount() == 3; }));
}

struct ShuffleCase {
  int board;
  uint64_t seed;
};

class DeadBoards : public Moves, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(DeadBoards, AreShuffledIntoABoardWithAMoveAndNoMatch) {
  const auto& rows = kDeadBoards[static_cast<size_t>(GetParam().board)];
  BuildRows(rows);
  // Seeded after the board is built, so the shuffle draws from a known point and each case repeats
  // exactly.
  host.world().gameplayRandom().Seed(GetParam().seed);
  ASSERT_TRUE(session->FindMoves().empty());
  session->eventCount = 1;
  session->StartRoutine(session->ShuffleRoutine(), "dead-board check");
  // A second of quiet, the shrink, the passes and the growth.
  EXPECT_TRUE(host.UpdateUntil(60 + 20 + 102 + 20 + 10, [&] { return session->suffleActive; }));
  EXPECT_FALSE(session->isPlaying);
  EXPECT_TRUE(host.UpdateUntil(300, [&] { return !session->suffleActive; }));
  EXPECT_TRUE(session->isPlaying);
  EXPECT_FALSE(session->FindMoves().empty());
  EXPECT_TRUE(session->FindSolutions().empty());
  EXPECT_EQ(Census(Rows()), Census(rows));
  // The shrink and growth act on the folder that holds the whole board, so it has to end at full
  // size and unturned.
  EXPECT_EQ(Slot::folder->localScale(), (eng::Vector3{1, 1, 1}));
  EXPECT_EQ(Slot::folder->localEulerAngles().z, 0);
  // A board with moves is left alone by the next check.
  auto after = Rows();
  // A new event makes the check look again, and 120 frames outlast its second of quiet.
  session->eventCount++;
  host.StepFrames(120);
  EXPECT_EQ(Rows(), after);
  EXPECT_FALSE(session->suffleActive);
}

INSTANTIATE_TEST_SUITE_P(Seeded, DeadBoards,
                         ::testing::Values(ShuffleCase{0, 1}, ShuffleCase{0, 2}, ShuffleCase{1, 3},
                                           ShuffleCase{1, 4}, ShuffleCase{2, 5}, ShuffleCase{2, 6}));

TEST_F(Moves, ABoardThatCannotBePlayableEndsThePassLoopAndTheLevel) {
  // Four chips of four colours can form neither a line nor a square, so no arrangement has a move
  // and only the pass limit ends the loop.
  BuildRows({"RG", "BY"});
  const int frames = RunShuffle(false);
  ASSERT_GE(frames, 0);
  // The shrink and the 101 passes, one frame each.
  EXPECT_GE(frames, 100);
  EXPECT_FALSE(session->suffleActive);
  EXPECT_FALSE(session->isPlaying);
}

TEST_F(Moves, AForcedShuffleChangesABoardThatHasMoves) {
  BuildRows({"RYYG", "GBRB", "RRBB"});
  // A fixed seed keeps the new arrangement the same on each run, so the comparison with the old
  // board cannot fail by chance.
  host.world().gameplayRandom().Seed(7);
  auto before = Rows();
  ASSERT_GE(RunShuffle(true), 0);
  EXPECT_NE(Rows(), before);
  EXPECT_FALSE(session->FindMoves().empty());
  EXPECT_TRUE(session->isPlaying);
}

TEST_F(Moves, OnceABranchBreaksAMoveThroughItsCellIsFoundAndNoShuffleStarts) {
  // The only move lifts the middle green, which the branch holds.
  BuildRows({"GBG", "BGY", "RRB"});
  ASSERT_NE(fields->PlaceBlock(1, 1, 5), nullptr);
  EXPECT_TRUE(session->FindMoves().empty());
  ++session->eventCount;
  Slot::GetSlot(1, 1)->block->BlockCrush(false);
  host.StepFrame();
  ASSERT_EQ(Slot::GetSlot(1, 1)->block, nullptr);
  EXPECT_EQ(Keys(session->FindMoves()), (std::vector<MoveKey>{{1, 1, 1, 2}}));
  // The dead-board check looks at the board after the break and leaves it alone.
  const auto before = Rows();
  session->StartRoutine(session->ShuffleRoutine(), "dead-board check");
  bool shuffled = false;
  for (int i = 0; i < 180; ++i) {
    host.StepFrame();
    // Remembers a shuffle seen in any frame, since one that began and ended within the loop would
    // leave both flags as they were.
    shuffled = shuffled || session->suffleActive || !session->isPlaying;
  }
  EXPECT_FALSE(shuffled);
  EXPECT_EQ(Rows(), before);
}

// The battle loop's part in a hold: it acts, and lets go, only on a board that plays.
class BattleLoopProbe : public eng::Component {
 public:
  int releases = 0;

 protected:
  void Update() override {
    SessionAssistant* s = SessionAssistant::main.get();
    BattleAssistant* b = BattleAssistant::main.get();
    // If a waiting shuffle made CanIBattle false, the battle could not let go and the shuffle
    // would wait for it forever. RunShuffle would then return -1.
    if (!s || !b || !s->CanIBattle()) return;
    if (b->battleRoutine_autoMode()) {
      b->set_battleRoutine_autoMode(false);
      ++releases;
    }
    // The overlay may stay active for some frames after the stop, so stopping_ limits the probe to
    // one call and one counted release.
    if (s->fakeShuffleActive2 && !stopping_) {
      stopping_ = true;
      s->StopShuffleFake();
      ++releases;
    }
  }

 private:
  bool stopping_ = false;
};

class ShuffleWithBattle : public Moves {
 protected:
  void SetUp() override {
    Moves::SetUp();
    UserData::data = std::make_unique<UserData>();
    UserData::data->quickBattle = false;
    eng::GameObject* go = host.world().CreateObject("BattleAssistant");
    battle = go->AddComponent<BattleAssistant>();
    probe = go->AddComponent<BattleLoopProbe>();
  }
  void TearDown() override {
    // The user data is static and would otherwise carry over into the next test.
    UserData::data.reset();
    Moves::TearDown();
  }
  eng::Ref<BattleAssistant> battle;
  eng::Ref<BattleLoopProbe> probe;
};

TEST_F(ShuffleWithBattle, WaitsForTheBattleToLetGoWithoutHoldingItUp) {
  BuildRows(kDeadBoards[0]);
  battle->set_battleRoutine_autoMode(true);
  // Confirms the hold is in place before the shuffle starts. Without it the test would pass
  // without any waiting.
  ASSERT_TRUE(session->IsPuzzleHoldeByBattle());
  ASSERT_GE(RunShuffle(false), 0);
  EXPECT_EQ(probe->releases, 1);
  EXPECT_FALSE(session->FindMoves().empty());
  EXPECT_TRUE(session->isPlaying);
}

TEST_F(ShuffleWithBattle, WaitsForTheOverlayToCloseWithoutHoldingItUp) {
  BuildRows(kDeadBoards[1]);
  session->StartShuffleFake();
  ASSERT_TRUE(session->IsPuzzleHoldeByBattle());
  ASSERT_GE(RunShuffle(false), 0);
  EXPECT_EQ(probe->releases, 1);
  EXPECT_FALSE(session->fakeShuffleActive2);
  EXPECT_FALSE(session->FindMoves().empty());
}

TEST_F(ShuffleWithBattle, WithEveryHeroDownTheShuffleStillRearrangesTheBoard) {
  // A roster with no hero standing.
  auto* roster = host.world().CreateObject("UnitManager")->AddComponent<UnitManager>();
  UnitManager::ins = roster;
  ASSERT_EQ(roster->GetCountLiveHero(), 0);
  BuildRows(kDeadBoards[2]);
  // A player's exchange is refused, the shuffle's is not.
  Chip* a = At(0, 0);
  Chip* b = At(1, 0);
  // With no hero alive this call leaves both chips in place. The shuffle below must therefore move
  // chips without being stopped by the same condition.
  anim->SwapTwoItemNow(a, b);
  EXPECT_EQ(At(0, 0), a);
  ASSERT_GE(RunShuffle(false), 0);
  EXPECT_FALSE(session->FindMoves().empty());
  EXPECT_TRUE(session->isPlaying);
  UnitManager::ins.Reset();
}

}  // namespace
}  // namespace game::test
