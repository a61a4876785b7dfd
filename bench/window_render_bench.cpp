// Frame cost of a stand-in board in a real window: 81 cells, 100 chips, 6 heroes, 40 labels
// and 200 effect quads. Needs a display (run under Xvfb); without one it reports an error.
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/host/WindowHost.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Named(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

eng::SpriteRenderer* AddSprite(eng::World& w, const std::string& name, const char* sprite, eng::Vector3 at,
                               float size, int order) {
  auto* s = w.CreateObject(name)->AddComponent<eng::SpriteRenderer>();
  s->transform().SetPosition(at);
  s->atlas = "Sample";
  s->sprite = sprite;
  s->size = {size, size};
  s->sortingOrder = order;
  return s;
}

void BuildStandInBoard(eng::World& w) {
  using namespace eng;
  GameObject* camObj = w.CreateObject("Main Camera");
  camObj->transform().SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>()->orthographicSize = 6.4f;
  for (int i = 0; i < 81; ++i)
    AddSprite(w, Named("Slot_", i), "panel", {float(i % 9) * 0.7f - 2.8f, float(i / 9) * 0.7f - 5.5f, 0}, 0.68f, 0);
  const char* chips[] = {"gem", "star"};
  for (int i = 0; i < 100; ++i)
    AddSprite(w, Named("Chip_", i), chips[i % 2], {float(i % 9) * 0.7f - 2.8f, float(i / 9) * 0.7f - 5.5f, 0},
              0.6f, 1);
  for (int i = 0; i < 6; ++i) AddSprite(w, Named("Hero_", i), "button", {float(i) * 1.1f - 2.75f, 2.5f, 0}, 1, 2);
  // Effects spin, so they are drawn as free triangles rather than plain copies.
  for (int i = 0; i < 200; ++i) {
    SpriteRenderer* s = AddSprite(w, Named("Fx_", i), "star",
                                  {float(i % 20) * 0.3f - 3, float(i / 20) * 0.4f + 0.5f, 0}, 0.25f, 3);
    s->transform().SetRotation(Quaternion::Euler(0, 0, float(i * 17 % 360)));
    s->color = {1, 1, 1, 0.6f};
  }
  UIRoot* root = UIRoot::Create(w);
  for (int i = 0; i < 40; ++i) {
    GameObject* o = w.CreateObject(Named("L", i), &root->transform());
    o->SetLayer(UIRoot::kUiLayer);
    o->transform().SetLocalPosition({float(i % 4) * 170 - 300, float(i / 4) * 30 + 300, 0});
    auto* l = o->AddComponent<UILabel>();
    l->text = i % 2 ? Named("Gold ", i * 10) : "Level 12";
    l->fontSize = 22;
    l->SetDimensions(160, 28);
    l->depth = i;
  }
}

// One whole window frame: events, the world's frame, drawing and presenting; with and
// without waiting for the display's refresh.
void BM_WindowBoardFrame(benchmark::State& state) {
  eng::World world;
  eng::WindowOptions opt;
  opt.deviceAudio = false;
  opt.vsync = state.range(0) != 0;
  eng::WindowHost host(world, opt);
  if (!host.Ok()) {
    state.SkipWithError(("no window (run under Xvfb): " + host.error()).c_str());
    return;
  }
  world.app().targetFrameRate = -1;  // measure the work, not the pacing
  BuildStandInBoard(world);
  host.RunFrame();  // sprites and fonts load outside the timing
  host.RunFrame();
  for (auto _ : state) host.RunFrame();
  state.counters["draw_calls"] = host.device()->LastDrawCalls();
  state.SetLabel(host.device()->Name());
}
BENCHMARK(BM_WindowBoardFrame)->ArgName("vsync")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same board drawn offscreen, as headless runs and screenshots draw it.
void BM_OffscreenBoardFrame(benchmark::State& state) {
  eng::HeadlessHost host;
  BuildStandInBoard(host.world());
  eng::Presentation& p = eng::Presentation::Of(host.world());
  host.StepFrame();
  p.RenderNow();
  for (auto _ : state) {
    host.StepFrame();
    p.RenderNow();
  }
}
BENCHMARK(BM_OffscreenBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
