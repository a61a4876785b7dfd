#pragma once

#include <cstdint>

namespace game {

// Which side a battle unit fights on.
enum class UnitType : int32_t { Null = 0, Player = 1, Enemy = 2 };

// The two kinds of sandglass offer.
enum class Kind : int32_t { Null = 0, Time = 1, Turn = 2 };

}  // namespace game
