#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <vector>

namespace game {

// At most one T per panel (a popup's blind, a screen's message box). Entries whose panel or
// T is gone drop out by themselves.
template <class T>
class PanelRegistry {
 public:
  T* Find(const eng::UIPanel& panel) {
    Prune();
    for (Entry& e : entries_)
      if (e.panel.get() == &panel) return e.item.get();
    return nullptr;
  }
  void Add(eng::UIPanel& panel, T& item) {
    Remove(panel);
    entries_.push_back(Entry{&panel, &item});
  }
  // The panel's T, no longer registered; null when it had none.
  T* Remove(const eng::UIPanel& panel) {
    Prune();
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.panel.get() == &panel; });
    if (it == entries_.end()) return nullptr;
    T* item = it->item.get();
    entries_.erase(it);
    return item;
  }
  size_t Count() {
    Prune();
    return entries_.size();
  }

 private:
  struct Entry {
    eng::Ref<eng::UIPanel> panel;
    eng::Ref<T> item;
  };
  void Prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.panel || !e.item; });
  }
  std::vector<Entry> entries_;
};

}  // namespace game
