#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// A process-wide event whose listeners are keyed by their owner, so an owner can take its
// handler off again (a component unsubscribing when hidden). Invoking runs the handlers
// present at the start, in the order they were added.
template <typename... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // One handler per owner: adding again replaces the old one in place.
  void Add(const void* owner, Handler h) {
    for (auto& e : entries_)
      if (e.first == owner) {
        e.second = std::move(h);
        return;
      }
    entries_.emplace_back(owner, std::move(h));
  }
  void Remove(const void* owner) {
    std::erase_if(entries_, [owner](const auto& e) { return e.first == owner; });
  }
  bool Has(const void* owner) const {
    for (auto& e : entries_)
      if (e.first == owner) return true;
    return false;
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    auto copy = entries_;
    for (auto& e : copy)
      if (e.second) e.second(args...);
  }

 private:
  std::vector<std::pair<const void*, Handler>> entries_;
};

}  // namespace game
