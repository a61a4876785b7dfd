#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LevelProfile;

// A width x height grid indexed [x, y], y counted upward from the bottom row.
template <class T>
class FieldGrid {
 public:
  FieldGrid() = default;
  FieldGrid(int w, int h) : w_(w), h_(h), v_(std::make_unique<T[]>(static_cast<size_t>(w * h))) {}
  FieldGrid(const FieldGrid& o) : FieldGrid(o.w_, o.h_) { std::copy(o.v_.get(), o.v_.get() + o.Size(), v_.get()); }
  FieldGrid& operator=(const FieldGrid& o) {
    if (this != &o) *this = FieldGrid(o);
    return *this;
  }
  FieldGrid(FieldGrid&&) noexcept = default;
  FieldGrid& operator=(FieldGrid&&) noexcept = default;

  T& operator()(int x, int y) { return v_[static_cast<size_t>(x + w_ * y)]; }
  const T& operator()(int x, int y) const { return v_[static_cast<size_t>(x + w_ * y)]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

 private:
  size_t Size() const { return static_cast<size_t>(w_ * h_); }
  int w_ = 0, h_ = 0;
  std::unique_ptr<T[]> v_;  // not a vector: a bool grid must hand out references
};

// The grid model of the board in play, made by the board builder for each play.
class Field {
 public:
  // Draws per cell before the first-chip roll gives up on a cornered cell.
  static constexpr int kMaxDraws = 64;

  Field(int w, int h);

  int width = 0;
  int height = 0;
  int chipCount = 6;
  int level = 0;  // the level number, for error messages

  FieldGrid<bool> slots;
  FieldGrid<int> teleport;
  FieldGrid<bool> generator;
  FieldGrid<bool> sugarDrop;
  FieldGrid<int> chips;
  FieldGrid<int> powerUps;
  FieldGrid<int> blocks;
  FieldGrid<int> jellies;
  FieldGrid<bool> wallsH;
  FieldGrid<bool> wallsV;

  // The grid entry, or false / 0 outside the board.
  bool GetSlot(int x, int y) const { return slots.Inside(x, y) && slots(x, y); }
  int GetChip(int x, int y) const { return chips.Inside(x, y) ? chips(x, y) : 0; }

  // Rolls a colour code 1..chipCount into the cell; with unmatching it differs from the four
  // neighbours. False when no free colour came up in kMaxDraws draws (the last draw is kept).
  bool NewRandomChip(int x, int y, bool unmatching, eng::Random& random);

  // Turns the layout codes in `chips` into the play's colours and draws the colour mask
  // (written to `colorMask` and to the session). An error naming the level and the cell
  // when the roll cornered itself.
  std::optional<std::string> FirstChipGeneration(eng::Random& random);
  // The same on the world's gameplay stream.
  std::optional<std::string> FirstChipGeneration();

  std::array<int, 6> colorMask{0, 1, 2, 3, 4, 5};

  // Fills the grids of a profile as the board builder does: board row y reads layout row
  // height - 1 - y (wallH: height - 2 - y).
  static Field FromProfile(const LevelProfile& p);
};

}  // namespace game
