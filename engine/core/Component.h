#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class World;

// Base of every behaviour attached to a game object. Override only the hooks needed.
//
// Order, as in the mainstream component engines: Awake and OnEnable when the component is
// added to an active object (or when its object first becomes active); Start before its
// first Update (in the next frame's update pass); OnDisable when the component is disabled,
// its object hidden, or before it is destroyed; OnDestroy last (only after Awake ran).
// A disabled component keeps its routines; hiding or destroying the object stops them.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  // Destroyed already (a walk of this frame may still hold it; it must not act).
  bool IsDestroyed() const { return destroyed_; }

  // Runs the routine at once up to its first wait. Refused (logged) on a hidden object.
  RoutineHandle StartRoutine(Routine r, std::string name = {});
  // Stops one of this component's routines; its locals unwind now.
  void StopRoutine(const RoutineHandle& h);
  void StopAllRoutines();
  size_t RoutineCount() const { return routines_.size(); }

  // Messages by name (see World::SendMessage). Register in Awake: a clone registers anew.
  using MessageHandler = std::function<void(const std::any&)>;
  void RegisterMessage(std::string name, MessageHandler handler);
  void RegisterMessage(std::string name, std::function<void()> handler);
  // A handler of one argument type; a message with another argument type is logged.
  template <class Arg>
  void RegisterMessageOf(std::string name, std::function<void(Arg)> handler);
  bool HandlesMessage(const std::string& name) const;

  template <class T>
  T* GetComponent() const;

  // A copy for cloning a live object (World::Instantiate). The default refuses, which
  // leaves the component out of the clone with a warning; ClonableComponent does the copy.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on a clone after the whole hierarchy was copied, to point handles at the copy.
  virtual void RemapClone(const std::function<Object*(Object*)>& /*map*/) {}

  // Name of the type for logs and listings.
  virtual std::string TypeName() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame calls Update and LateUpdate only on components that override them: these
  // bodies note that there is none, and the component leaves that phase's list. An override
  // must not call them.
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  bool Deliver(const std::string& name, const std::any& arg);

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  size_t registryIndex_ = 0;
  // Places in the world's start, update and late-update lists (kNoSlot: not listed).
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  size_t frameSlot_[3] = {kNoSlot, kNoSlot, kNoSlot};
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::pair<std::string, MessageHandler>> messages_;
};

// Gives a component a member-wise Clone.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

void LogBadMessageArgument(const std::string& name, const char* expected);

template <class Arg>
void Component::RegisterMessageOf(std::string name, std::function<void(Arg)> handler) {
  using Plain = std::remove_cvref_t<Arg>;
  std::string key = name;
  RegisterMessage(std::move(name), [handler = std::move(handler), key](const std::any& a) {
    if (const Plain* v = std::any_cast<Plain>(&a)) {
      handler(*v);
      return;
    }
    if constexpr (std::is_same_v<Plain, std::string>) {
      if (const char* const* s = std::any_cast<const char*>(&a)) {
        handler(std::string(*s));
        return;
      }
    }
    LogBadMessageArgument(key, typeid(Plain).name());
  });
}

}  // namespace eng
