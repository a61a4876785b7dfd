#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

class Object;

// Shared by an object and every handle to it; cleared when the object dies.
struct ObjectAnchor {
  Object* target = nullptr;
};

// Base of everything a handle can point at (game objects, transforms, components).
// A copy gets an anchor of its own: handles never follow a copy.
class Object {
 public:
  Object() : anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { anchor_->target = nullptr; }

  const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

 protected:
  // Empties every handle now; the memory may live on until the frame's walks are done.
  void ExpireHandles() { anchor_->target = nullptr; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
};

// Thrown by a handle that is used after its target died; the frame loop and the
// routine scheduler catch it, log it and go on, as a stale reference should not end the game.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Weak handle to an object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), anchor_(p ? static_cast<const Object*>(p)->anchor() : nullptr) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : ptr_(o.get()), anchor_(ptr_ ? o.anchor_ : nullptr) {}

  // Pointing it again at the live object it holds keeps its anchor: no shared count is touched,
  // which matters to handles the board sets every frame.
  Ref& operator=(T* p) {
    if (!p || p != get()) *this = Ref(p);
    return *this;
  }

  T* get() const { return anchor_ && anchor_->target ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool IsAlive() const { return get() != nullptr; }
  void Reset() {
    ptr_ = nullptr;
    anchor_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  T& Checked() const {
    T* p = get();
    if (!p) throw MissingReference("use of a destroyed or empty object handle");
    return *p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<ObjectAnchor> anchor_;
};

// Casts a handle down (or across) to another component type; empty when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) {
  return Ref<To>(dynamic_cast<To*>(r.get()));
}

}  // namespace eng
