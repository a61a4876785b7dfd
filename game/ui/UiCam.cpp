/*
 * Publishes the UI camera and the lobby root through static refs as they wake, each also passing
 * its world to UiSystem::BindInputBlock.
 */
#include "game/ui/UiCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Physics.h"
#include "game/ui/UiSystem.h"

namespace game {

eng::Ref<UiCam> UiCam::ins;
eng::Ref<UiRootMain> UiRootMain::ins;

void UiCam::Awake() {
  ins = this;
  tn = &transform();
  cam = gameObject().GetComponent<eng::Camera>();
  uiCamera = cam;
  UiSystem::BindInputBlock(world());
}

bool UiCam::IsThereUI(eng::Vector2 screen) {
  if (!ins || !ins->cam) return false;
  eng::Ray ray = ins->cam->ScreenPointToRay(screen);
  // Covers all layers at any distance, so a collider that is no widget counts too.
  return !eng::Physics::RaycastAll(ins->world(), ray, eng::kInfinity, eng::kAllLayers).empty();
}

void UiRootMain::Awake() {
  ins = this;
  UiSystem::BindInputBlock(world());
}

}  // namespace game
