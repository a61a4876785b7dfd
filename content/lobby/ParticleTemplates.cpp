/*
 * Describes the hit effect as a one-shot particle burst and registers its builder function, not a
 * finished object, under the path that ParticleManager uses for hits.
 */
#include "content/lobby/ParticleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/Particles.h"

namespace content {
namespace {

eng::GameObject* BuildDamage01(eng::World& world) {
  eng::GameObject* go = world.CreateObject("Damage01");
  auto* ps = go->AddComponent<eng::ParticleSystem>();
  eng::ParticleSettings& s = ps->main;
  s.duration = 0.15f;
  s.looping = false;
  s.startLifetime = 0.45f;
  s.startSpeed = 3.2f;
  s.startSize = 0.28f;
  s.endSizeScale = 0.2f;
  s.startColor = {1.0f, 0.92f, 0.55f, 1};
  s.endColor = {0.95f, 0.30f, 0.10f, 0};
  // A zero rate leaves the burst as the sole source, so 28 particles are the whole effect, within
  // the cap of 64. With a 0.45 s lifetime the sparks outlive the 0.15 s duration.
  s.emissionRate = 0;
  s.burstCount = 28;
  s.spreadDegrees = 360;
  s.gravity = {0, -4, 0};
  s.maxParticles = 64;
  ps->sortingLayerName = "Effect";
  ps->sortingOrder = 10;
  go->AddComponent<game::PParticlePlayer>();
  return go;
}

}  // namespace

void RegisterParticleTemplates(eng::World& world) {
  world.resources().RegisterTemplate(game::ParticleManager::kHitPath, BuildDamage01);
}

}  // namespace content
