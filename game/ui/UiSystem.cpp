/*
 * Keeps the counters that block input, and an epoch that ties each raised flag to the reset period
 * it was raised in.
 */
#include "game/ui/UiSystem.h"

#include "engine/core/StaticReset.h"
#include "engine/host/Presentation.h"

namespace game {

int UiSystem::uiAnimationA = 0;
int UiSystem::loading = 0;
uint64_t UiSystem::epoch_ = 0;

namespace {
// Each world starts with no popup animating and no director loading.
const eng::StaticReset kReset(&UiSystem::ResetCounters);
}  // namespace

void UiSystem::ResetCounters() {
  uiAnimationA = 0;
  loading = 0;
  ++epoch_;
}

void UiSystem::BindInputBlock(eng::World& world) {
  eng::Presentation::Of(world).ui().SetInputBlock(&UiSystem::IsInputBlock);
}

void CountedFlag::Set(bool on) {
  if (on == on_) return;
  on_ = on;
  if (on) {
    ++*counter_;
    // Raised in epoch 1 and cleared after a reset to 2, the flag leaves the new counter alone.
    epoch_ = UiSystem::epoch();
  } else if (epoch_ == UiSystem::epoch()) {
    --*counter_;
  }
}

}  // namespace game
