// Frame cost of drawing a busy screen headlessly: 2,000 sprites and 200 labels.
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Built by appending: GCC 12 at -O3 warns wrongly on "literal" + std::string.
std::string Named(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

// Builds a fixed scene whose positions, orders and texts all derive from the loop index.
void BuildBusyScreen(eng::World& w) {
  using namespace eng;
  GameObject* camObj = w.CreateObject("Main Camera");
  camObj->transform().SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>()->orthographicSize = 6.4f;
  const char* sprites[] = {"star", "gem", "bar", "button"};
  for (int i = 0; i < 2000; ++i) {
    GameObject* o = w.CreateObject(Named("S", i));
    // Lays 50 columns by 40 rows, x from -3.5 to 3.36 and y from -6 to 5.7. The column step of
    // 0.14 is less than the sprite width of 0.3, so neighbours in a row overlap.
    o->transform().SetPosition({float(i % 50) * 0.14f - 3.5f, float(i / 50) * 0.3f - 6, 0});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->atlas = "Sample";
    s->sprite = sprites[i % 4];
    s->size = {0.3f, 0.3f};
    // 4 and 7 share no factor, so each sprite name meets every sorting order within 28 objects.
    s->sortingOrder = i % 7;
  }
  UIRoot* root = UIRoot::Create(w);
  for (int i = 0; i < 200; ++i) {
    GameObject* o = w.CreateObject(Named("L", i), &root->transform());
    o->SetLayer(UIRoot::kUiLayer);
    o->transform().SetLocalPosition({float(i % 4) * 170 - 300, float(i / 4) * 24 - 600, 0});
    auto* l = o->AddComponent<UILabel>();
    // A third of the labels differ from one another, such as Gold 30 for label 3; the rest repeat
    // two fixed texts, one of them Korean.
    l->text = i % 3 == 0 ? Named("Gold ", i * 10) : (i % 3 == 1 ? "Level 12" : "공격력 +3");
    l->fontSize = 18;
    l->SetDimensions(160, 22);
    l->depth = i;
  }
}

void BM_RenderBusyFrame(benchmark::State& state) {
  eng::HeadlessHost host;
  BuildBusyScreen(host.world());
  eng::Presentation& p = eng::Presentation::Of(host.world());
  host.StepFrame();
  p.RenderNow();  // fonts and sprites load outside the timing
  for (auto _ : state) {
    host.StepFrame();
    p.RenderNow();
  }
  // Read after the loop, so it gives the draw calls of the last frame.
  state.counters["drawCalls"] = p.render().renderer().LastDrawCalls();
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
