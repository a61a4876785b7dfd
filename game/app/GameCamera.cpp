/*
 * Publishes the level's camera through a static reference, finding its Camera component if none
 * was set.
 */
#include "game/app/GameCamera.h"

#include "engine/core/GameObject.h"

namespace game {

eng::Ref<GameCamera> GameCamera::main;

void GameCamera::Awake() {
  main = this;
  if (!cam) cam = GetComponent<eng::Camera>();
}

void GameCamera::OnDestroy() {
  if (main == this) main.Reset();
}

}  // namespace game
