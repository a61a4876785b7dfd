#include "engine/host/Presentation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <map>

namespace eng {
namespace {

// One presentation per live world; the owning component keeps the entry in step with it.
std::map<const World*, Presentation*>& Registry() {
  static std::map<const World*, Presentation*> r;
  return r;
}

// Owns a world's presentation on a hidden object kept across scene loads.
class PresentationHolder : public Component {
 public:
  std::unique_ptr<Presentation> presentation;
  std::string TypeName() const override { return "PresentationHolder"; }
};

}  // namespace

Presentation::Presentation(World& world) : world_(world), audio_(std::make_unique<HeadlessMixer>()) {
  Registry()[&world] = this;
  hooks_[0] = world.AddHook(FramePhase::Input, [this](World& w) { ui_.Process(w); });
  hooks_[1] = world.AddHook(FramePhase::Animate, [this](World&) { Animate(); });
  hooks_[2] = world.AddHook(FramePhase::Render, [this](World&) {
    if (renderEveryFrame) RenderNow();
  });
}

Presentation::~Presentation() {
  for (int id : hooks_) world_.RemoveHook(id);
  auto& r = Registry();
  if (auto it = r.find(&world_); it != r.end() && it->second == this) r.erase(it);
  tweens_.KillAll(false);
}

Presentation* Presentation::Find(const World& world) {
  auto& r = Registry();
  auto it = r.find(&world);
  return it == r.end() ? nullptr : it->second;
}

Presentation& Presentation::Of(World& world) {
  if (Presentation* p = Find(world)) return *p;
  GameObject* holder = world.CreateObject("[Presentation]");
  world.DontDestroyOnLoad(holder);
  auto* h = holder->AddComponent<PresentationHolder>();
  h->presentation = std::make_unique<Presentation>(world);
  return *h->presentation;
}

RenderSystem& Presentation::render() {
  if (!render_)
    render_ = std::make_unique<RenderSystem>(Screen::width, Screen::height, world_.resources().root().string());
  return *render_;
}

void Presentation::UseDeviceAudio() {
  audio_->StopAll();
  audio_ = std::make_unique<DeviceMixer>();
}

void Presentation::Animate() {
  const FrameTime& t = world_.time();
  tweens_.Update(t.deltaTime, t.unscaledDeltaTime);
  for (Animator* a : world_.FindObjectsOfType<Animator>())
    if (a->enabled()) world_.Guarded(a, "Animator", [&] { a->EngineAdvance(t.deltaTime, t.unscaledDeltaTime); });
  for (Animation* a : world_.FindObjectsOfType<Animation>())
    if (a->enabled()) world_.Guarded(a, "Animation", [&] { a->EngineAdvance(t.deltaTime, t.unscaledDeltaTime); });
  for (ParticleSystem* p : world_.FindObjectsOfType<ParticleSystem>())
    if (p->enabled()) p->Simulate(t.deltaTime);
  audio_->Update(t.unscaledTime);
}

void Presentation::RenderNow() { render().RenderFrame(world_); }

bool Presentation::SaveScreenshot(const std::string& path) {
  RenderNow();
  return render().SaveScreenshot(path);
}

}  // namespace eng
