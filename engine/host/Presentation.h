#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEvents.h"

#include <memory>
#include <string>

namespace eng {

class World;

// What a player sees and hears, for one world: the tweens, the clip players' stepping, the
// widget event dispatcher, the renderer and the mixer. Made on first use and kept on a
// hidden object that survives scene loads, so it lives exactly as long as its world.
class Presentation {
 public:
  explicit Presentation(World& world);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The world's presentation, made when it has none yet.
  static Presentation& Of(World& world);
  // The world's presentation or null, never making one (for teardown paths).
  static Presentation* Find(const World& world);

  TweenManager& tweens() { return tweens_; }
  UiEvents& ui() { return ui_; }
  // The renderer, made on first use (fonts and sprites load through it).
  RenderSystem& render();
  bool hasRenderer() const { return render_ != nullptr; }
  AudioMixer& audio() { return *audio_; }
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

 private:
  void Animate();

  World& world_;
  TweenManager tweens_;
  UiEvents ui_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<AudioMixer> audio_;
  int hooks_[3] = {0, 0, 0};
};

}  // namespace eng
