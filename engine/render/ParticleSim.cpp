/*
 * Simulates particles on the CPU without drawing them. Play resets the clock and starts emission,
 * and each Step ages and moves the live particles, removes the expired ones and then emits new
 * ones. Since emission comes last, a new particle is neither aged nor moved until the next step.
 */
#include "engine/render/ParticleSim.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The generator's shifts and xors would turn a zero state into zero for ever, so a zero seed
// becomes 1.
ParticleSim::ParticleSim(ParticleSettings s, uint32_t seed) : settings(s), rng_(seed ? seed : 1) {}

float ParticleSim::Random01() {
  // xorshift32: small, fast and the same everywhere.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSim::Play() {
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
  burstDone_ = false;
  cycle_ = 0;
}

void ParticleSim::Stop() { emitting_ = false; }

void ParticleSim::Clear() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSim::Emit(Vec3 at) {
  if (int(particles_.size()) >= settings.maxParticles) return;
  float half = std::clamp(settings.spreadDegrees, 0.0f, 360.0f) * 0.5f * kDegToRad;
  // An angle from +y, spread evenly to both sides: 90 degrees of spread gives -45 to 45.
  float a = (Random01() * 2 - 1) * half;
  Particle p;
  p.position = at;
  p.velocity = Vec3{std::sin(a), std::cos(a), 0} * settings.startSpeed;
  // The floor keeps the division by lifetime in Step away from zero.
  p.lifetime = std::max(0.01f, settings.startLifetime);
  p.size = settings.startSize;
  p.color = settings.startColor;
  particles_.push_back(p);
}

void ParticleSim::Step(float dt, Vec3 at) {
  if (dt < 0) dt = 0;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += settings.gravity * dt;
    p.position += p.velocity * dt;
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.color = Lerp(settings.startColor, settings.endColor, t);
    p.size = settings.startSize * Lerp(1.0f, settings.endSizeScale, t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  time_ += dt;
  float active = time_ - settings.startDelay;
  if (active < 0) return;
  if (!burstDone_) {
    for (int i = 0; i < settings.burstCount; ++i) Emit(at);
    burstDone_ = true;
  }
  // Carries fractions between steps. At a rate of 10 and steps of 0.25 s, the first step reaches
  // 2.5, emits two and keeps 0.5; the next reaches 3 and emits three.
  emitCarry_ += settings.emissionRate * dt;
  while (emitCarry_ >= 1) {
    Emit(at);
    emitCarry_ -= 1;
  }
  if (active >= settings.duration) {
    if (settings.looping) {
      // Subtracting keeps the time run past the cycle's end. The clock is still at or beyond the
      // start delay, so the delay is not repeated.
      time_ -= settings.duration;
      burstDone_ = false;
      ++cycle_;
    } else {
      emitting_ = false;
    }
  }
}

}  // namespace eng
