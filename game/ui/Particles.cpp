/*
 * Spawns short-lived effects and sets how they sort. ParticleManager loads the hit template once
 * and hands it to PParticlePlayer::PlayOneShot, which copies it, places it and starts a timed
 * destroy on the copy. ParticleEffect instead works out its own lifetime from its particle system,
 * and LoadGameParticle has to run before a hit can show.
 */
#include "game/ui/Particles.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/audio/PSoundManager.h"
#include "game/rules/SceneSingleton.h"

namespace game {

eng::Ref<ParticleManager> ParticleManager::ins;

ParticleManager* ParticleManager::Create() { return CreateSceneSingleton(ins, "ParticleManager", false); }

void ParticleManager::LoadGameParticle() {
  if (!ptcHit) ptcHit = world().resources().LoadTemplate(kHitPath);
}

void ParticleManager::PlayParticle_Hit(eng::Vector3 position, float delayKill) {
  PParticlePlayer::PlayOneShot(ptcHit, position, delayKill);
}

eng::GameObject* PParticlePlayer::PlayOneShot(const eng::TemplateRef& tmpl, eng::Vector3 position, float delayKill) {
  eng::World* world = eng::World::Current();
  // An unloaded template ends here with a logged error and a null result, so callers must be ready
  // for null.
  if (!world || !tmpl) {
    eng::LogError("PParticlePlayer: no effect to play");
    return nullptr;
  }
  eng::GameObject* copy = world->Instantiate(tmpl);
  if (!copy) return nullptr;
  copy->SetActive(true);
  copy->transform().SetPosition(position);
  auto* player = copy->GetComponent<PParticlePlayer>();
  // The destroy routine runs on this component, so a template that lacks one gets it here.
  if (!player) player = copy->AddComponent<PParticlePlayer>();
  // Set before the routine starts, because DestroyLater takes its wait from this field.
  player->destoryTime = delayKill;
  player->StartRoutine(player->DestroyLater(), "PParticlePlayer");
  return copy;
}

eng::Routine PParticlePlayer::DestroyLater() {
  co_await eng::WaitSeconds{destoryTime};
  world().Destroy(&gameObject());
}

void PParticlePlayer::PlayEmitOnce() {
  if (clipPoint && PSoundManager::ins) PSoundManager::ins->PlayEffectOneShot(clipPoint);
}

void ParticleEffect::Start() {
  if (!ps) ps = GetComponent<eng::ParticleSystem>();
  if (ps) {
    ps->sortingLayerName = sortingLayer;
    ps->sortingOrder = sortingOrder;
    // A particle born at the very end of the run still needs its full life: 2 s of duration and
    // 1.5 s of lifetime give 3.5 s.
    if (killAfterLifetime) StartRoutine(KillAfter(ps->main.duration + ps->main.startLifetime), "ParticleEffect");
  }
  // An effect that already has a parent stays where it is; without an object named "Slots" it
  // stays at the root.
  if (!transform().parent())
    if (eng::GameObject* slots = world().Find("Slots")) transform().SetParent(&slots->transform());
}

eng::Routine ParticleEffect::KillAfter(float seconds) {
  co_await eng::WaitSeconds{seconds};
  world().Destroy(&gameObject());
}

void PParticleSortingLayer::Awake() {
  if (!myRenderer) myRenderer = GetComponent<eng::Renderer>();
  if (!myRenderer) return;
  myRenderer->sortingLayerName = sortingLayerName;
  myRenderer->sortingOrder = sortingOrder;
}

}  // namespace game
