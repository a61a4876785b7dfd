#pragma once

#include <array>

namespace game {

// Board directions; Top is +1 in y, Right +1 in x.
enum class Side : int {
  Null = 0,
  Top = 1,
  Bottom = 2,
  Right = 3,
  Left = 4,
  TopRight = 5,
  TopLeft = 6,
  BottomRight = 7,
  BottomLeft = 8,
};

const char* SideName(Side s);

// A value for each side, Null included; a plain array because the board asks it every frame.
template <class T>
struct SideMap {
  std::array<T, 9> values{};
  T& operator[](Side s) { return values[static_cast<size_t>(s)]; }
  const T& operator[](Side s) const { return values[static_cast<size_t>(s)]; }
};

// A cell position.
struct int2 {
  int x = 0;
  int y = 0;
  friend bool operator==(const int2&, const int2&) = default;
};

}  // namespace game
