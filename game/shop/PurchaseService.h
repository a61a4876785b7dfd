#pragma once

#include "engine/store/Store.h"
#include "game/app/Result.h"
#include "game/shop/PurchaseGoods.h"
#include "game/shop/PurchaseLedger.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Buys store products into result boxes and grants what the store delivers.
//
// A delivered purchase is granted by its product id: the goods and the transaction id go
// into the live record together (PurchaseLedger), the record is saved, and only when that
// save is on disk is the purchase confirmed to the store. A failed save takes both back,
// so the store delivers the purchase again. A delivery whose id the record already holds
// (a duplicate, a redelivery at start after a crash, a late answer) is only confirmed.
// Deliveries that come before the player record and the shop's goods exist wait for them.
//
// A pending buy completes only from the answer for its own product; it fails when the
// store says so, a short while after the app comes back from the store's dialog, or
// after a time-out. A success that comes later is still granted.
class PurchaseService : public eng::StoreListener, public std::enable_shared_from_this<PurchaseService> {
 public:
  // Where a crash could stop a grant; tests stop it there.
  enum class GrantStep { InRecord, Saved, Confirmed };

  struct Setup {
    std::shared_ptr<eng::Store> store;
    // An earlier build's granted-transactions file, read into the record once; may be empty.
    std::filesystem::path legacyLedgerPath;
    // Writes the live record; false when nothing reached the disk.
    std::function<bool()> save;
    // The goods of a product; empty: the shop entry or package with that id.
    std::function<std::optional<PurchaseGoods>(const std::string&)> goodsOf;
    // Whether deliveries can be granted now, beyond the player record existing; empty:
    // once the shop's goods are in the scene.
    std::function<bool()> ready;
    double timeoutSeconds = 180.0;
    double resumeGraceSeconds = 5.0;
  };

  explicit PurchaseService(Setup setup);

  // Registers the products and starts the store.
  void Start(const std::vector<std::string>& products);
  bool storeReady() const { return initialised_; }
  // The store has said whether it started.
  bool storeAnswered() const { return answered_; }

  // Marks the box Try and asks the store; the box completes from the store's answer.
  void Buy(const std::string& productId, std::shared_ptr<ResultBox> box, double now);
  // Once a frame: runs the store's callbacks, grants what waited, ends a stale wait.
  void Tick(double now);
  // The app came back to the front (from the store's dialog, say).
  void AppResumed(double now);

  bool HasPending() const { return pending_.has_value(); }
  size_t heldCount() const { return held_.size(); }

  // Called after goods were granted and saved (the resource bar, the package step).
  std::function<void(const std::string& productId, const PurchaseGoods& goods)> onGranted;
  std::function<void(GrantStep, const eng::StorePurchase&)> onGrantStep;

  // eng::StoreListener
  void OnStoreInitialized() override;
  void OnStoreInitializeFailed(eng::StoreInitFailure why) override;
  void OnPurchaseProcessed(const eng::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, eng::StorePurchaseFailure why) override;

 private:
  struct Pending {
    std::string productId;
    std::shared_ptr<ResultBox> box;
    double deadline = 0;
  };

  bool IsReady() const;
  void Settle(const eng::StorePurchase& purchase);
  bool Grant(const eng::StorePurchase& purchase, const PurchaseGoods& goods);
  void ImportLegacyLedger();
  void Step(GrantStep step, const eng::StorePurchase& purchase);
  void EndPending(Result detail);

  Setup setup_;
  bool legacyImported_ = false;
  std::optional<Pending> pending_;
  std::deque<eng::StorePurchase> held_;
  bool initialised_ = false;
  bool answered_ = false;
};

}  // namespace game
