#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// A board without generators, so that what falls is known: rows from the top.
class Cascade : public BoardFixture {
 protected:
  void Draw(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows.front().size());
    Build(Plain(w, h));
    static const std::string kColours = "RGBYPO";
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) {
        const int y = h - 1 - r;
        const size_t colour = kColours.find(rows[static_cast<size_t>(r)][static_cast<size_t>(x)]);
        Place("SimpleChip" + Chip::chipTypes[colour], x, y, CellPosition(x, y, w, h));
      }
    host.StepFrame();
  }

  std::vector<std::string> Rows() const {
    static const std::string kColours = "RGBYPO";
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        const Chip* c = Slot::GetSlot(x, y)->GetChip();
        row += c ? kColours[static_cast<size_t>(c->id)] : '.';
      }
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(Cascade, ASwapResolvesThreeWavesOfFallingMatches) {
  Draw({"OYOYG", "YBBRR", "BGRPO", "RRGGY"});
  session->StartRoutine(session->FindingSolutionsRoutine(), "test.FindingSolutions");
  host.StepFrames(60);
  ASSERT_EQ(session->scoreA, 0);  // no match stands before the swap
  // The swap of (2, 0) and (2, 1) lines up three reds along the bottom.
  Chip* low = Slot::GetSlot(2, 0)->GetChip();
  Chip* high = Slot::GetSlot(2, 1)->GetChip();
  Slot::GetSlot(2, 0)->SetChip(*high);
  Slot::GetSlot(2, 1)->SetChip(*low);
  const int events = session->eventCount;
  std::vector<int> scores;
  // Ten seconds: far more than three waves take, so a fourth would show.
  for (int frame = 0; frame < 600; ++frame) {
    host.StepFrame();
    if (scores.empty() ? session->scoreA > 0 : session->scoreA != scores.back()) scores.push_back(session->scoreA);
  }
  // Reds, then the greens that fall into the bottom row, then the blues above them.
  EXPECT_EQ(scores, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(session->eventCount, events + 3);
  EXPECT_EQ(session->gravity, 0);
  EXPECT_EQ(session->matching, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"....G", "...YR", "O..RO", "YYOPY"}));
}

}  // namespace
}  // namespace game::test
