/*
 * Checks how pieces find their cells: which cells generators light, when a piece falls straight or
 * slides into a corner, when generators make new pieces, and how teleports carry them. Draw turns
 * a picture into a level profile and a field, builds it, adds generators, blockers and gravity
 * directions, and then works out the shadows, which later steps rely on. The profile is a static
 * shared by all boards, so it is set before building and cleared afterwards. Tables of cases call
 * Restart before each board.
 */
#include "tests/game/board/BoardFixture.h"

#include "game/board/AnimationAssistant.h"
#include "game/board/BlockInterface.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGenerator.h"
#include "game/board/StoneChip.h"
#include "game/session/LevelProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

// A blocker that only occupies its cell.
class StillBlock : public BlockInterface {
 public:
  // Takes the hit without giving way, so the cell stays blocked until a test clears the slot's
  // block.
  void BlockCrush(bool) override {}
  bool CanBeCrushedByNearSlot() override { return true; }
  void Focus() override {}
};

// Cells count y from the bottom, as slots do, while the field stores a number counted from the
// top. With two rows, a target of (1, 1) becomes 1 + 1 + 12 * (2 - 1 - 1) = 2.
struct Teleport {
  int fromX, fromY, toX, toY;
};

// Boards drawn as pictures, rows from the top: '#' no cell, '.' a cell, 'G' a generator,
// 'X' a blocked cell. Gravity pictures: 'v' down, '<' left, '>' right, '^' up.
class Gravity : public BoardFixture {
 protected:
  // The base comes first because it provides the session and host used here.
  void SetUp() override {
    BoardFixture::SetUp();
    session->colorMask = {0, 1, 2, 3, 4, 5};
    host.world().CreateObject("AnimationAssistant")->AddComponent<AnimationAssistant>();
  }
  void TearDown() override {
    // The profile is static and would otherwise reach into the next test.
    LevelProfile::main.reset();
    BoardFixture::TearDown();
  }

  void Draw(const std::vector<std::string>& rows, const std::vector<std::string>& gravity = {},
            const std::vector<Teleport>& teleports = {}, const std::vector<std::pair<int, int>>& wallsAbove = {}) {
    // Width is taken from the first row, so the picture needs at least one row and all rows the
    // same length.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    auto profile = std::make_shared<LevelProfile>();
    profile->width = w;
    profile->height = h;
    // Set before Build, since teleport numbers are turned into cells with this profile's height.
    LevelProfile::main = profile;
    Field f(w, h);
    // Pictures start at the top and slots at the bottom, hence h - 1 - y: in a board of three
    // rows, y = 0 reads rows[2].
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.slots(x, y) = rows[h - 1 - y][x] != '#';
    // Teleport ids count layout rows from the top.
    for (const Teleport& t : teleports) f.teleport(t.fromX, t.fromY) = 1 + t.toX + 12 * (h - 1 - t.toY);
    // Closes the top edge of the cell, so a wall at (0, 0) cuts the bottom cell off from the one
    // above.
    for (auto [x, y] : wallsAbove) f.wallsH(x, y) = true;
    Build(std::move(f));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Slot* s = Slot::GetSlot(x, y);
        // Holes have no slot to dress.
        if (!s) continue;
        char c = rows[h - 1 - y][x];
        if (c == 'G') s->gameObject().AddComponent<SlotGenerator>();
        if (c == 'X') Block(x, y);
        // Without a gravity picture the directions stay as Build left them.
        if (!gravity.empty()) {
          char g = gravity[h - 1 - y][x];
          s->slotGravity->gravityDirection = g == '<'   ? Side::Left
                                             : g == '>' ? Side::Right
                                             : g == '^' ? Side::Top
                                                        : Side::Bottom;
        }
      }
    // Has to come last, because the light depends on the blockers, generators and directions set
    // above.
    SlotGravity::Reshading();
  }

  // A fresh board for the next case of a table.
  void Restart() {
    // Follows the normal end and start of a test, but in the same world. The old slots are
    // destroyed and a frame is run in between, so that they are gone before the next board is
    // built.
    TearDown();
    host.world().Destroy(host.world().Find("Slots"));
    host.StepFrame();
    SetUp();
  }

  // Links block and slot both ways and turns off the slot's gravity. Shadows are not worked out
  // again here; a caller that needs them has to call Reshading.
  void Block(int x, int y) {
    Slot* s = Slot::GetSlot(x, y);
    auto* b = s->gameObject().AddComponent<StillBlock>();
    b->slot = s;
    s->block = b;
    s->gravity = false;
  }

  // 'S' shadow, 'L' lit, ' ' no cell; rows from the top.
  std::vector<std::string> ShadowMap() const {
    std::vector<std::string> rows;
    // Goes from the top row down, so the result compares directly with a drawn picture.
    for (int y = height - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        const Slot* s = Slot::GetSlot(x, y);
        row += !s ? ' ' : s->GetShadow() ? 'S' : 'L';
      }
      rows.push_back(row);
    }
    return rows;
  }

  int ChipsOnBoard() const {
    int n = 0;
    for (auto& [key, ref] : Slot::all) n += ref && ref->GetChip() ? 1 : 0;
    return n;
  }

  // True also before a fall has begun, so tests waiting for a move ask for the destination as
  // well.
  bool Settled() const { return session->gravity == 0 && session->matching == 0; }
};

// One board with the shadows expected on it. An empty gravity picture means the default direction,
// and each wall is named by the cell below it.
struct ShadowCase {
  const char* name;
  std::vector<std::string> board;
  std::vector<std::string> gravity;
  std::vector<Teleport> teleports;
  std::vector<std::pair<int, int>> wallsAbove;
  std::vector<std::string> shadow;
};

// Light starts at a generator and follows the gravity of each cell until a blocker, hole or wall
// stops it. In the sideways case the lower row pulls right and is lit from its left end, while the
// upper row has no generator and stays dark. The loop case also proves that Reshading comes to an
// end.
TEST_F(Gravity, ShadowMapTable) {
  const std::vector<ShadowCase> cases = {
      {"an open column is lit", {"G", ".", "."}, {}, {}, {}, {"L", "L", "L"}},
      {"below a blocker is shadow", {"G", "X", "."}, {}, {}, {}, {"L", "S", "S"}},
      {"below a hole is shadow", {"G#G", "...", "..."}, {}, {}, {}, {"L L", "LSL", "LSL"}},
      {"a wall stops the light", {"G", ".", "."}, {}, {}, {{0, 0}}, {"L", "L", "S"}},
      {"sideways gravity lights its row only", {"...", "G.."}, {"vvv", ">>>"}, {}, {}, {"SSS", "LLL"}},
      {"a generator blocked itself is still lit", {"X", "."}, {}, {}, {}, {"S", "S"}},
      {"a column without generator is shadow", {"G.", ".."}, {}, {}, {}, {"LS", "LS"}},
      {"a teleport carries the light on", {"G.", ".."}, {}, {{0, 0, 1, 1}}, {}, {"LL", "LL"}},
      {"a teleport loop ends", {"G.", ".."}, {}, {{0, 0, 1, 1}, {1, 0, 0, 1}}, {}, {"LL", "LL"}},
  };
  for (const ShadowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Draw(c.board, c.gravity, c.teleports, c.wallsAbove);
    EXPECT_EQ(ShadowMap(), c.shadow);
  }
}

TEST_F(Gravity, AGeneratorUnderABlockerLightsItselfOnly) {
  // A picture has one letter per cell and can't show a generator with a blocker on it, so the
  // blocker is added afterwards and the shadows are worked out again by hand.
  Draw({"G", "."});
  Block(0, 1);
  SlotGravity::Reshading();
  EXPECT_EQ(ShadowMap(), (std::vector<std::string>{"L", "S"}));
}

TEST_F(Gravity, ACellBelowABlockerStaysInShadowUntilReshading) {
  Draw({"G", "X", "."});
  Slot* blocked = Slot::GetSlot(0, 1);
  // Undoes by hand what Block did to the slot.
  blocked->block.Reset();
  blocked->gravity = true;
  // The shadow is a stored value, so opening the cell above does not change it yet.
  EXPECT_TRUE(Slot::GetSlot(0, 0)->GetShadow());
  SlotGravity::Reshading();
  EXPECT_EQ(ShadowMap(), (std::vector<std::string>{"L", "L", "L"}));
}

TEST_F(Gravity, APieceAboveAnEmptyCellFallsStraightThroughWithOneHit) {
  Draw({".", ".", ".", "."});
  Chip* c = PlaceResting("SimpleChipRed", 0, 3);
  auto* hits = c->gameObject().AddComponent<MessageProbe>("OnHit");
  // Settled may hold before the fall starts, so the bottom cell has to hold the piece too.
  ASSERT_TRUE(host.UpdateUntil(240, [&] { return Settled() && Slot::GetSlot(0, 0)->GetChip() == c; }));
  EXPECT_EQ(c->transform().position(), CellPosition(0, 0, 1, 4));
  EXPECT_EQ(hits->count, 1);  // it never stopped on the way
  // Cells passed on the way must have let go of the piece.
  for (int y = 1; y < 4; ++y) EXPECT_EQ(Slot::GetSlot(0, y)->GetChip(), nullptr);
}

// Describes the two lower cells diagonal to a piece at the top middle of a board three wide and
// two high.
struct SlideCase {
  const char* name;
  bool leftShadow, rightShadow;
  bool leftFull, rightFull;
  bool walled;     // walls close both ways round the left corner
  int expectedX;   // where the piece ends: -1 either diagonal
};

TEST_F(Gravity, DiagonalSlidesGoOnlyIntoEmptyShadowCellsRoundTheCorner) {
  const std::vector<SlideCase> cases = {
      {"left in shadow", true, false, false, false, false, 0},
      {"right in shadow", false, true, false, false, false, 2},
      {"both lit: stays", false, false, false, false, false, 1},
      {"left full, right in shadow", true, true, true, false, false, 2},
      {"both in shadow: one of them", true, true, false, false, false, -1},
      {"no way round the left corner", true, false, false, false, true, 1},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The piece rests at the top middle on a full cell.
    Field f = Plain(3, 2);
    if (c.walled) {
      // One wall on each row between the left and middle columns: this one shuts the way down and
      // then across, the next the way across and then down.
      f.wallsV(0, 0) = true;
      f.wallsV(0, 1) = true;
    }
    Build(std::move(f));
    // Fills the cell below, so falling straight is ruled out and a slide is the one way left.
    PlaceResting("SimpleChipGreen", 1, 0);
    if (c.leftFull) PlaceResting("SimpleChipBlue", 0, 0);
    if (c.rightFull) PlaceResting("SimpleChipBlue", 2, 0);
    // Clears whatever shadows Build left, so that just the two corner cells differ between cases.
    // Reshading must not run after this, as it would overwrite them.
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 2; ++y) Slot::GetSlot(x, y)->slotGravity->shadow = false;
    Slot::GetSlot(0, 0)->slotGravity->shadow = c.leftShadow;
    Slot::GetSlot(2, 0)->slotGravity->shadow = c.rightShadow;
    Chip* piece = Place("SimpleChipRed", 1, 1, CellPosition(1, 1, 3, 2));
    ASSERT_TRUE(host.UpdateUntil(240, [&] { return Settled(); }));
    // Gives a slide that starts late the chance to show itself.
    host.StepFrames(2);
    ASSERT_TRUE(piece->parentSlot);
    const Slot* at = piece->parentSlot->slot.get();
    // With both corners open either side is right, so the check asks for the lower row outside the
    // middle column.
    if (c.expectedX < 0) {
      EXPECT_EQ(at->y, 0);
      EXPECT_NE(at->x, 1);
    } else {
      EXPECT_EQ(at->x, c.expectedX);
      // Staying in column 1 means staying in the top row; any slide ends in row 0.
      EXPECT_EQ(at->y, c.expectedX == 1 ? 1 : 0);
    }
  }
}

TEST_F(Gravity, AGeneratorNeverMakesTwoPiecesWithinFifteenHundredths) {
  Draw({"G"});
  Slot* cell = Slot::GetSlot(0, 0);
  std::vector<double> made;
  for (int i = 0; i < 120; ++i) {
    // The time the coming frame will have, taken before it runs.
    const double now = host.world().time().time + host.step();
    host.StepFrame();
    if (Chip* c = cell->GetChip()) {
      made.push_back(now);
      // It appears upstream, 0.4 above the cell.
      EXPECT_NEAR(c->transform().position().y - CellPosition(0, 0, 1, 1).y, 0.4f - c->velocity * host.step(), 0.3f);
      // Empties the cell at once, so the generator's own pause is all that holds back the next
      // piece. The slot lets go first, then the object is destroyed.
      c->ParentRemove();
      host.world().DestroyImmediate(&c->gameObject());
    }
  }
  // Two seconds with a pause of 9 to 10 frames give room for about 12 pieces.
  ASSERT_GE(made.size(), 10u);
  EXPECT_LT(made.front(), 0.02);  // the first comes at once
  for (size_t i = 1; i < made.size(); ++i) {
    EXPECT_GE(made[i] - made[i - 1], 0.15 - 1e-4) << i;
    // The pause can only end on a frame, so a piece may come up to one step late.
    EXPECT_LE(made[i] - made[i - 1], 0.15 + host.step() + 1e-4) << i;
  }
}

TEST_F(Gravity, AGeneratorMakesNoneWhileFullBlockedOrWhileTheSessionWaits) {
  Draw({"G"});
  Slot* cell = Slot::GetSlot(0, 0);
  session->SetEnabled(false);
  // Twenty frames are 0.33 s, more than two pauses, so a generator that was running would have
  // shown itself.
  host.StepFrames(20);
  EXPECT_EQ(cell->GetChip(), nullptr);
  session->SetEnabled(true);
  session->isPlaying = false;
  host.StepFrames(20);
  EXPECT_EQ(cell->GetChip(), nullptr);
  session->isPlaying = true;
  Block(0, 0);
  host.StepFrames(20);
  EXPECT_EQ(cell->GetChip(), nullptr);
  // The gravity flag that Block turned off stays off, and a piece is still expected on the next
  // frame.
  cell->block.Reset();
  host.StepFrame();
  Chip* first = cell->GetChip();
  ASSERT_NE(first, nullptr);
  host.StepFrames(60);
  EXPECT_EQ(cell->GetChip(), first);
  // Counts the whole world, so a piece made outside the slot would be noticed too.
  EXPECT_EQ(host.world().FindObjectsOfType<Chip>().size(), 1u);
}

TEST_F(Gravity, StonesComeByTheButtonPortion) {
  // At 0 and 1 the draw has a sure outcome, so the test needs no statistics.
  for (float portion : {0.0f, 1.0f}) {
    SCOPED_TRACE(portion);
    Restart();
    Draw({"G"});
    // Set after Draw, which puts a new profile in place each time.
    LevelProfile::main->buttonPortion = portion;
    Slot* cell = Slot::GetSlot(0, 0);
    int stones = 0, plain = 0;
    // Thirty pieces at up to 10 frames each need about 300 frames, so 400 leave some room.
    for (int i = 0; i < 400 && stones + plain < 30; ++i) {
      host.StepFrame();
      if (Chip* c = cell->GetChip()) {
        (c->GetComponent<StoneChip>() ? stones : plain) += 1;
        EXPECT_EQ(c->gameObject().name(), c->GetComponent<StoneChip>() ? "Stone" : "Chip_" + Chip::chipTypes[c->id]);
        c->ParentRemove();
        host.world().DestroyImmediate(&c->gameObject());
      }
    }
    EXPECT_EQ(stones + plain, 30);
    EXPECT_EQ(portion == 0 ? stones : plain, 0);
  }
}

TEST_F(Gravity, ASugarLevelMakesSugarWhenNoneIsOnTheBoard) {
  Draw({"G", "."});
  // The goal has to be in place before the first frame, as the generator makes its first piece at
  // once.
  LevelProfile::main->target = FieldTarget::SugarDrop;
  LevelProfile::main->targetSugarDropsCount = 2;
  session->creatingSugarDropsCount = 2;
  session->SetMovesCount(LevelProfile::main->moveCount);  // the limit still whole
  host.StepFrame();
  Chip* first = Slot::GetSlot(0, 1)->GetChip();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->chipType, "SugarChip");
  EXPECT_EQ(first->gameObject().name(), "Sugar");
  // Making the sugar takes one from the stock of two.
  EXPECT_EQ(session->creatingSugarDropsCount, 1);
  EXPECT_EQ(SugarChip::live_count, 1);
  // With one on the board and the limit still whole, the next is a plain chip.
  ASSERT_TRUE(host.UpdateUntil(120, [&] { return Slot::GetSlot(0, 1)->GetChip() && Slot::GetSlot(0, 0)->GetChip(); }));
  // The sugar has fallen to the bottom and freed the generator's cell for the second piece.
  EXPECT_EQ(Slot::GetSlot(0, 0)->GetChip(), first);
  EXPECT_EQ(Slot::GetSlot(0, 1)->GetChip()->chipType, "SimpleChip");
  EXPECT_EQ(session->creatingSugarDropsCount, 1);
}

TEST(TeleportIds, ConvertIDtoPositionTable) {
  struct Case {
    int id, height;
    int2 cell;
  };
  // Numbers start at 1 and run along rows of 12 from the top. For 14 with height 9, 13 is one full
  // row and one cell, giving x = 1 and y = 9 - 1 - 1 = 7. The pair 12 and 13 tests the step from
  // the end of one row to the start of the next.
  const std::vector<Case> cases = {{14, 9, {1, 7}}, {1, 9, {0, 8}}, {12, 9, {11, 8}}, {13, 9, {0, 7}}, {2, 3, {1, 2}}};
  for (const Case& c : cases) {
    auto p = std::make_shared<LevelProfile>();
    p->height = c.height;
    // The conversion reads the height from the current profile, so each case installs its own.
    LevelProfile::main = p;
    EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(c.id), c.cell) << c.id;
  }
  // There is no fixture here to clear the static profile.
  LevelProfile::main.reset();
}

TEST_F(Gravity, ATeleportedPieceShrinksAwayAndReappearsAtItsTarget) {
  // Column 0 ends in a teleport to the top of column 1.
  Draw({"..", ".."}, {}, {{0, 0, 1, 1}});
  Slot* from = Slot::GetSlot(0, 0);
  Slot* to = Slot::GetSlot(1, 1);
  Chip* c = PlaceResting("SimpleChipPurple", 0, 0);
  // It belongs to the target at once while it still stands where it was.
  ASSERT_EQ(c->parentSlot->slot.get(), to);
  // The piece is locked while it shrinks and grows back, so nothing can move it in between.
  EXPECT_FALSE(c->can_move);
  EXPECT_EQ(c->transform().position(), CellPosition(0, 0, 2, 2));
  EXPECT_EQ(from->GetChip(), nullptr);
  float smallest = 1;
  ASSERT_TRUE(host.UpdateUntil(120, [&] {
    // Sampled after every frame, because the scale is back to full by the time the piece may move
    // again.
    smallest = std::min(smallest, c->transform().localScale().x);
    return c->can_move;
  }));
  // It has to vanish completely on some frame, not merely get small.
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(c->transform().localScale(), (eng::Vector3{1, 1, 1}));
  // From the target it falls on down its new column.
  ASSERT_TRUE(host.UpdateUntil(120, [&] { return Settled() && c->parentSlot->slot.get() == Slot::GetSlot(1, 0); }));
  EXPECT_EQ(c->transform().position(), CellPosition(1, 0, 2, 2));
}

TEST_F(Gravity, ATeleportWaitsForAnEmptyTargetAndKeepsItsPace) {
  Draw({"..", ".."}, {}, {{0, 0, 1, 1}});
  // All lit, so nothing slides across instead.
  for (auto& [key, ref] : Slot::all) ref->slotGravity->shadow = false;
  // Stands under the target cell so that the piece there can't fall away and free it.
  Chip* blocker = PlaceResting("SimpleChipBlue", 1, 0);
  Chip* high = PlaceResting("SimpleChipBlue", 1, 1);
  Chip* c = PlaceResting("SimpleChipRed", 0, 0);
  host.StepFrames(30);
  ASSERT_EQ(high->parentSlot->slot.get(), Slot::GetSlot(1, 1));
  EXPECT_EQ(c->parentSlot->slot.get(), Slot::GetSlot(0, 0));
  // Waiting must not lock the piece; the lock belongs to the journey itself.
  EXPECT_TRUE(c->can_move);
  // The target empties: the piece goes over.
  high->ParentRemove();
  // Goes at once, so the target is really empty when the next frame runs.
  host.world().DestroyImmediate(&high->gameObject());
  ASSERT_TRUE(host.UpdateUntil(10, [&] { return c->parentSlot->slot.get() == Slot::GetSlot(1, 1); }));
  EXPECT_EQ(blocker->parentSlot->slot.get(), Slot::GetSlot(1, 0));
}

}  // namespace
}  // namespace game::test
