#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

// Components of one kind kept in the order they joined, for a per-frame walk that visits
// no other. One that leaves during a walk is skipped; one that joins waits for the next walk.
template <class T>
class ComponentList {
 public:
  void Add(T* c) {
    if (!c || index_.count(c)) return;
    index_.emplace(c, items_.size());
    items_.push_back(c);
  }
  void Remove(T* c) {
    auto it = index_.find(c);
    if (it == index_.end()) return;
    items_[it->second] = nullptr;
    index_.erase(it);
    ++holes_;
  }
  size_t size() const { return index_.size(); }

  template <class F>
  void ForEach(F&& f) {
    ++walking_;
    for (size_t i = 0, n = items_.size(); i < n; ++i)
      if (T* c = items_[i]) f(c);
    if (--walking_ == 0) Compact();
  }

 private:
  void Compact() {
    if (holes_ == 0) return;
    size_t j = 0;
    for (T* c : items_) {
      if (!c) continue;
      index_[c] = j;
      items_[j++] = c;
    }
    items_.resize(j);
    holes_ = 0;
  }

  std::vector<T*> items_;
  std::unordered_map<const T*, size_t> index_;
  size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace eng
