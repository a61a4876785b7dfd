#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Frames the board camera for screens taller than 16:10: the camera grows and the object
// moves down by the same amount. Runs once, late in the first frame its condition holds.
class PCamMove : public eng::ClonableComponent<PCamMove> {
 public:
  eng::Ref<eng::Camera> cam;
  float baseX = 10, baseY = 16;
  float screenX = 0, screenY = 0;
  float rateBase = 0, rateScreen = 0, rate = 0;
  // When to frame: the level session sets it to "the level is playing"; empty frames at once.
  std::function<bool()> when;

  void Apply();

 protected:
  void LateUpdate() override;
};

// Keeps a panel one above its parent panel.
class PDepthFallow : public eng::ClonableComponent<PDepthFallow> {
 public:
  eng::Ref<eng::UIPanel> myPanel;
  eng::Ref<eng::UIPanel> parentPanel;

 protected:
  void Awake() override;
};

// Turns a target about the world up axis while the pointer drags.
class PRotateTarget : public eng::ClonableComponent<PRotateTarget> {
 public:
  float rotateSpeed = 2;
  eng::Ref<eng::Transform> tnTarget;
  eng::Vector2 posStart;

  void RotateStart();
  void RotateEnd() { SetEnabled(false); }

 protected:
  void Awake() override { SetEnabled(false); }
  void OnDisable() override { SetEnabled(false); }
  void Update() override;
};

// Spins about its local z axis.
class PSpin : public eng::ClonableComponent<PSpin> {
 public:
  eng::Ref<eng::Transform> tnSelf;
  float speed = 90;

 protected:
  void Update() override;
};

// A UI element that follows a world object seen by another camera.
class FallowWorld : public eng::ClonableComponent<FallowWorld> {
 public:
  eng::Ref<eng::Transform> tnTarget;
  eng::Vector3 v3Interval;
  eng::Ref<eng::Camera> targetCam;

 protected:
  void Update() override;
};

// Gives a mesh's first material a render queue, so the mesh draws in that place among the
// widgets and sprites whatever its sorting layer. It keeps setting it while the scene has
// run no time yet (other set-up may still hand out materials), then removes itself.
class LV0_RQChanger : public eng::ClonableComponent<LV0_RQChanger> {
 public:
  eng::MaterialHandle _mat;
  int _renderQueue = eng::kDefaultRenderQueue;
  eng::Ref<eng::MeshRenderer> _meshRender;

 protected:
  void Awake() override;
  void Update() override;

 private:
  double loadedAt_ = 0;  // scaled time when its scene woke it
};

// Destroys its object after a time.
class Destroy : public eng::ClonableComponent<Destroy> {
 public:
  float lifetime = 2;

 protected:
  void Awake() override;

 private:
  eng::Routine Later();
};

// An editor-only placeholder: gone as soon as it wakes.
class DumiKill : public eng::ClonableComponent<DumiKill> {
 protected:
  void Awake() override;
};

// Lets an animation event send a message to another object.
class PAnimationCallback : public eng::ClonableComponent<PAnimationCallback> {
 public:
  eng::Ref<eng::GameObject> goTarget;
  void SendMessage(const std::string& msg);

 protected:
  void Awake() override;
};

class AnimatorPlayer : public eng::ClonableComponent<AnimatorPlayer> {
 public:
  eng::Ref<eng::Animator> target;
  std::string msg;
  void Play() {
    if (target) target->SetTrigger(msg);
  }
};

class AnimUtils : public eng::ClonableComponent<AnimUtils> {
 public:
  eng::Ref<eng::GameObject> target;
  void TargetActive() {
    if (target) target->SetActive(true);
  }

 protected:
  void Awake() override { RegisterMessage("TargetActive", [this] { TargetActive(); }); }
};

// Makes a copy of a template under a parent on request; hidden, it takes the copy away.
class LocalCreate : public eng::ClonableComponent<LocalCreate> {
 public:
  eng::TemplateRef res;
  eng::Ref<eng::Transform> tnParent;
  eng::Ref<eng::GameObject> goPlaying;
  void Creaet();

 protected:
  void OnDisable() override;
};

// Copies its template under itself again and again.
class LoopCreator : public eng::ClonableComponent<LoopCreator> {
 public:
  eng::Ref<eng::GameObject> res;
  float loopTime = 1;
  float killTime = 1;

 protected:
  void Start() override;

 private:
  eng::Routine Loop();
  eng::Routine KillLater(eng::Ref<eng::GameObject> copy, float seconds);
};

// Holders of editor-set assets for their owners.
class PairIntSprite : public eng::ClonableComponent<PairIntSprite> {
 public:
  int key = 0;
  std::string value;  // sprite name
};
class ResHolder : public eng::ClonableComponent<ResHolder> {
 public:
  eng::TemplateRef goRes;
};
class TnHolder : public eng::ClonableComponent<TnHolder> {
 public:
  std::vector<eng::Ref<eng::Transform>> tns;
};
class AnimationClipHolder : public eng::ClonableComponent<AnimationClipHolder> {
 public:
  std::vector<eng::ClipHandle> clips;
};

}  // namespace game
