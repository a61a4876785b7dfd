#pragma once

#include "game/app/Result.h"

#include <string>

namespace game {

// The text a message box shows for an outcome.
class ResultToMsg {
 public:
  // The code's own text where it has one, else the generic text followed by "(" + name + ")".
  static std::string GetMsg(Result result);
};

}  // namespace game
