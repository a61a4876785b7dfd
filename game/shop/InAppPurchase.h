#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/shop/PurchaseService.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace game {

// The purchase service: one object for the whole run, kept across scene loads. It
// registers the game's consumable products with the store, buys one product into
// a result box and grants what the store delivers (see PurchaseService).
class InAppPurchase : public eng::Component {
 public:
  static constexpr std::array<const char*, 8> kProducts = {
      "morvanediamond1000", "morvanediamond4900", "morvanediamond49000", "morvanediamond90000",
      "beginnerpackage",    "travelerpackage",    "adventurerpackag",    "advancedpackage",
  };

  static eng::Ref<InAppPurchase> ins;

  // The store and files the app chose; read by Create. Without one, buying fails.
  static void Configure(PurchaseService::Setup setup);
  // Makes the object "InAppPurchase" once, in the current world.
  static InAppPurchase* Create();

  explicit InAppPurchase(PurchaseService::Setup setup);

  // Waits until the store has answered (or the wait has ended); the box tells how it went.
  eng::Routine PurchaseRoutine(std::string code, std::shared_ptr<ResultBox> rBox);
  void PurchaseForNative(const std::string& code, std::shared_ptr<ResultBox> rBox);

  // Buys one product in a routine of this long-lived object, so a popup that closes
  // meanwhile cannot stop it; onDone gets the box at the end. False, starting nothing,
  // while another buy is under way.
  bool BuyProduct(std::string code, std::function<void(const ResultBox&)> onDone);
  // A buy is waiting for the store.
  bool busy() const { return buying_ > 0 || service_->HasPending(); }

  PurchaseService& service() { return *service_; }

  // Told after every grant, whether a buy of this run waited for it or not (the package
  // offer moves to its next step here). The resource bar is refreshed before.
  std::function<void(const std::string& productId, const PurchaseGoods& goods)> onGranted;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  double Now() const;
  eng::Routine BuyProductRoutine(std::string code, std::function<void(const ResultBox&)> onDone);

  std::shared_ptr<PurchaseService> service_;
  int buying_ = 0;
};

}  // namespace game
