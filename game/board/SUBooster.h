#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace game {

// A start-up booster on the board: on its first frame it takes its item and leaves the bag,
// then sets off its batches spread over the level's limit: the first once the board is
// quiet, batch k + 1 once the share of moves or time left falls below (total - k) / total.
class SUBooster : public eng::Component {
 public:
  int total = 4;
  int count = 0;  // batches still to come

  virtual const char* ItemId() const = 0;
  // Whether the pacing must still wait before the next batch, with `left` the share left.
  static bool MustWait(float left, int total, int count) { return count > 0 && left * float(total) >= float(count); }

 protected:
  void Start() override;
  virtual eng::Routine Batch() = 0;
  // Ends once the board has been quiet for 0.3 s.
  static eng::Routine WaitGate();

 private:
  eng::Routine BoosterRountine();
};

// Each batch: a line bomb, then a cross bomb, each planted on an idle plain chip and set off.
class SUBoosterBombs : public eng::ClonableComponent<SUBoosterBombs, SUBooster> {
 public:
  const char* ItemId() const override { return "bombs"; }

 protected:
  eng::Routine Batch() override;
};

// Each batch: a rainbow heart planted and set off.
class SUBoosterRainbow : public eng::ClonableComponent<SUBoosterRainbow, SUBooster> {
 public:
  const char* ItemId() const override { return "rainbow"; }

 protected:
  eng::Routine Batch() override;
};

// Each batch: a ladybird of a random colour from a random point of a circle round the board.
class SUBoosterLadybird : public eng::ClonableComponent<SUBoosterLadybird, SUBooster> {
 public:
  SUBoosterLadybird() { total = 10; }
  static constexpr float kRadius = 6;
  const char* ItemId() const override { return "ladybird"; }

 protected:
  eng::Routine Batch() override;
};

}  // namespace game
