/*
 * Checks level data on its way from text to a playable board: layouts are parsed into a
 * LevelProfile and written back, profiles are registered by number in Level, and a Field built
 * from a profile, or filled in by hand, rolls its first chips. Profiles count rows from the top
 * while a Field counts y from the bottom. The registry and the profile in play are static, so the
 * registry tests reset them on both sides. Most roll tests hand in their own seeded generator,
 * which makes each board repeatable.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/session/Field.h"
#include "game/session/Level.h"
#include "game/session/LevelFile.h"
#include "game/session/LevelProfile.h"
#include "game/ui/CPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

// A small plain layout: 3 x 2 cells, every key present.
std::string SmallLayout(const std::string& chipRows = " 0 0 0\n 0 0 0\n", const std::string& size = "3 2",
                        const std::string& chipCount = "6") {
  // The grids are fixed at 3 x 2, so a caller that passes another size, such as "13 2", makes a
  // layout whose header and grids disagree.
  std::string grid01 = " 1 1 1\n 1 1 1\n", grid0 = " 0 0 0\n 0 0 0\n";
  std::string s = "level 4\nsize " + size + "\nchipCount " + chipCount +
                  "\ntarget None\nlimitation Time\nmoveCount 20\nduration 105\nstars 10 20 30\n"
                  "buttonPortion 0.05\ntargetSugarDropsCount 0\ncolorTargets 0 0 0 0 0 0\n";
  // The newline on both sides of the key lets a test find "\nchip\n" without hitting the chipCount
  // line. All grids but slot and chip are zero, so this layout has no sugar exit until a test adds
  // one.
  for (const std::string& k : LevelFile::GridKeys()) {
    s += "\n" + k + "\n";
    s += k == "slot" ? grid01 : k == "chip" ? chipRows : grid0;
  }
  return s;
}

// The board is 5 x 4 and the marks stand in scattered cells, so a swapped row and column, or one
// grid read into another, shows up as a difference in some cell.
TEST(LevelFileTest, WritesAndReadsBackEveryField) {
  LevelProfile p;
  p.level = 12;
  p.width = 5;
  p.height = 4;
  p.chipCount = 5;
  p.target = FieldTarget::SugarDrop;
  p.limitation = Limitation::Time;
  p.duration = 130;
  p.buttonPortion = 0.03f;
  p.targetSugarDropsCount = 4;
  p.countOfEachTargetCount = {1, 2, 3, 4, 5, 6};
  p.SetSlot(0, 0, false);
  p.SetChip(0, 0, -1);
  p.SetChip(2, 1, 9);
  // Fixed colours run from 1 to chipCount, so 5 is the highest code that this level with five
  // colours accepts.
  p.SetChip(3, 1, 5);
  p.SetGravity(1, 2, 3);
  p.SetTeleport(4, 0, 27);
  // A SugarDrop level is refused without an exit. The default exits lie in row 11, outside a board
  // 4 high, so one is set here in its bottom row, row 3.
  p.SetSugarDrop(1, 3, true);
  p.SetJelly(2, 2, 2);
  p.SetBlock(1, 1, 5);
  p.SetPowerup(3, 3, 2);
  p.SetWallV(0, 1, true);
  p.SetWallH(2, 0, true);

  auto read = LevelFile::Parse(LevelFile::Write(p), "levels/level012.txt");
  ASSERT_TRUE(read) << read.error;
  const LevelProfile& q = *read.profile;
  EXPECT_EQ(q.width, 5);
  EXPECT_EQ(q.height, 4);
  EXPECT_EQ(q.chipCount, 5);
  EXPECT_EQ(q.target, FieldTarget::SugarDrop);
  EXPECT_EQ(q.duration, 130);
  EXPECT_FLOAT_EQ(q.buttonPortion, 0.03f);
  EXPECT_EQ(q.countOfEachTargetCount, p.countOfEachTargetCount);
  // Only the 5 x 4 cells of the board are compared; the profile's grids reach further, to index
  // 11.
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 5; ++x) {
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(r));
      EXPECT_EQ(q.GetSlot(x, r), p.GetSlot(x, r));
      EXPECT_EQ(q.GetChip(x, r), p.GetChip(x, r));
      EXPECT_EQ(q.GetGravity(x, r), p.GetGravity(x, r));
      EXPECT_EQ(q.GetTeleport(x, r), p.GetTeleport(x, r));
      EXPECT_EQ(q.GetSugarDrop(x, r), p.GetSugarDrop(x, r));
      EXPECT_EQ(q.GetGenerator(x, r), p.GetGenerator(x, r));
      EXPECT_EQ(q.GetJelly(x, r), p.GetJelly(x, r));
      EXPECT_EQ(q.GetBlock(x, r), p.GetBlock(x, r));
      EXPECT_EQ(q.GetPowerup(x, r), p.GetPowerup(x, r));
      EXPECT_EQ(q.GetWallV(x, r), p.GetWallV(x, r));
      EXPECT_EQ(q.GetWallH(x, r), p.GetWallH(x, r));
    }
  // Writing is stable, so regenerated files only change where the layout did.
  EXPECT_EQ(LevelFile::Write(q), LevelFile::Write(p));
}

// Each case breaks one thing in a layout that is otherwise good and looks for fragments of the
// error, so the rest of the wording may change without touching the test.
TEST(LevelFileTest, BrokenLayoutsNameTheFileKeyAndCell) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> fragments;
  };
  std::string s = SmallLayout();
  // Works on a copy, so the good layout stays whole for the next case. The text to replace must
  // occur: otherwise find gives npos and std::string::replace throws, which keeps a case from
  // running on an unbroken layout.
  auto replace = [](std::string t, const std::string& from, const std::string& to) {
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::vector<Case> cases = {
      {"board too wide", SmallLayout(" 0 0 0\n 0 0 0\n", "13 2"), {"key 'size'", "13 x 2"}},
      {"chip code 7", SmallLayout(" 0 0 0\n 0 7 0\n"), {"key 'chip'", "cell (1, row 1)", "code 7"}},
      {"fixed colour above chipCount", SmallLayout(" 0 0 5\n 0 0 0\n", "3 2", "4"),
       {"key 'chip'", "cell (2, row 0)", "above chipCount 4"}},
      {"two colours", SmallLayout(" 0 0 0\n 0 0 0\n", "3 2", "2"), {"key 'chipCount'", "2"}},
      {"short row", replace(s, "\nchip\n 0 0 0\n", "\nchip\n 0 0\n"), {"key 'chip', row 0", "has 2 values"}},
      {"missing row", replace(s, "\nchip\n 0 0 0\n 0 0 0\n", "\nchip\n 0 0 0\n"), {"key 'chip'", "has 1 rows"}},
      {"not a flag", replace(s, "\nslot\n 1 1 1\n", "\nslot\n 1 2 1\n"), {"key 'slot'", "cell (1, row 0)", "0 or 1"}},
      {"unknown key", "colour 3\n" + s, {":1:", "unknown key 'colour'"}},
      {"missing key", replace(s, "duration 105\n", ""), {"key 'duration' is missing"}},
      {"twice", "chipCount 5\n" + s, {"key 'chipCount' appears twice"}},
      {"bad chance", replace(s, "buttonPortion 0.05", "buttonPortion 2"), {"key 'buttonPortion'", "'2'"}},
      {"sugar level without exit", replace(s, "target None", "target SugarDrop"), {"key 'sugarDrop'", "exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto read = LevelFile::Parse(c.text, "levels/level004.txt");
    EXPECT_FALSE(read);
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // message begins with the file's path.
    EXPECT_EQ(read.error.rfind("levels/level004.txt", 0), 0u) << read.error;
    for (const std::string& f : c.fragments) EXPECT_NE(read.error.find(f), std::string::npos) << read.error;
  }
}

TEST(LevelFileTest, FileNamesAndNumbers) {
  EXPECT_EQ(LevelFile::FileName(7), "level007.txt");
  EXPECT_EQ(LevelFile::ResourcePath(525), "levels/level525");
  EXPECT_EQ(LevelFile::NumberOfFile("level042.txt"), 42);
  // The whole name has to fit, so an editor's backup copy is not taken for level 42. The result 0
  // means that the name is no level file.
  EXPECT_EQ(LevelFile::NumberOfFile("level042.txt~"), 0);
  EXPECT_EQ(LevelFile::NumberOfFile("notes.txt"), 0);
}

// The cell flags are set up to index 11 although the width starts at 9, so a profile can be
// widened without filling in its cells. Generators start in row 0, the top, and sugar exits in row
// 11.
TEST(LevelProfileTest, NewProfileDefaults) {
  LevelProfile p;
  EXPECT_EQ(p.width, 9);
  EXPECT_EQ(p.chipCount, 6);
  EXPECT_EQ(p.moveCount, 30);
  EXPECT_EQ(p.duration, 100);
  EXPECT_EQ(p.thirdStarScore, 300);
  EXPECT_TRUE(p.GetSlot(11, 11));
  EXPECT_TRUE(p.GetGenerator(5, 0));
  EXPECT_FALSE(p.GetGenerator(5, 1));
  EXPECT_TRUE(p.GetSugarDrop(3, 11));
  EXPECT_FALSE(p.GetSugarDrop(3, 10));
}

// Level::all and LevelProfile::main outlive a test's host. Resetting before and after means that a
// test neither sees profiles left by another nor leaves its own behind.
class LevelRegistry : public ::testing::Test {
 protected:
  void SetUp() override { Level::ResetAll(); }
  void TearDown() override { Level::ResetAll(); }
  eng::HeadlessHost host;
};

TEST_F(LevelRegistry, FirstProfileOfANumberKeepsItAndTheObjectsGo) {
  eng::World& w = host.world();
  auto first = std::make_shared<LevelProfile>(), second = std::make_shared<LevelProfile>();
  {
    // Holds back Awake until the end of the block, so that both Level components have their
    // profile when they wake. Without it they would wake inside AddComponent, before the
    // assignment.
    eng::World::AwakeHold hold(w);
    eng::GameObject* a = w.CreateObject("A");
    eng::GameObject* b = w.CreateObject("B");
    w.CreateObject("Level", &a->transform())->AddComponent<Level>()->profile = first;
    w.CreateObject("Level", &b->transform())->AddComponent<Level>()->profile = second;
  }
  host.StepFrame();
  // Both profiles come to number 1. The one created first stays, and the second is dropped instead
  // of replacing it.
  ASSERT_EQ(Level::all.size(), 1u);
  EXPECT_EQ(Level::all.at(1), first);
  EXPECT_EQ(first->level, 1);
  EXPECT_EQ(w.FindObjectsOfType<Level>(true).size(), 0u);

  // The profile in play is the registered one: what a play writes stays for the next.
  ASSERT_TRUE(Level::SetLevelA(1));
  LevelProfile::main->limitation = Limitation::Time;
  ASSERT_TRUE(Level::SetLevelA(1));
  EXPECT_EQ(LevelProfile::main.get(), first.get());
  EXPECT_EQ(first->limitation, Limitation::Time);
  EXPECT_FALSE(Level::SetLevelA(2));
}

// Both refusals leave the profile in play null, as it was. The same call for level 3 then succeeds
// once uiAnimation is back at 0, so it was the count that stopped it.
TEST_F(LevelRegistry, LoadLevelIgnoresUnknownLevelsAndTapsDuringAPageAnimation) {
  auto p = std::make_shared<LevelProfile>();
  Level::all[3] = p;
  Level::LoadLevel(9);
  EXPECT_EQ(LevelProfile::main, nullptr);
  CPanel::uiAnimation = 1;
  Level::LoadLevel(3);
  EXPECT_EQ(LevelProfile::main, nullptr);
  // The count is static, so putting it back also keeps it from blocking loads in later tests.
  CPanel::uiAnimation = 0;
  Level::LoadLevel(3);
  EXPECT_EQ(LevelProfile::main, p);
}

TEST_F(LevelRegistry, EveryShippedLayoutRegisters) {
  eng::World& w = host.world();
  auto faults = Level::BuildLevelObjects(w, w.CreateObject("Levels")->transform());
  // The message is streamed only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  // The exact number of shipped layouts: adding or removing one means changing it here.
  ASSERT_EQ(Level::all.size(), 525u);
  for (auto& [n, p] : Level::all) ASSERT_EQ(p->level, n);
}

// In the fixture folder level 2 has a bad chip code and level 3 has no file. Each gives one fault
// in order of number, and level 4 is still registered as 4 instead of moving up into a gap.
TEST_F(LevelRegistry, ABrokenLayoutKeepsItsPlaceAndTheRestLoad) {
  eng::World& w = host.world();
  w.resources().SetRoot(std::string(MORVANE_TEST_FIXTURES) + "/levels/broken");
  auto faults = Level::BuildLevelObjects(w, w.CreateObject("Levels")->transform());
  // Has to be an ASSERT, since the lines below index both faults.
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("levels/level002.txt"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("key 'chip', cell (1, row 0)"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("level003.txt: missing"), std::string::npos) << faults[1];
  EXPECT_TRUE(Level::all.count(1));
  EXPECT_FALSE(Level::all.count(2));
  EXPECT_FALSE(Level::all.count(3));
  ASSERT_TRUE(Level::all.count(4));
  EXPECT_EQ(Level::all.at(4)->width, 3);
}

// --- first chips ---

Field PlainField(int w, int h, int colours) {
  // Every cell is switched on and the chips are left at their starting value, which the generation
  // turns into colours. A test then changes only the cells it is about.
  Field f(w, h);
  f.chipCount = colours;
  f.level = 1;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) f.slots(x, y) = true;
  return f;
}

// The generation returns an optional error, so a false result means success. Looking only right
// and up still covers each neighbouring pair once: 2 x 9 x 8 = 144 pairs a board.
TEST(FirstChips, NoTwoNeighboursShareAColourOnASixColourBoard) {
  for (uint64_t seed : {1u, 2u, 3u, 17u, 99u, 12345u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Field f = PlainField(9, 9, 6);
    eng::Random rnd(seed);
    ASSERT_FALSE(f.FirstChipGeneration(rnd));
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        ASSERT_GE(f.chips(x, y), 0);
        ASSERT_LT(f.chips(x, y), 6);
        if (x + 1 < 9) {
          EXPECT_NE(f.chips(x, y), f.chips(x + 1, y)) << x << "," << y;
        }
        if (y + 1 < 9) {
          EXPECT_NE(f.chips(x, y), f.chips(x, y + 1)) << x << "," << y;
        }
      }
  }
}

// The cell under test is the middle of a 3 x 3 board, so four rolled neighbours surround it. Block
// code 5 keeps a chip in its cell, while 1, 4 and 7 leave it empty whatever the chip code says.
TEST(FirstChips, CellCodesByBlockSlotAndStone) {
  struct Case {
    const char* what;
    bool slot;
    int block;
    int chip;
    int expect;  // -1 none, 9 stone, 0 "some colour"
  };
  const Case cases[] = {
      {"branch with no chip gets one", true, 5, -1, 0},
      {"branch keeps a random chip", true, 5, 0, 0},
      {"block holds no chip, even a fixed one", true, 1, 3, -1},
      {"weed holds no chip", true, 4, 0, -1},
      {"other blocker code holds none", true, 7, 0, -1},
      {"missing cell", false, 0, 0, -1},
      {"stone is neither rolled nor masked", true, 0, 9, 9},
      {"fixed colour stays a colour", true, 0, 2, 0},
  };
  for (const Case& c : cases)
    for (uint64_t seed : {1u, 5u, 77u}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      Field f = PlainField(3, 3, 6);
      f.slots(1, 1) = c.slot;
      f.blocks(1, 1) = c.block;
      f.chips(1, 1) = c.chip;
      eng::Random rnd(seed);
      ASSERT_FALSE(f.FirstChipGeneration(rnd));
      // A fixed colour also lands here, because the mask moves it to a colour that depends on the
      // seed; only the range 0 to 5 can be checked.
      if (c.expect == 0) {
        EXPECT_GE(f.chips(1, 1), 0);
        EXPECT_LT(f.chips(1, 1), 6);
      } else {
        EXPECT_EQ(f.chips(1, 1), c.expect);
      }
    }
}

// A fixed code is one more than its index in the mask: code 1 reads colorMask[0] and code 6 reads
// colorMask[5].
TEST(FirstChips, FixedColoursGoThroughTheMask) {
  Field f = PlainField(2, 1, 6);
  f.chips(0, 0) = 1;  // colour slot 0
  f.chips(1, 0) = 6;  // colour slot 5
  eng::Random rnd(3);
  ASSERT_FALSE(f.FirstChipGeneration(rnd));
  EXPECT_EQ(f.chips(0, 0), f.colorMask[0]);
  EXPECT_EQ(f.chips(1, 0), f.colorMask[5]);
}

// Following the mask from 0 has to come back to 0 after exactly six steps, so all colours lie on
// one ring and none maps to itself. A mask that left 0 in place would stop after one step, and one
// that swapped 0 and 1 after two.
TEST(FirstChips, TheColourMaskIsOneSixCycle) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Field f = PlainField(1, 1, 6);
    eng::Random rnd(seed);
    ASSERT_FALSE(f.FirstChipGeneration(rnd));
    int at = 0, steps = 0;
    // The limit of 7 ends the walk when the mask never leads back to 0.
    do {
      at = f.colorMask[at];
      ++steps;
    } while (at != 0 && steps < 7);
    ASSERT_EQ(steps, 6) << "seed " << seed;
  }
}

TEST(FirstChips, ACorneredTwoColourRollEndsWithItsError) {
  // Two colours around holes: the middle cell of the top row sees both colours.
  Field f = PlainField(3, 2, 2);
  f.level = 31;
  // Row 1 is the top. The level's only two colours are fixed at both sides of cell (1, 1), which
  // leaves it none, and the generation has to return an error that names level and cell instead of
  // rolling on.
  f.chips(0, 1) = 1;
  f.chips(2, 1) = 2;
  f.slots(1, 0) = false;
  eng::Random rnd(1);
  auto err = f.FirstChipGeneration(rnd);
  ASSERT_TRUE(err);
  EXPECT_NE(err->find("level 31"), std::string::npos) << *err;
  EXPECT_NE(err->find("cell (1, 1)"), std::string::npos) << *err;
}

// Two generators with equal seeds must agree on the mask as well as on the chips, as the mask is
// part of the roll.
TEST(FirstChips, TheSameSeedRollsTheSameBoard) {
  Field a = PlainField(9, 9, 5), b = PlainField(9, 9, 5);
  eng::Random ra(42), rb(42);
  ASSERT_FALSE(a.FirstChipGeneration(ra));
  ASSERT_FALSE(b.FirstChipGeneration(rb));
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) ASSERT_EQ(a.chips(x, y), b.chips(x, y));
  EXPECT_EQ(a.colorMask, b.colorMask);
}

TEST(FirstChips, FieldReadsLayoutRowsFromTheTop) {
  LevelProfile p;
  p.width = 3;
  p.height = 4;
  p.SetChip(1, 0, 9);      // layout row 0 is the top: board row 3
  p.SetWallH(2, 0, true);  // lower edge of layout row 0: above board row 2
  p.SetWallV(0, 3, true);
  // A layout row r becomes board row height - 1 - r: here row 0 becomes 3 and row 3 becomes 0. The
  // horizontal wall is stored with the cell below it, so the lower edge of layout row 0 ends up at
  // y = 2.
  Field f = Field::FromProfile(p);
  EXPECT_EQ(f.chips(1, 3), 9);
  EXPECT_TRUE(f.wallsH(2, 2));
  EXPECT_TRUE(f.wallsV(0, 0));
  EXPECT_TRUE(f.generator(0, 3));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each roll gets a world of its own, seeded for level 7. Ten draws from the cosmetic stream must
// not shift the chips, or effects on screen would change the board a level starts with.
TEST(FirstChips, RollFromTheLevelsGameplayStreamNotTheCosmeticOne) {
  auto roll = [](bool drawCosmetic) {
    eng::HeadlessHost host;
    host.world().SeedGameplayForLevel(7);
    if (drawCosmetic)
      for (int i = 0; i < 10; ++i) host.world().cosmeticRandom().NextU32();
    Field f = PlainField(9, 9, 6);
    // An ASSERT cannot stand here, since it returns without a value and this lambda returns the
    // chips.
    EXPECT_FALSE(f.FirstChipGeneration());
    std::vector<int> chips;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) chips.push_back(f.chips(x, y));
    return chips;
  };
  EXPECT_EQ(roll(false), roll(true));
}

}  // namespace
}  // namespace game
