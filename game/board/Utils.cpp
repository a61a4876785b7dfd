/*
 * Does the arithmetic of board directions and formats timer text. RotateSide moves along the
 * clockwise ring of allSides, while the offsets turn a side into a step with Right as +1 in x and
 * Top as +1 in y. Both must keep the same picture of the board, as gravity and spawning combine
 * them.
 */
#include "game/board/Utils.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string Utils::waitingStatus;

// The names are indexed by enum value, so their order must match Side; values outside 0 to 8 give
// "Null".
const char* SideName(Side s) {
  static const char* names[] = {"Null",     "Top",     "Bottom",      "Right",     "Left",
                                "TopRight", "TopLeft", "BottomRight", "BottomLeft"};
  int i = static_cast<int>(s);
  return i >= 0 && i <= 8 ? names[i] : "Null";
}

Side Utils::RotateSide(Side side, int steps) {
  // Where each side stands clockwise from Top; Null stands before Top, as a search finding
  // nothing would put it. Gravity asks this for every cell every frame.
  static constexpr auto kPlace = [] {
    // Inverts allSides at compile time; a side missing from the ring, such as Null, keeps -1.
    std::array<int, 9> place{};
    place.fill(-1);
    for (int k = 0; k < 8; ++k) place[static_cast<size_t>(allSides[static_cast<size_t>(k)])] = k;
    return place;
  }();
  const auto index = static_cast<size_t>(side);
  int i = index < kPlace.size() ? kPlace[index] : -1;
  // repeat(t, 8) keeps the result in [0, 8) for negative turns too.
  int t = ((i + steps) % 8 + 8) % 8;
  // Top turned by -1 gives place 7, TopLeft. Null turned by 1 gives place 0, Top, and by 0 gives
  // TopLeft, so Null is never returned.
  return allSides[static_cast<size_t>(t)];
}

Side Utils::MirrorSide(Side s) {
  switch (s) {
    case Side::Top: return Side::Bottom;
    case Side::Bottom: return Side::Top;
    case Side::Right: return Side::Left;
    case Side::Left: return Side::Right;
    case Side::TopRight: return Side::BottomLeft;
    case Side::BottomLeft: return Side::TopRight;
    case Side::TopLeft: return Side::BottomRight;
    case Side::BottomRight: return Side::TopLeft;
    default: return Side::Null;
  }
}

int Utils::SideOffsetX(Side s) {
  switch (s) {
    case Side::Right:
    case Side::TopRight:
    case Side::BottomRight: return 1;
    case Side::Left:
    case Side::TopLeft:
    case Side::BottomLeft: return -1;
    default: return 0;
  }
}

int Utils::SideOffsetY(Side s) {
  switch (s) {
    case Side::Top:
    case Side::TopRight:
    case Side::TopLeft: return 1;
    case Side::Bottom:
    case Side::BottomRight:
    case Side::BottomLeft: return -1;
    default: return 0;
  }
}

// TopRight gives Right; Top has no horizontal part and gives Null.
Side Utils::SideHorizontal(Side s) {
  int x = SideOffsetX(s);
  return x > 0 ? Side::Right : x < 0 ? Side::Left : Side::Null;
}

Side Utils::SideVertical(Side s) {
  int y = SideOffsetY(s);
  return y > 0 ? Side::Top : y < 0 ? Side::Bottom : Side::Null;
}

eng::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
  return eng::WaitHeldFor(std::move(condition), delay);
}

// 125.5 becomes 126 and prints 2:06, and 59.2 prints 1:00. Rounding up keeps 0:00 from showing
// while time is left.
std::string Utils::ToTimerFormat(float t) {
  int s = static_cast<int>(std::ceil(t));
  int minutes = static_cast<int>(std::floor(s / 60.0));
  int seconds = s - minutes * 60;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
  return buf;
}

}  // namespace game
