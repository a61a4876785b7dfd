#pragma once

#include <array>
#include <memory>

namespace game {

// The level's sub-mission kind.
enum class FieldTarget : int { None = 0, Jelly = 1, Block = 2, Color = 3, SugarDrop = 4 };
// The level's limit kind.
enum class Limitation : int { Moves = 0, Time = 1 };

// One level: board size and colours, goal and limit, star scores, colour goals and the
// eleven per-cell layout arrays (entry x + 12 * y, y counted from the top layout row).
struct LevelProfile {
  static constexpr int maxSize = 12;
  static constexpr int kCells = maxSize * maxSize;
  // The level being played: the registered profile itself, never a copy.
  static std::shared_ptr<LevelProfile> main;

  LevelProfile();

  int level = 0;
  int width = 9;
  int height = 9;
  int chipCount = 6;
  int targetSugarDropsCount = 0;
  int firstStarScore = 100;
  int secondStarScore = 200;
  int thirdStarScore = 300;
  float buttonPortion = 0;
  FieldTarget target = FieldTarget::None;
  Limitation limitation = Limitation::Moves;
  int moveCount = 30;
  int duration = 100;
  std::array<int, 6> countOfEachTargetCount{};

  std::array<bool, kCells> slot{};
  std::array<int, kCells> gravity{};
  std::array<bool, kCells> generator{};
  std::array<int, kCells> teleport{};
  std::array<bool, kCells> sugarDrop{};
  std::array<int, kCells> chip{};
  std::array<int, kCells> jelly{};
  std::array<int, kCells> block{};
  std::array<int, kCells> powerup{};
  std::array<bool, kCells> wallV{};
  std::array<bool, kCells> wallH{};

  // Per-cell accessors; an index outside the 12 x 12 array is a caller error (asserted).
  bool GetSlot(int x, int y) const { return slot[Index(x, y)]; }
  void SetSlot(int x, int y, bool v) { slot[Index(x, y)] = v; }
  int GetGravity(int x, int y) const { return gravity[Index(x, y)]; }
  void SetGravity(int x, int y, int v) { gravity[Index(x, y)] = v; }
  bool GetGenerator(int x, int y) const { return generator[Index(x, y)]; }
  void SetGenerator(int x, int y, bool v) { generator[Index(x, y)] = v; }
  int GetTeleport(int x, int y) const { return teleport[Index(x, y)]; }
  void SetTeleport(int x, int y, int v) { teleport[Index(x, y)] = v; }
  bool GetSugarDrop(int x, int y) const { return sugarDrop[Index(x, y)]; }
  void SetSugarDrop(int x, int y, bool v) { sugarDrop[Index(x, y)] = v; }
  int GetChip(int x, int y) const { return chip[Index(x, y)]; }
  void SetChip(int x, int y, int v) { chip[Index(x, y)] = v; }
  int GetJelly(int x, int y) const { return jelly[Index(x, y)]; }
  void SetJelly(int x, int y, int v) { jelly[Index(x, y)] = v; }
  int GetBlock(int x, int y) const { return block[Index(x, y)]; }
  void SetBlock(int x, int y, int v) { block[Index(x, y)] = v; }
  int GetPowerup(int x, int y) const { return powerup[Index(x, y)]; }
  void SetPowerup(int x, int y, int v) { powerup[Index(x, y)] = v; }
  bool GetWallV(int x, int y) const { return wallV[Index(x, y)]; }
  void SetWallV(int x, int y, bool v) { wallV[Index(x, y)] = v; }
  bool GetWallH(int x, int y) const { return wallH[Index(x, y)]; }
  void SetWallH(int x, int y, bool v) { wallH[Index(x, y)] = v; }

  static int Index(int x, int y);
};

}  // namespace game
