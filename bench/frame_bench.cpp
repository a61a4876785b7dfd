#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"

#include <benchmark/benchmark.h>

namespace {

// Has no per-frame hook: the frame should not have to visit it.
class Idle : public eng::Component {};

class Ticker : public eng::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// Hangs `count` objects, each with a T, under a spine `depth` objects deep.
template <class T>
void Populate(eng::World& world, int count, int depth) {
  eng::Transform* parent = nullptr;
  for (int d = 0; d < depth - 1; ++d) parent = &world.CreateObject("spine", parent)->transform();
  for (int i = 0; i < count; ++i) world.CreateObject("leaf", parent)->AddComponent<T>();
}

template <class T>
void RunFrames(benchmark::State& state) {
  eng::HeadlessHost host;
  eng::Presentation::Of(host.world());  // the animate step is part of every real frame
  Populate<T>(host.world(), static_cast<int>(state.range(0)), 8);
  host.StepFrame();  // Start runs once, outside the timing
  for (auto _ : state) host.StepFrame();
}

// A frame of 5,000 idle components at depth 8.
void BM_FrameIdleComponents(benchmark::State& state) { RunFrames<Idle>(state); }
BENCHMARK(BM_FrameIdleComponents)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A frame of 2,000 components that update, at depth 8.
void BM_FrameUpdatingComponents(benchmark::State& state) { RunFrames<Ticker>(state); }
BENCHMARK(BM_FrameUpdatingComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
