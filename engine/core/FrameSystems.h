#pragma once

#include <memory>

namespace eng {

class AudioMixer;
class Component;
class RenderSystem;
class TweenManager;
class UiEvents;
class World;

// What a frame runs besides components and routines: widget events after input, the animate
// step (tweens, then clip players and particles, then sound) and drawing. Made with the world,
// so these steps keep one fixed order from the first frame on. Modules that feed them (tweens,
// clips, widgets, sound) reach them here rather than through the layer that builds them.
class FrameSystems {
 public:
  virtual ~FrameSystems() = default;

  // A component started or stopped being active and enabled.
  virtual void EnabledChanged(Component& component, bool on) = 0;

  virtual void AfterInput() = 0;
  virtual void Animate() = 0;
  virtual void Render() = 0;

  virtual TweenManager& tweens() = 0;
  virtual UiEvents& ui() = 0;
  virtual RenderSystem& render() = 0;
  virtual AudioMixer& audio() = 0;
};

// Builds a world's systems; supplied by the presentation layer.
std::unique_ptr<FrameSystems> MakeFrameSystems(World& world);

}  // namespace eng
