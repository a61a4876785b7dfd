#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/Clock.h"

#include <cstdint>
#include <functional>

namespace game {

// Hearts come back ten at once, 30 minutes after the last one was spent. The
// due time lives in the player record (next_live_time, local wall-clock ticks)
// so it survives a restart; the refill is checked once a second.
class LiveSystemAssistant : public eng::Component {
 public:
  static constexpr std::int64_t kTicksPerSecond = eng::kTicksPerSecond;
  static constexpr std::int64_t refilling_time = 30 * 60 * kTicksPerSecond;
  static constexpr int lives_limit = 1;

  static eng::Ref<LiveSystemAssistant> ins;

  // Makes the object "LiveSystemAssistant" once, in the current world.
  static LiveSystemAssistant* Create();

  // The world's local wall-clock time in the save's unit (100 ns ticks since 0001-01-01).
  static std::int64_t NowTicks();

  // Spends one heart; the countdown starts when the count was at the limit or above.
  // Never refuses: the stage-entry check makes sure a heart is there. Does not save.
  static void BurnLiveA();

  // One pass of the refill check; true when hearts were added.
  bool CheckRefill();

  std::function<void()> onUpdated;

 protected:
  void Start() override;

 private:
  eng::Routine LiveSystemRoutine();
};

}  // namespace game
