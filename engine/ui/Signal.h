#pragma once

#include <functional>
#include <vector>

namespace eng {

// A list of handlers run in the order added (a button's click, a slider's change).
template <typename... Args>
class Signal {
 public:
  void AddListener(std::function<void(Args...)> fn) { handlers_.push_back(std::move(fn)); }
  void RemoveAllListeners() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    // A handler may add another; run only those there at the start.
    auto copy = handlers_;
    for (auto& h : copy)
      if (h) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace eng
