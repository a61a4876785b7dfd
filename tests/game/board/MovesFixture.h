#pragma once

#include "engine/render/Camera.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/ControlAssistant.h"
#include "game/session/LevelProfile.h"
#include "tests/game/board/BoardFixture.h"

#include <string>
#include <vector>

namespace game::test {

// A board drawn as text (top row first): R G B Y P O are the six colours, '.' an empty cell,
// '#' no cell. With the swap and input components, a camera looking at the board and a
// profile of the board's size.
class MovesFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    eng::World& w = host.world();
    anim = w.CreateObject("AnimationAssistant")->AddComponent<AnimationAssistant>();
    anim->swapLock = false;
    anim->iteraction = true;
    session->turnOfHero = 20;
    session->SetMovesCount(30);
    session->timeLeft = 100;
    profile = std::make_shared<LevelProfile>();
    LevelProfile::main = profile;
  }
  void TearDown() override {
    LevelProfile::main.reset();
    ControlAssistant::swap = nullptr;
    BoardFixture::TearDown();
  }

  static int ColourOf(char c) {
    static const std::string letters = "RGBYPO";
    auto i = letters.find(c);
    return i == std::string::npos ? -1 : static_cast<int>(i);
  }

  // Builds the cells and places resting chips; walls are set on the field before.
  void BuildRows(const std::vector<std::string>& rows, Field* withWalls = nullptr) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    Field f = withWalls ? std::move(*withWalls) : Field(w, h);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) f.slots(x, y) = rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] != '#';
    profile->width = w;
    profile->height = h;
    Build(std::move(f));
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        int id = ColourOf(rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)]);
        if (id >= 0) Place("SimpleChip" + Chip::chipTypes[static_cast<size_t>(id)], x, y, CellPosition(x, y, w, h));
      }
    host.StepFrames(2);
  }

  Chip* At(int x, int y) { return Slot::GetSlot(x, y)->GetChip(); }

  // The board as text again, to compare a whole board at once.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (int y = height - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        Slot* s = Slot::GetSlot(x, y);
        Chip* c = s ? s->GetChip() : nullptr;
        row += !s ? '#' : !c ? '.' : c->id >= 0 && c->id < 6 ? "RGBYPO"[c->id] : '?';
      }
      out.push_back(row);
    }
    return out;
  }

  eng::Ref<AnimationAssistant> anim;
  std::shared_ptr<LevelProfile> profile;
};

}  // namespace game::test
