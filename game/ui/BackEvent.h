#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace game {

// A parameterless handler that knows which object and which method it calls, so that two
// handlers for the same method of the same object compare equal (the back-key stack keeps
// one of each). It reads as null once its object is gone.
class BackEvent {
 public:
  BackEvent() = default;

  template <class T>
  static BackEvent Of(T* owner, void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(MethodKey));
    BackEvent e;
    e.owner_ = eng::Ref<eng::Object>(static_cast<eng::Object*>(owner));
    e.ownerAddress_ = owner;
    e.type_ = std::type_index(typeid(T));
    std::memcpy(e.method_.data(), &method, sizeof(method));
    e.call_ = [owner, method]() { (owner->*method)(); };
    return e;
  }

  // Null when it was never set or its object is gone.
  bool IsNull() const { return !call_ || !owner_; }
  void operator()() const {
    if (!IsNull()) call_();
  }

  friend bool operator==(const BackEvent& a, const BackEvent& b) {
    return a.ownerAddress_ == b.ownerAddress_ && a.type_ == b.type_ && a.method_ == b.method_;
  }

 private:
  using MethodKey = std::array<unsigned char, 16>;
  eng::Ref<eng::Object> owner_;
  const void* ownerAddress_ = nullptr;
  std::type_index type_{typeid(void)};
  MethodKey method_{};
  std::function<void()> call_;
};

}  // namespace game
