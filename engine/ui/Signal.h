#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of handlers run in the order added (a button's click, a slider's change).
template <typename... Args>
class Signal {
 public:
  // Returns the handler's id, for RemoveListener.
  size_t AddListener(std::function<void(Args...)> fn) {
    handlers_.emplace_back(++lastId_, std::move(fn));
    return lastId_;
  }
  // Takes one handler off; an unknown id does nothing.
  void RemoveListener(size_t id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void RemoveAllListeners() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    // A handler may add another; run only those there at the start.
    auto copy = handlers_;
    for (auto& h : copy)
      if (h.second) h.second(args...);
  }

 private:
  std::vector<std::pair<size_t, std::function<void(Args...)>>> handlers_;
  size_t lastId_ = 0;
};

}  // namespace eng
