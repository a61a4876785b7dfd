/*
 * Builds the base of a widget tree in one call: a panel-bearing root object and a child camera
 * that draws only the UI layer and passes on pointer events.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"

namespace eng {

UIRoot* UIRoot::Create(World& world, const std::string& name, float cameraDepth) {
  GameObject* root = world.CreateObject(name);
  root->SetLayer(kUiLayer);
  auto* ui = root->AddComponent<UIRoot>();
  root->AddComponent<UIPanel>();
  GameObject* camObj = world.CreateObject("Camera", &root->transform());
  camObj->SetLayer(kUiLayer);
  camObj->transform().SetLocalPosition({0, 0, -1000});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  // Half the height: 1280 gives 640 units above and below the centre. It is computed once here, so
  // a later change to manualHeight does not reach the camera.
  cam->orthographicSize = float(ui->manualHeight) * 0.5f;
  cam->nearClipPlane = 0.1f;
  cam->farClipPlane = 4000;
  cam->depth = cameraDepth;
  cam->cullingMask = 1u << kUiLayer;
  cam->clearFlags = CameraClear::Nothing;
  cam->sendsEvents = true;
  return ui;
}

Camera* UIRoot::camera() const { return gameObject().GetComponentInChildren<Camera>(true); }

}  // namespace eng
