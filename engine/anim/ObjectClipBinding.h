#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// A component that takes named values from clips (a colour relay, a counter).
class ClipValueReceiver {
 public:
  virtual ~ClipValueReceiver() = default;
  // True when the name was this receiver's.
  virtual bool SetClipValue(const std::string& name, float value) = 0;
};

// Writes clip values onto an object and its children by path, and sends clip events to the
// object as messages by name.
class ObjectClipBinding : public ClipTarget {
 public:
  explicit ObjectClipBinding(GameObject* root = nullptr) : root_(root) {}
  void SetRoot(GameObject* root) { root_ = root; }

  void BeginSample() override;
  void SetClipValue(const std::string& path, ClipProperty property, const std::string& custom, float value) override;
  void EndSample() override;
  void OnClipEvent(const ClipEvent& event) override;

 private:
  struct Pending {
    const std::string* path;
    Transform* transform;
    Vector3 position, euler, scale;
    bool movePos = false, moveRot = false, moveScale = false;
    bool hasColor = false;
    Color color;
    int active = -1;
  };
  Pending* Slot(const std::string& path);

  GameObject* root_;
  std::vector<Pending> pending_;
};

}  // namespace eng
