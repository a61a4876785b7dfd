#pragma once

namespace game {

// A board goal's counter: pieces placed and still on the board.
template <class Kind>
struct GoalCounter {
  static inline int total = 0;
  static inline int live = 0;
  static void Reset() { total = live = 0; }
};

// Blockers for the blocker goal, jellies for the jelly goal.
struct BlockCnt : GoalCounter<BlockCnt> {};
struct JellyCnt : GoalCounter<JellyCnt> {};

}  // namespace game
