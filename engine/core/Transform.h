#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// Position, rotation and scale of a game object, relative to its parent, and the
// hierarchy itself. World values are derived from the parents' and kept until a local value
// up the chain changes.
class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : object_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *object_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkWorldDirty();
  }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkWorldDirty();
  }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkWorldDirty();
  }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  // Scale 1, no rotation, position 0.
  void ResetLocal();

  Vector3 position() const {
    RefreshWorld();
    return worldPosition_;
  }
  Quaternion rotation() const {
    RefreshWorld();
    return worldRotation_;
  }
  Vector3 lossyScale() const {
    RefreshWorld();
    return worldScale_;
  }
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(Vector3 world);
  void SetRotation(Quaternion world);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Moves under a new parent (nullptr: a root of the parent's scene). With worldPositionStays
  // the world position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A descendant by a path of child names, such as "Body/Animation/BG"; inactive children
  // are found too. nullptr when any step is missing.
  Transform* Find(std::string_view path) const;
  // Depth-first search of all descendants by name.
  Transform* FindDeep(std::string_view name) const;

 private:
  friend class GameObject;
  friend class World;

  // A dirty transform has only dirty descendants, so marking stops at the first dirty one.
  void MarkWorldDirty();
  void RefreshWorld() const;

  GameObject* object_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{1, 1, 1};
  mutable bool worldDirty_ = true;
};

}  // namespace eng
