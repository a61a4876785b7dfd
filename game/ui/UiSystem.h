#pragma once

#include <cstdint>

namespace eng {
class World;
}

namespace game {

// The two counters that block input while above zero: popups and components that animate,
// and directors that load. Both are reset at start-up.
class UiSystem {
 public:
  static int uiAnimationA;
  // Directors loading now; the rules service shows it as GameSystem::loading.
  static int loading;

  // Any popup animating.
  static bool IsUiBlock() { return uiAnimationA > 0; }
  // Any popup animating or any director loading: touches, clicks, scrolls and the back key
  // are all dropped.
  static bool IsInputBlock() { return uiAnimationA > 0 || loading > 0; }

  // Both counters back to 0. Flags raised before the reset no longer count, so lowering
  // them later cannot drive a counter below zero.
  static void ResetCounters();
  // Makes the world's widget dispatcher drop every event while input is blocked, and lets
  // the rules service see the animating count.
  static void BindInputBlock(eng::World& world);
  static uint64_t epoch() { return epoch_; }

 private:
  static uint64_t epoch_;
};

// A flag counted into one of the counters: only a change counts, so setting it twice or
// clearing it twice moves the counter once. Its owner clears it when hidden or destroyed;
// the destructor gives the count back as a last resort.
class CountedFlag {
 public:
  explicit CountedFlag(int& counter) : counter_(&counter) {}
  ~CountedFlag() { Set(false); }
  CountedFlag(const CountedFlag& o) : counter_(o.counter_) {}
  CountedFlag& operator=(const CountedFlag&) = delete;

  bool get() const { return on_; }
  void Set(bool on);

 private:
  int* counter_;
  bool on_ = false;
  uint64_t epoch_ = 0;
};

}  // namespace game
