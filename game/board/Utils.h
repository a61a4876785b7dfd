#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/board/Side.h"

#include <array>
#include <functional>
#include <string>

namespace game {

// Board directions and small helpers shared by the board and the session.
class Utils {
 public:
  // Clockwise from Top.
  static constexpr std::array<Side, 8> allSides{Side::Top,    Side::TopRight,   Side::Right, Side::BottomRight,
                                                Side::Bottom, Side::BottomLeft, Side::Left,  Side::TopLeft};
  // Every four-neighbour loop of the board walks the sides in this order.
  static constexpr std::array<Side, 4> straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
  static constexpr std::array<Side, 4> slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight,
                                                    Side::BottomLeft};
  // The loading text the curtain shows while a level is made.
  static std::string waitingStatus;

  // Turns by 45-degree steps, clockwise for positive steps. Null turns as if it stood
  // just before Top.
  static Side RotateSide(Side side, int steps);
  static Side MirrorSide(Side s);
  static int SideOffsetX(Side s);
  static int SideOffsetY(Side s);
  static Side SideHorizontal(Side s);
  static Side SideVertical(Side s);

  // Ends once the condition has held without a break for longer than delay (scaled time).
  static eng::Routine WaitFor(std::function<bool()> condition, float delay);
  // Seconds rounded up, as m:ss.
  static std::string ToTimerFormat(float seconds);
  static eng::Vector2 Vector3to2(eng::Vector3 v) { return {v.x, v.y}; }
};

}  // namespace game
