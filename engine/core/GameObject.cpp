/*
 * Keeps an object's cached visibility in step with its own flag and its parents', and tells the
 * world when a change should wake or hide it. It also attaches components, handing each to the
 * world for registration and, on an active object, for waking.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), transform_(std::make_unique<Transform>(*this)), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
  const Transform* p = transform_->parent_;
  const bool now = activeSelf_ && (!p || p->object_->activeInHierarchy_);
  // Children depend on this value and their own flags, so an unchanged value ends the descent.
  // Hiding a child of a hidden parent stops here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (Transform* c : transform_->children_) c->object_->RefreshActive();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActive();
  const bool now = activeInHierarchy();
  if (was == now) return;
  if (now)
    world_->Activate(*this);
  else
    world_->Deactivate(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  if (destroyed_) {
    LogError("AddComponent {} on destroyed object '{}'", c->TypeName(), name_);
    return nullptr;
  }
  Component* raw = c.get();
  // The owner and the list entry are set before the world is told, so Awake can already use
  // gameObject() and find this component.
  raw->object_ = this;
  components_.push_back(std::move(c));
  world_->Register(raw);
  if (activeInHierarchy()) world_->AwakeAndEnable(raw);
  return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (Transform* c : transform_->children_) c->gameObject().SetSceneRecursive(scene);
}

}  // namespace eng
