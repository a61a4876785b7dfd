#pragma once

#include "engine/render/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

// Settings of a simple CPU particle system (what the editor would set on one).
struct ParticleSettings {
  float duration = 1;        // seconds of emission per cycle
  bool looping = false;
  float startDelay = 0;
  float startLifetime = 1;   // seconds each particle lives
  float startSpeed = 2;      // world units per second
  float startSize = 0.2f;    // world units
  float endSizeScale = 1;    // size at the end of life, relative to the start
  Color startColor = Color::White();
  Color endColor = Color::White();  // colour over life runs from start to end
  float emissionRate = 10;   // particles per second
  int burstCount = 0;        // particles emitted at once at the start of each cycle
  float spreadDegrees = 360; // cone around +y; 360 emits in every direction
  Vec3 gravity{0, 0, 0};
  int maxParticles = 500;
  bool worldSpace = true;
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

// Emits, moves and ages particles; a seeded generator keeps runs repeatable.
class ParticleSim {
 public:
  explicit ParticleSim(ParticleSettings settings = {}, uint32_t seed = 1);

  void Reseed(uint32_t seed) { rng_ = seed ? seed : 1; }
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Stops and removes every particle.
  void Clear();
  void Step(float dt, Vec3 emitterPosition);

  bool IsEmitting() const { return emitting_; }
  // Playing while it emits or any particle lives.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  float Time() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  ParticleSettings settings;

 private:
  float Random01();
  void Emit(Vec3 at);

  std::vector<Particle> particles_;
  uint32_t rng_;
  float time_ = 0;
  float emitCarry_ = 0;
  bool emitting_ = false;
  bool burstDone_ = false;
  int cycle_ = 0;
};

}  // namespace eng
