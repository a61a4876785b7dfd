#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace game {

// Points a handle copied with a live object's clone at the matching part of the copy; a
// handle to something outside the cloned tree keeps its target.
template <class T>
void RemapRef(eng::Ref<T>& ref, const std::function<eng::Object*(eng::Object*)>& map) {
  T* old = ref.get();
  if (!old) return;
  ref = eng::Ref<T>(dynamic_cast<T*>(map(old)));
}

}  // namespace game
