#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentList.h"
#include "engine/core/FrameSystems.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEvents.h"

#include <memory>
#include <string>

namespace eng {

class Animation;
class Animator;
class ParticleSystem;
class World;

// What a player sees and hears, for one world: the tweens, the clip players' stepping, the
// widget event dispatcher, the renderer and the mixer. The world makes it when it is made
// and drops it last, so its frame steps run in one fixed order from the first frame.
class Presentation : public FrameSystems {
 public:
  explicit Presentation(World& world);
  ~Presentation() override;
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The world's presentation.
  static Presentation& Of(World& world);
  // The world's presentation, or null while the world is being torn down.
  static Presentation* Find(const World& world);

  TweenManager& tweens() override { return tweens_; }
  UiEvents& ui() override { return ui_; }
  // The renderer, made on first use (fonts and sprites load through it).
  RenderSystem& render() override;
  bool hasRenderer() const { return render_ != nullptr; }
  AudioMixer& audio() override { return *audio_; }
  // The headless mixer's record, or null when a device mixer plays.
  HeadlessMixer* recorder() { return dynamic_cast<HeadlessMixer*>(audio_.get()); }
  // Plays through the sound device from now on (silent when there is none).
  void UseDeviceAudio();

  // Draw every frame (the window host); headless runs draw only when asked.
  bool renderEveryFrame = false;
  // Draws the world now onto the offscreen surface.
  void RenderNow();
  // Draws the world and writes the frame as a PNG; false when it could not.
  bool SaveScreenshot(const std::string& path);

  void EnabledChanged(Component& component, bool on) override;
  void AfterInput() override;
  void Animate() override;
  void Render() override;

 private:
  World& world_;
  TweenManager tweens_;
  UiEvents ui_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<AudioMixer> audio_;
  // What the animate step advances: only the active and enabled ones.
  ComponentList<Animator> animators_;
  ComponentList<Animation> animations_;
  ComponentList<ParticleSystem> particles_;
};

}  // namespace eng
