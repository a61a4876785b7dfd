#pragma once

#include <string>

namespace game {

// Board helpers. For now only the loading text the curtain shows while a level is made.
class Utils {
 public:
  static std::string waitingStatus;
};

}  // namespace game
