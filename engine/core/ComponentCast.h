#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <unordered_map>

namespace eng {

// dynamic_cast from a component to one of its kinds (or an interface it has), remembered per concrete type.
//
// The engine asks "is this component a T?" for every component of an object or of the world
// many times a frame, and the runtime's cast walks the class tree comparing type names each
// time. Where the base subobject of T sits inside a complete object depends only on the
// object's concrete type, so the first cast of a concrete type is remembered (the offset, or
// that it is no T) and later ones are one lookup. Same answers as dynamic_cast, nullptr included.
//
//   if (auto* s = ComponentCast<Slot>(c)) ...   // as dynamic_cast<Slot*>(c)
template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;  // the type is no T
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end())
      return it->second == kNotA ? nullptr
                                 : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
    T* t = dynamic_cast<T*>(c);
    known.emplace(type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA);
    return t;
  }
}

}  // namespace eng
