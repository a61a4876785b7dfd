#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <string>

namespace game {

// The level's particle service: it plays the battle's hit effect.
class ParticleManager : public eng::Component {
 public:
  static constexpr const char* kHitPath = "Particle/Damage01";
  static eng::Ref<ParticleManager> ins;

  eng::TemplateRef ptcHit;

  static ParticleManager* Create();
  void LoadGameParticle();
  void PlayParticle_Hit(eng::Vector3 position, float delayKill);
};

// A one-shot copy of a particle template that destroys itself after a time.
class PParticlePlayer : public eng::ClonableComponent<PParticlePlayer> {
 public:
  float destoryTime = 1;
  eng::AudioClipHandle clipPoint;

  // A copy of the template at the world position, destroyed delayKill seconds later.
  static eng::GameObject* PlayOneShot(const eng::TemplateRef& tmpl, eng::Vector3 position, float delayKill);
  // The effect's sound, once.
  void PlayEmitOnce();

 private:
  eng::Routine DestroyLater();
};

// Lets an animation event on the effect play its sound.
class PParticleEmitOnce : public eng::ClonableComponent<PParticleEmitOnce> {
 public:
  eng::Ref<PParticlePlayer> ptcPlayer;
  void PlayEmitOnce() {
    if (ptcPlayer) ptcPlayer->PlayEmitOnce();
  }

 protected:
  void Awake() override { RegisterMessage("PlayEmitOnce", [this] { PlayEmitOnce(); }); }
};

// A particle effect that sorts itself, lives as long as its particles and, made without a
// parent, goes under the board.
class ParticleEffect : public eng::ClonableComponent<ParticleEffect> {
 public:
  eng::Ref<eng::ParticleSystem> ps;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool killAfterLifetime = true;

 protected:
  void Start() override;

 private:
  eng::Routine KillAfter(float seconds);
};

// Sets a renderer's sorting when it wakes.
class PParticleSortingLayer : public eng::ClonableComponent<PParticleSortingLayer> {
 public:
  eng::Ref<eng::Renderer> myRenderer;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

 protected:
  void Awake() override;
};

}  // namespace game
