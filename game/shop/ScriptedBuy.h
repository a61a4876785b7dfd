#pragma once

#include "game/app/Result.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// Buys one cash-shop entry as soon as the lobby is up: opens the cash shop and taps the
// entry's row (straight through the shop's purchase routine when the scene has no shop).
// The headless runner's --buy, and a test helper.
class ScriptedBuy {
 public:
  explicit ScriptedBuy(int code) : code_(code) {}

  static constexpr int kStoreWaitFrames = 300;

  // Once a frame: starts the buy when the lobby is at rest and the store has started.
  void Step();

  bool started() const { return started_; }
  bool finished() const { return answer_->has_value(); }
  bool bought() const { return finished() && (*answer_)->isSuccess(); }
  const std::optional<ResultBox>& box() const { return *answer_; }
  // One line on the outcome and the wallet after it.
  std::string Report() const;

 private:
  int code_;
  bool TapRow();

  bool started_ = false;
  bool shopAsked_ = false;
  int waitedForShop_ = 0;
  int waitedForStore_ = 0;
  std::shared_ptr<std::optional<ResultBox>> answer_ = std::make_shared<std::optional<ResultBox>>();
};

}  // namespace game
