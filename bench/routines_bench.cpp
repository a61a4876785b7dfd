/*
 * Times one frame of a headless world in which thousands of coroutines are suspended. Each Waiter
 * object carries ten endless routines, and the frame resumes those whose wait is over.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"

#include <benchmark/benchmark.h>

namespace {

class Waiter : public eng::Component {
 public:
  eng::Routine Frames() {
    while (true) co_await eng::NextFrame{};
  }
  eng::Routine Seconds(float s) {
    while (true) co_await eng::WaitSeconds{s};
  }
};

// Cost of one frame with 10,000 routines, half waiting on frames and half on seconds.
void BM_FrameWith10kRoutines(benchmark::State& state) {
  eng::HeadlessHost host;
  const int count = static_cast<int>(state.range(0));
  const int perObject = 10;
  for (int i = 0; i < count / perObject; ++i) {
    auto* w = host.world().CreateObject("waiter")->AddComponent<Waiter>();
    for (int j = 0; j < perObject; ++j) {
      // Even j waits on frames; odd j waits 0.05, 0.15, 0.25, 0.35 or 0.45 seconds, so the timed
      // waits do not all end in the same frame.
      if (j % 2 == 0)
        w->StartRoutine(w->Frames());
      else
        w->StartRoutine(w->Seconds(0.05f * static_cast<float>(j)));
    }
  }
  for (auto _ : state) host.StepFrame();
  state.counters["routines"] = static_cast<double>(host.world().routines().RunningCount());
}
BENCHMARK(BM_FrameWith10kRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
