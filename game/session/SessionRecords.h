#pragma once

#include "engine/core/Object.h"
#include "game/app/Pair.h"

#include <string>
#include <vector>

namespace game {

class Chip;

// One shape that leaves a power-up behind; rows are tried by priority, lowest first.
struct Combinations {
  int priority = 0;
  std::string powerup;  // a PowerUps name
  bool horizontal = true;
  bool vertical = true;
  bool square = false;
  int minCount = 4;
  std::string tag;
};

// One power-up the board can make.
struct PowerUps {
  std::string name;
  std::string contentName;  // template key; the colour name follows when `color` is set
  bool color = true;
  int levelEditorID = 0;  // the code level layouts use
  std::string levelEditorName;
};

// Two special chip kinds that, swapped into each other, run one mix operation.
struct Mix {
  Pair pair;
  std::string function;

  bool Compare(const std::string& a, const std::string& b) const { return pair == Pair(a, b); }
  // The first row of the session's mixes for the two kinds (either order), or null.
  static const Mix* FindMix(const std::string& a, const std::string& b);
  static bool ContainsThisMix(const std::string& a, const std::string& b) { return FindMix(a, b) != nullptr; }
};

// One match found from one cell.
struct Solution {
  int count = 0;
  int potential = 0;
  int id = 0;
  std::vector<eng::Ref<Chip>> chips;  // the analysed chip first
  int x = 0;
  int y = 0;
  bool v = false;
  bool h = false;
  bool q = false;
};

// One swap the player could make, with the match it would give.
struct Move {
  int fromX = 0;
  int fromY = 0;
  int toX = 0;
  int toY = 0;
  Solution solution;
  int potencial = 0;
};

}  // namespace game
