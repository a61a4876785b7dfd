#pragma once

#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

// A still board (nothing falls, nothing refills), every cell filled with plain chips, on
// which power-ups are set off; a cleared cell stays empty.
class PowerUpFixture : public BoardFixture {
 protected:
  // Cells of a w x h board but the holes, each with a plain green, blue or yellow chip.
  void Fill(int w, int h, const std::vector<int2>& holes = {}) {
    Field f = Plain(w, h);
    for (int2 c : holes) f.slots(c.x, c.y) = false;
    Build(std::move(f));
    HoldStill();
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (Slot::GetSlot(x, y)) Place("SimpleChip" + Chip::chipTypes[size_t((x + 2 * y) % 3 + 1)], x, y, Here(x, y));
    host.StepFrame();
  }
  eng::Vector3 Here(int x, int y) const { return CellPosition(x, y, width, height); }

  // A power-up piece in place of the plain chip of (x, y); born in an earlier event unless
  // `bornNow`.
  Chip* Put(const std::string& key, int x, int y, bool bornNow = false) {
    if (Chip* old = At(x, y)) host.world().Destroy(&old->gameObject());
    Chip* c = Place(key, x, y, Here(x, y));
    if (!bornNow) session->EventCounter();
    return c;
  }
  Chip* At(int x, int y) const {
    Slot* s = Slot::GetSlot(x, y);
    return s ? s->GetChip() : nullptr;
  }

  // Runs frames until every power-up and piece has finished (bounded), noting whether the
  // matching counter was ever raised.
  void Settle() {
    raised = raised || session->matching > 0;
    for (int i = 0; i < 300; ++i) {
      host.StepFrame();
      raised = raised || session->matching > 0;
      if (i > 60 && session->matching == 0 && Quiet()) break;
    }
    EXPECT_EQ(session->matching, 0);
  }
  bool Quiet() const {
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        if (Chip* c = At(x, y); c && c->destroying()) return false;
    return true;
  }

  // The board as rows from the top: '#' an emptied cell, '.' a cell still holding a piece,
  // ' ' a hole.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < width; ++x) row += !Slot::GetSlot(x, y) ? ' ' : At(x, y) ? '.' : '#';
      rows.push_back(row);
    }
    return rows;
  }

  bool raised = false;
};

}  // namespace game::test
