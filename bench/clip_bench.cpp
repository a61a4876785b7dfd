// Clip sampling for 500 animated objects in one frame.
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Gives the clips' event somewhere to land. The name registered in Awake must match the one
// MakeIdle puts on its event.
class StepReceiver : public eng::Component {
 public:
  int steps = 0;

 protected:
  void Awake() override {
    RegisterMessage("OnStep", [this] { ++steps; });
  }
};

// Builds a looping clip whose curves start and end on the same value, so the motion does not jump
// when it wraps. The "Body" path matches the child that the benchmark creates under each unit.
eng::ClipHandle MakeIdle() {
  using namespace eng;
  auto c = std::make_shared<AnimationClip>();
  c->name = "01";
  c->length = 1;
  c->wrapMode = WrapMode::Loop;
  c->Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {0.5f, 0.2f}, {1, 0}}));
  c->Curve("Body", ClipProperty::RotationZ, AnimationCurve::Linear({{0, -5}, {0.5f, 5}, {1, -5}}));
  c->Curve("Body", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.5f, 1.05f}, {1, 1}}));
  c->Curve("Body", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {0.5f, 0.95f}, {1, 1}}));
  c->Event(0.5f, "OnStep");
  return c;
}

void BM_SampleClips500(benchmark::State& state) {
  eng::HeadlessHost host;
  eng::World& w = host.world();
  auto idle = MakeIdle();
  // Built separately, so a blend works on two clip objects although their curves are equal.
  auto walk = MakeIdle();
  for (int i = 0; i < 500; ++i) {
    eng::GameObject* o = w.CreateObject("Unit" + std::to_string(i));
    w.CreateObject("Body", &o->transform());
    o->AddComponent<StepReceiver>();
    auto* a = o->AddComponent<eng::Animation>();
    a->AddClip(idle, "01");
    a->AddClip(walk, "02");
    a->Play("01");
    // Taken by odd i: units 1, 3 and so on up to 499, 250 in all.
    if (i % 2) a->CrossFade("02", 10);  // half of them blend two clips
  }
  // One iteration is one frame of the whole world, not one clip sample.
  for (auto _ : state) host.StepFrame();
}
BENCHMARK(BM_SampleClips500)->Unit(benchmark::kMillisecond);

}  // namespace
