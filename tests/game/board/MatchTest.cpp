/*
 * Checks how matches are found, ranked, resolved and scored, and how two power-ups mix. Boards are
 * drawn as text, then a cell's SlotForChip is asked for a Solution, or the session collects all
 * solutions, picks among them and clears the pieces. The later tests cover the routine that does
 * this over time, the messages sent by a mix, and the tables that supply power-ups, combinations
 * and mixes. Session settings survive a new drawing within one test, so a test that changes one
 * may have to put it back.
 */
#include "tests/game/board/BoardFixture.h"

#include "game/board/SlotForChip.h"
#include "game/board/StoneChip.h"
#include "game/session/LevelProfile.h"
#include "game/session/PowerUpTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Boards drawn as rows from the top: R G B Y P O are the colours 0-5, * joins any colour,
// . is an empty cell.
class Matching : public BoardFixture {
 protected:
  // The profile in play is static and sets what pieces are worth, so one left behind would change
  // the potentials in the next test.
  void TearDown() override {
    LevelProfile::main.reset();
    BoardFixture::TearDown();
  }

  // The width comes from the first row, so all rows must be equally long. Text row r lies at y = h
  // - 1 - r: in {"RRRG", "GBBY"} the three reds are at y = 1.
  void Draw(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows.front().size());
    // A fresh board each time: the old cells would answer by name.
    if (Slot::folder) host.world().DestroyImmediate(&Slot::folder->gameObject());
    Slot::all.clear();
    Build(Plain(w, h));
    static const std::string kColours = "RGBYPO";
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) {
        const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
        const int y = h - 1 - r;
        if (ch == '.') continue;
        const size_t colour = ch == '*' ? 0 : kColours.find(ch);
        ASSERT_NE(colour, std::string::npos) << ch;
        Chip* c = Place("SimpleChip" + Chip::chipTypes[colour], x, y, CellPosition(x, y, w, h));
        // The piece is placed as a red one, merely to have a template, and then takes id 10, which
        // the match search treats as any colour.
        if (ch == '*') c->id = 10;
      }
    // After one frame no piece may be falling, because the tests query the cells right after
    // drawing.
    host.StepFrame();
    ASSERT_EQ(session->gravity, 0);
  }

  // The cell must exist, as nothing is checked for null. At() below likewise needs the cell, but
  // gives null when it holds no chip.
  SlotForChip& Holder(int x, int y) { return *Slot::GetSlot(x, y)->slotForChip; }
  Chip* At(int x, int y) { return Slot::GetSlot(x, y)->GetChip(); }

  // Reads positions through each chip's cell, so the chips must still sit in one. The order of the
  // solution is kept, which the test of the walking order relies on.
  static std::vector<std::pair<int, int>> Cells(const Solution& s) {
    std::vector<std::pair<int, int>> v;
    for (const auto& c : s.chips) v.emplace_back(c->parentSlot->slot->x, c->parentSlot->slot->y);
    return v;
  }
};

// The expected Solution for one analysed cell, with y counted from the bottom. The flags h, v and
// q mean a horizontal line, a vertical line and a square; an L, a T or a cross sets both h and v.
struct ShapeCase {
  const char* name;
  std::vector<std::string> rows;
  int x, y;  // the analysed cell
  bool square;
  int count, potential, id;
  bool h, v, q;
};

TEST_F(Matching, TheSolutionTable) {
  // On a score level with no blocker each plain piece is worth 2.
  const std::vector<ShapeCase> cases = {
      {"line of 3", {"GRRRG"}, 2, 0, false, 3, 6, 0, true, false, false},
      {"line of 3 from an end", {"GRRRG"}, 1, 0, false, 3, 6, 0, true, false, false},
      {"line of 4", {"RRRRG"}, 0, 0, false, 4, 8, 0, true, false, false},
      {"line of 5 upright", {"B", "B", "B", "B", "B"}, 0, 2, false, 5, 10, 2, false, true, false},
      {"L at its corner", {"YGG", "YGG", "YYY"}, 0, 0, false, 5, 10, 3, true, true, false},
      {"T at its foot", {"RRR", "GRG", "GRG"}, 1, 2, false, 5, 10, 0, true, true, false},
      {"cross at its middle", {"GRG", "RRR", "GRG"}, 1, 1, false, 5, 10, 0, true, true, false},
      {"2x2 square", {"GRRG", "GRRG"}, 1, 0, true, 4, 8, 0, false, false, true},
      {"2x3 block from the middle", {"PP", "PP", "PP"}, 0, 1, true, 6, 12, 4, false, false, true},
      {"any colour joins two reds", {"GR*RG"}, 2, 0, false, 3, 6, 0, true, false, false},
      {"any colour between two ends", {"R*R"}, 0, 0, false, 3, 6, 0, true, false, false},
      {"any colour picks the longer line", {"RR*GGG"}, 2, 0, false, 4, 8, 1, true, false, false},
  };
  // For the L the corner counts itself, two to the right and two above: 5 pieces, potential 10. In
  // RR*GGG the any-colour piece could make 3 with the reds or 4 with the greens, so the result is
  // 4 with id 1.
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Draw(c.rows);
    SlotForChip& holder = Holder(c.x, c.y);
    std::optional<Solution> s = c.square ? holder.MatchSquareAnaliz() : holder.MatchAnaliz();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, c.count);
    EXPECT_EQ(static_cast<int>(s->chips.size()), c.count);
    EXPECT_EQ(s->potential, c.potential);
    EXPECT_EQ(s->id, c.id);
    EXPECT_EQ(s->h, c.h);
    EXPECT_EQ(s->v, c.v);
    EXPECT_EQ(s->q, c.q);
    EXPECT_EQ(s->x, c.x);
    EXPECT_EQ(s->y, c.y);
    // The analysed piece always leads the list, whatever the shape.
    EXPECT_EQ(s->chips.front().get(), At(c.x, c.y));
    // The any-colour piece gets its id back.
    for (const auto& chip : s->chips) EXPECT_NE(chip->id, -1);
  }
}

TEST_F(Matching, LineChipsComeRightLeftTopBottomFromNearToFar) {
  Draw({"GRG", "RRR", "GRG"});
  auto s = Holder(1, 1).MatchAnaliz();
  ASSERT_TRUE(s);
  // The middle piece comes first and then its four arms. As y grows upward, (1, 2) is the top one
  // and (1, 0) the bottom one.
  const std::vector<std::pair<int, int>> want{{1, 1}, {2, 1}, {0, 1}, {1, 2}, {1, 0}};
  EXPECT_EQ(Cells(*s), want);
}

TEST_F(Matching, NoMatchWhereNoneStandsOrTheWalkIsCut) {
  // At (0, 1) a red has green to its right and below it. At (2, 1) two reds stand over two greens,
  // so the 2x2 block is not of one colour.
  Draw({"RGRR", "GRGG"});
  EXPECT_FALSE(Holder(0, 1).MatchAnaliz());
  EXPECT_FALSE(Holder(2, 1).MatchSquareAnaliz());
  // A piece that is going away stops the walk.
  Draw({"RRR"});
  // From the left the walk now ends after two pieces, one short of a match. The second check
  // starts on the leaving piece itself, which may not begin a match either.
  At(2, 0)->SetDestroying(true);
  EXPECT_FALSE(Holder(0, 0).MatchAnaliz());
  EXPECT_FALSE(Holder(2, 0).MatchAnaliz());
}

TEST_F(Matching, SquaresNeedTheSessionsSwitchAndTheCellsLinks) {
  Draw({"RR", "RR"});
  ASSERT_TRUE(Holder(0, 0).MatchSquareAnaliz());
  session->squareCombination = false;
  EXPECT_FALSE(Holder(0, 0).MatchSquareAnaliz());
  // The switch belongs to the session and not to the board. Left off, it would make the wall check
  // below pass for the wrong reason.
  session->squareCombination = true;
  // Each cell has its own link to the other, so the wall is set from both sides.
  Slot::GetSlot(0, 0)->SetWall(Side::Right);
  Slot::GetSlot(1, 0)->SetWall(Side::Left);
  EXPECT_FALSE(Holder(0, 0).MatchSquareAnaliz());
  // Lines are looked up by position, so the wall does not cut them.
  Draw({"RRR"});
  Slot::GetSlot(0, 0)->SetWall(Side::Right);
  EXPECT_TRUE(Holder(0, 0).MatchAnaliz());
}

// Three reds are worth 2 each on a score level (6), 1 each when their colour is not wanted (3) and
// 11 each when it still is (33). The session sees the same profile object, so changing its target
// takes effect without a new drawing.
TEST_F(Matching, PieceValuesFollowTheLevelsGoal) {
  auto profile = std::make_shared<LevelProfile>();
  LevelProfile::main = profile;
  Draw({"RRRG"});
  EXPECT_EQ(Holder(0, 0).MatchAnaliz()->potential, 6);
  profile->target = FieldTarget::Color;
  session->countOfEachTargetCount = {};
  EXPECT_EQ(Holder(0, 0).MatchAnaliz()->potential, 3);
  session->countOfEachTargetCount[0] = 4;
  EXPECT_EQ(Holder(0, 0).MatchAnaliz()->potential, 33);
  profile->target = FieldTarget::Block;
  EXPECT_EQ(Holder(0, 0).MatchAnaliz()->potential, 3);

  // The value of a power-up by its number. Numbers without a value of their own, -1 included, give
  // 0 instead of failing.
  const std::vector<std::pair<int, int>> table{{0, 1}, {1, 7}, {2, 12}, {3, 12}, {4, 30}, {5, 0}, {6, 0}, {-1, 0}};
  for (auto [power, value] : table) EXPECT_EQ(Chip::GetPotencial(power), value) << power;
}

// One line of three is reported three times, from x = 0, 1 and 2. The list therefore has to go
// through PickSolutions or MatchSolutions before anything is cleared or scored.
TEST_F(Matching, FindSolutionsReportsOneMatchFromEachOfItsCells) {
  Draw({"RRRG", "GBBY"});
  std::vector<Solution> all = session->FindSolutions();
  ASSERT_EQ(all.size(), 3u);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].x, static_cast<int>(i));
    EXPECT_EQ(all[i].y, 1);
    EXPECT_EQ(all[i].count, 3);
  }
}

TEST_F(Matching, ALineOfThreeIsResolvedOnceAtOnePointAPiece) {
  Draw({"RRRG", "GBBY"});
  session->countOfEachTargetCount[0] = 5;
  const int events = session->eventCount;
  // All three reports of the line go in, yet it counts as one event: 3 pieces at 1 point give 3,
  // and the colour goal drops from 5 to 2.
  session->MatchSolutions(session->FindSolutions());
  EXPECT_EQ(session->eventCount, events + 1);
  EXPECT_EQ(session->scoreA, 3);
  EXPECT_EQ(session->countOfEachTargetCount[0], 2);
  // A cleared piece may already have left its cell or may still be on its way out, so both states
  // count.
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(At(x, 1) == nullptr || At(x, 1)->destroying()) << x;
  EXPECT_FALSE(At(3, 1)->destroying());
}

TEST_F(Matching, TheCornerOfAnLBeatsItsSingleRuns) {
  // The blue piece keeps the greens from forming a 2x2 square, which leaves the yellow L alone.
  // Its five cells each report a match, but only the corner sees both runs and so all 5 pieces.
  Draw({"YGG", "YGB", "YYY"});
  std::vector<Solution> all = session->FindSolutions();
  // The result holds indices into the list passed in, so that list must stay unchanged while they
  // are used.
  std::vector<size_t> picked = SessionAssistant::PickSolutions(all);
  ASSERT_EQ(picked.size(), 1u);
  const Solution& s = all[picked[0]];
  EXPECT_EQ(s.count, 5);
  EXPECT_TRUE(s.h && s.v);
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 0);
  session->MatchSolutions(all);
  // Five pieces at 5 points each, 25 in all, so the corner's match was scored and not two runs of
  // three.
  EXPECT_EQ(session->scoreA, 5 * 5);
}

TEST_F(Matching, AMatchLeavesItsPowerUpWhereAPieceMovedLastOrSkipsAnUnbuiltOne) {
  // "Comet" stands for a power-up row whose pieces have no template.
  session->powerups = {{"CrossBomb", "CrossBomb", true, 2, ""}, {"Comet", "Comet", true, 3, ""}};
  // The first number is the priority and the later one the fewest pieces. The comet (priority 4,
  // five pieces) is tried before the cross bomb (priority 5, four pieces), so a line of four fits
  // only the cross bomb.
  session->combinations = {{5, "CrossBomb", false, false, false, 4, ""}, {4, "Comet", false, false, false, 5, ""}};
  // The list above is given out of order, and the lowest priority number has to come first.
  session->SortCombinations();
  eng::LogCapture log;

  Draw({"RRRRG", "GBBYB"});
  // A movement number above all the others marks this piece as the last one moved, and that
  // decides which cell gets the power-up.
  At(2, 1)->movementID = 100;
  session->MatchSolutions(session->FindSolutions());
  ASSERT_NE(At(2, 1), nullptr);
  EXPECT_EQ(At(2, 1)->chipType, "CrossBomb");
  EXPECT_EQ(session->scoreA, 4 * 2);

  // A line of five fits the comet first, which has no template: one line, then the cross bomb.
  Draw({"RRRRR", "GBBYB"});
  At(4, 1)->movementID = 100;
  session->MatchSolutions(session->FindSolutions());
  EXPECT_EQ(At(4, 1)->chipType, "CrossBomb");
  // The second line of five skips the comet again, but the log line must not be repeated, so the
  // count over the whole test stays 1.
  Draw({"RRRRR", "GBBYB"});
  session->MatchSolutions(session->FindSolutions());
  int skipped = 0;
  for (const auto& line : log.Lines()) skipped += line.text.find("has no template") != std::string::npos;
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(log.Contains(spdlog::level::info, "power-up \"Comet\" has no template"));

  // A match of special pieces only leaves nothing behind.
  Draw({"RRRRG", "GBBYB"});
  // Only the type changes; the ids stay red, so the four still match by colour.
  for (int x = 0; x < 4; ++x) At(x, 1)->chipType = "SugarChip";
  session->MatchSolutions(session->FindSolutions());
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(At(x, 1) == nullptr || At(x, 1)->chipType != "CrossBomb") << x;
}

// The score s is 2^(count - 3) / count, and the points are 10 s rounded, less 3, but at least 1.
// For 3 pieces 3.33 becomes 3, less 3 is 0, so 1 is paid. For 7 pieces 16 / 7 gives 22.86, rounded
// to 23, so 20 are paid.
TEST_F(Matching, ScorePointsPerPieceByMatchSize) {
  const std::vector<std::pair<int, int>> table{{3, 1}, {4, 2}, {5, 5}, {6, 10}, {7, 20}, {8, 37}};
  for (auto [count, points] : table) {
    const float s = std::ldexp(1.0f, count - 3) / static_cast<float>(count);
    EXPECT_EQ(SessionAssistant::ScorePoints(s), points) << count;
  }
  EXPECT_EQ(SessionAssistant::ScorePoints(0.3f), 1);
  EXPECT_EQ(SessionAssistant::ScorePoints(0.45f), 1);  // 4.5 goes to 4, less 3
}

TEST_F(Matching, AStoneClearedInAMatchPaysGoldFromMonsters) {
  Build(Plain(1, 1));
  Chip* stone = PlaceResting("Stone", 0, 0);
  ASSERT_NE(stone->GetComponent<StoneChip>(), nullptr);
  // 0.8 is the score of a match of five: 8 less 3 makes 5 points, and the stone brings 5 gold as
  // well.
  session->SetScore(0.8f, *stone);
  EXPECT_EQ(session->coinFromMonster, 5);
  EXPECT_EQ(session->scoreA, 5);
}

TEST_F(Matching, TheSearchRoutineWaitsForMovementAndResolvesOnce) {
  Draw({"RRRG", "GBBY"});  // the pieces' landing is the movement
  // Must be locked before the routine starts, so that the match already on the board waits for the
  // lock and not just for the pieces to rest.
  session->solutionLock = true;
  session->StartRoutine(session->FindingSolutionsRoutine(), "test.FindingSolutions");
  host.StepFrames(30);
  EXPECT_EQ(session->scoreA, 0);
  session->solutionLock = false;
  int frames = 0;
  // The limit of 60 frames ends the loop when the match is never resolved; the score check after
  // it then fails.
  while (session->scoreA == 0 && frames < 60) {
    host.StepFrame();
    ++frames;
  }
  EXPECT_EQ(session->scoreA, 3);
  EXPECT_GE(frames, 12);  // the movement must hold for 0.2 s
  host.StepFrames(60);
  EXPECT_EQ(session->scoreA, 3);
  EXPECT_EQ(session->matching, 0);
  // A movement that makes no match scores nothing.
  session->GetMovementID();
  host.StepFrames(30);
  EXPECT_EQ(session->scoreA, 3);
}

// Stands in for the real power-up on a chip: it answers every mix message and records the name and
// the partner, so a test can tell which of the two chips was asked to act.
class MixProbe : public eng::Component {
 public:
  std::vector<std::string> got;
  eng::Ref<Chip> partner;

 protected:
  void Awake() override {
    // Each handler keeps its own copy of the name, as the message itself carries only the partner.
    for (const std::string& f : PowerUpTables::kMixFunctions)
      RegisterMessageOf<eng::Ref<Chip>>(f, [this, f](eng::Ref<Chip> c) {
        got.push_back(f);
        partner = c;
      });
  }
};

TEST_F(Matching, MixesMatchEitherOrderAndTheFirstNamedKindActs) {
  Draw({"RG"});
  Chip* a = At(0, 0);
  Chip* b = At(1, 0);
  // Plain pieces are only renamed, so no bomb component reacts and the probes alone receive the
  // message.
  a->chipType = "SimpleBomb";
  b->chipType = "CrossBomb";
  session->mixes = {{Pair("CrossBomb", "SimpleBomb"), "CrossSimpleMix"}};
  ASSERT_NE(Mix::FindMix("SimpleBomb", "CrossBomb"), nullptr);
  EXPECT_TRUE(Mix::ContainsThisMix("CrossBomb", "SimpleBomb"));
  EXPECT_FALSE(Mix::ContainsThisMix("CrossBomb", "CrossBomb"));
  auto* probeA = a->gameObject().AddComponent<MixProbe>();
  auto* probeB = b->gameObject().AddComponent<MixProbe>();
  // The row names CrossBomb first, so b acts although it is passed second. It gets a as its
  // partner and keeps its cell, while a is cleared.
  session->MixChips(*a, *b);
  EXPECT_TRUE(probeA->got.empty());
  ASSERT_EQ(probeB->got, std::vector<std::string>{"CrossSimpleMix"});
  EXPECT_EQ(probeB->partner.get(), a);
  EXPECT_TRUE(a->destroying());
  EXPECT_EQ(At(1, 0), b);

  // The acting chip moves into the second chip's cell.
  Draw({"RG"});
  // The new drawing destroyed the old pieces, so both pointers have to be fetched again.
  a = At(0, 0);
  b = At(1, 0);
  a->chipType = "CrossBomb";
  b->chipType = "SimpleBomb";
  probeA = a->gameObject().AddComponent<MixProbe>();
  session->MixChips(*a, *b);
  ASSERT_EQ(probeA->got, std::vector<std::string>{"CrossSimpleMix"});
  EXPECT_EQ(At(1, 0), a);
  EXPECT_TRUE(b->destroying());
}

// Pins the shipped power-ups with their order. Combinations and mixes only have to be present, so
// their rows may change freely.
TEST_F(Matching, TheShippedPowerUpTablesLoad) {
  const PowerUpTables* t = GamePowerUpTables();
  ASSERT_NE(t, nullptr);
  std::vector<std::string> names;
  for (const PowerUps& p : t->powerups) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart", "Ladybird",
                                              "UltraColorBomb"}));
  EXPECT_FALSE(t->combinations.empty());
  EXPECT_FALSE(t->mixes.empty());
  // The session takes them sorted by priority.
  EXPECT_TRUE(std::is_sorted(session->combinations.begin(), session->combinations.end(),
                             [](const Combinations& a, const Combinations& b) { return a.priority < b.priority; }));
}

// Every case swaps one good table for a broken one and compares the whole message. Rows are
// counted from 1 here, so the second use of an ID is reported in row 2.
TEST(PowerUpTableErrors, NameTheTableRowAndColumn) {
  const std::string powerups = R"([{"name":"SimpleBomb","levelEditorID":1}])";
  const std::string combinations = R"([{"priority":0,"powerup":"SimpleBomb"}])";
  const std::string mixes = R"([{"first":"SimpleBomb","second":"SimpleBomb","function":"SimpleMix"}])";
  struct Case {
    const char* table;
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Board/powerups", R"([{"name":"SimpleBomb"}])",
       R"(data table "Board/powerups", row 1, column "levelEditorID": the column is missing)"},
      {"Board/powerups", R"([{"name":"A","levelEditorID":1},{"name":"B","levelEditorID":1}])",
       R"(data table "Board/powerups", row 2, column "levelEditorID": 1 is used twice)"},
      {"Board/powerups", R"([{"name":"A","levelEditorID":1,"color":"yes"}])",
       R"(data table "Board/powerups", row 1, column "color": "yes" is not true or false)"},
      {"Board/combinations", R"([{"priority":0,"powerup":"Nope"}])",
       R"(data table "Board/combinations", row 1, column "powerup": "Nope" is no power-up of Board/powerups)"},
      {"Board/mixes", R"([{"first":"A","second":"B","function":"Boom"}])",
       R"(data table "Board/mixes", row 1, column "function": "Boom" is not a mix operation)"},
      {"Board/mixes", "", R"(data table "Board/mixes": the table is missing)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::map<std::string, std::string> texts{
        {"Board/powerups", powerups}, {"Board/combinations", combinations}, {"Board/mixes", mixes}};
    // An empty text stands for a table that does not exist: its entry is removed, and the reader
    // below returns nullopt for it.
    if (c.text.empty())
      texts.erase(c.table);
    else
      texts[c.table] = c.text;
    PowerUpTables out;
    auto error = LoadPowerUpTables(
        [&](const std::string& path) -> std::optional<std::string> {
          auto it = texts.find(path);
          return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        out);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), c.message);
    // Nothing is handed out on failure, even when the power-up table was good and the fault lies
    // in the combinations or mixes.
    EXPECT_TRUE(out.powerups.empty());
  }
}

}  // namespace
}  // namespace game::test
