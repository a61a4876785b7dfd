/*
 * Steps and draws one world's tweens, clip players, particles, sound and picture. EnabledChanged
 * keeps three component lists, AfterInput passes the world to the widget events, Animate advances
 * the tweens and then those lists, and Render draws the result if asked to. The renderer is made
 * on demand, and the mixer is headless until UseDeviceAudio swaps it.
 */
#include "engine/host/Presentation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

std::unique_ptr<FrameSystems> MakeFrameSystems(World& world) { return std::make_unique<Presentation>(world); }

Presentation::Presentation(World& world) : world_(world), audio_(std::make_unique<HeadlessMixer>()) {}

Presentation::~Presentation() { tweens_.KillAll(false); }

// The unchecked casts here and in Of hold because MakeFrameSystems makes nothing but a
// Presentation.
Presentation* Presentation::Find(const World& world) { return static_cast<Presentation*>(world.findSystems()); }

Presentation& Presentation::Of(World& world) { return static_cast<Presentation&>(world.systems()); }

// Calling this makes a renderer, so code that only wants to look asks hasRenderer() first.
RenderSystem& Presentation::render() {
  if (!render_)
    render_ = std::make_unique<RenderSystem>(Screen::width, Screen::height, world_.resources().root().string());
  return *render_;
}

void Presentation::UseDeviceAudio() {
  audio_->StopAll();
  // The old mixer is destroyed here; a pointer taken from recorder() earlier dangles afterwards.
  audio_ = std::make_unique<DeviceMixer>();
}

namespace {
template <class T>
void Track(ComponentList<T>& list, Component& c, bool on) {
  // The cast gives null for other types, so EnabledChanged can offer each component to all three
  // lists.
  if (T* t = ComponentCast<T>(&c)) {
    if (on)
      list.Add(t);
    else
      list.Remove(t);
  }
}
}  // namespace

void Presentation::EnabledChanged(Component& c, bool on) {
  Track(animators_, c, on);
  Track(animations_, c, on);
  Track(particles_, c, on);
}

void Presentation::AfterInput() { ui_.Process(world_); }

void Presentation::Animate() {
  const FrameTime& t = world_.time();
  tweens_.Update(t.deltaTime, t.unscaledDeltaTime);
  animators_.ForEach([&](Animator* a) {
    world_.Guarded(a, "Animator", [&] { a->EngineAdvance(t.deltaTime, t.unscaledDeltaTime); });
  });
  animations_.ForEach([&](Animation* a) {
    world_.Guarded(a, "Animation", [&] { a->EngineAdvance(t.deltaTime, t.unscaledDeltaTime); });
  });
  particles_.ForEach([&](ParticleSystem* p) { p->Simulate(t.deltaTime); });
  audio_->Update(t.unscaledTime);
}

void Presentation::Render() {
  if (renderEveryFrame) RenderNow();
}

void Presentation::RenderNow() { render().RenderFrame(world_); }

bool Presentation::SaveScreenshot(const std::string& path) {
  RenderNow();
  return render().SaveScreenshot(path);
}

}  // namespace eng
