/*
 * Local values are the source of truth here, and world values are a cache worked out from the
 * parent chain on demand. Setters change a local value and mark the transform and its descendants
 * dirty; the first world read refreshes the ancestors, then the transform itself. World setters
 * convert into the parent's space and store local values. The hierarchy lives in parent_ and
 * children_, which SetParent changes together, along with the object's scene and active state.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace eng {

void Transform::ResetLocal() {
  localPosition_ = {};
  localRotation_ = Quaternion::Identity();
  localScale_ = Vector3::One();
  MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
  if (!worldDirty_) return;
  if (parent_) {
    parent_->RefreshWorld();
    // Scale, then rotate, then move: with a parent at (10,0,0), scale 2 and no rotation, a local
    // position of (1,0,0) lands at (12,0,0).
    worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
}

namespace {
// An axis scaled to 0 gives 0 instead of infinity or NaN, which would otherwise spread to all
// descendants.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
Vector3 SafeDiv(Vector3 a, Vector3 b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }
}  // namespace

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  MarkWorldDirty();
}

void Transform::SetRotation(Quaternion world) {
  // The inverse goes on the left because world rotation is parent times local.
  localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
  MarkWorldDirty();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse order: move, rotation, scale.
  return SafeDiv(rotation().Inverse() * (world - position()), lossyScale());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// A transform counts as a child of itself, which is how SetParent also refuses to put one under
// itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a loop
  if (parent && parent->gameObject().IsDestroying() && !object_->IsDestroying()) return;
  GameObject& self = *object_;
  // The active state and world values are read before the links change, since afterwards they
  // would come from the new parent.
  const bool wasActive = self.activeInHierarchy();
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // Only a new parent changes the scene; a transform detached to the root stays in the one it
    // was in.
    self.SetSceneRecursive(&parent_->gameObject().scene());
  }
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
    // A world scale of 3 under a parent scaled 2 becomes a local scale of 1.5.
    localScale_ = SafeDiv(scale, ps);
    MarkWorldDirty();
  }
  self.RefreshActive();
  const bool nowActive = self.activeInHierarchy();
  // The world is told only when the effective state flips, so a move between two active parents
  // triggers neither call.
  if (wasActive != nowActive) {
    if (nowActive)
      self.world().Activate(self);
    else
      self.world().Deactivate(self);
  }
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index counts places after this one has been taken out. With A, B, C, moving A to 1 gives
  // B, A, C; SetAsLastSibling passes 3, which is clamped to 2.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// An empty path gives this transform itself, and empty steps are skipped, so "Body//BG" equals
// "Body/BG". Each step takes the first child of that name and never backtracks: with two children
// called "Body", only the first is searched for "BG".
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->gameObject().name() == name) return c;
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child.
    if (Transform* d = c->FindDeep(name)) return d;
  }
  return nullptr;
}

}  // namespace eng
