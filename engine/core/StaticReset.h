#pragma once

namespace eng {

// Statics kept outside any object (busy counters, flags, the live record, the language) are
// the running world's. Each registers how to put itself back, at namespace scope next to its
// definition:
//   const eng::StaticReset kReset([] { UiSystem::ResetCounters(); });
// The resets run when a world is made while no other lives and when the last one is torn
// down, so no run (or test) inherits another's leftovers.
class StaticReset {
 public:
  using Fn = void (*)();
  explicit StaticReset(Fn reset);
  StaticReset(const StaticReset&) = delete;
  StaticReset& operator=(const StaticReset&) = delete;

  // Runs every registered reset, in registration order.
  static void RunAll();
};

}  // namespace eng
