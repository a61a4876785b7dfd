#pragma once

#include "engine/core/Routine.h"

#include <memory>

namespace eng {

struct AsyncState {
  bool done = false;
  float progress = 0;
};

// Progress of work that ends a few frames later (background scene loads, resource release).
// A routine can await it: `co_await world.scenes().LoadSceneAsync("Game");`
class AsyncOperation {
 public:
  AsyncOperation() = default;
  explicit AsyncOperation(std::shared_ptr<AsyncState> s) : state_(std::move(s)) {}

  bool valid() const { return state_ != nullptr; }
  // An empty operation (a failed request) counts as done, so nothing waits on it forever.
  bool isDone() const { return !state_ || state_->done; }
  float progress() const { return state_ ? state_->progress : 1.0f; }

  bool await_ready() const { return isDone(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<AsyncState> state_;
};

}  // namespace eng
