#pragma once

#include "engine/render/ParticleSim.h"
#include "engine/render/Renderer.h"

#include <string>

namespace eng {

// CPU particles on an object. The engine moves them in scaled time after late update.
// With no sprite each particle is a soft round dot.
class ParticleSystem : public ClonableComponent<ParticleSystem, Renderer> {
 public:
  ParticleSettings main;
  bool playOnAwake = true;
  std::string atlas, sprite;

  void Play();
  void Stop();
  void Clear() { sim_.Clear(); }
  bool isPlaying() const { return sim_.IsAlive(); }
  bool isEmitting() const { return sim_.IsEmitting(); }
  int particleCount() const { return int(sim_.Particles().size()); }
  float time() const { return sim_.Time(); }
  // Called by the engine once a frame.
  void Simulate(float dt);

  void Draw(const DrawContext& ctx) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  ParticleSim sim_;
};

}  // namespace eng
