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
// A delivered purchase is granted by its product id (goods into the live record),
// the record is saved, and only then is the purchase confirmed to the store; the
// ledger of granted transactions makes a purchase delivered again (a duplicate, a
// redelivery at start, a late answer) grant nothing twice. Deliveries that come
// before the player record exists wait for it.
//
// A pending buy completes only from the answer for its own product; it fails when the
// store says so, a short while after the app comes back from the store's dialog, or
// after a time-out. A success that comes later is still granted.
class PurchaseService : public eng::StoreListener, public std::enable_shared_from_this<PurchaseService> {
 public:
  // Where a crash could stop a grant; tests stop it there.
  enum class GrantStep { Begun, InRecord, Saved, Committed, Confirmed };

  struct Setup {
    std::shared_ptr<eng::Store> store;
    std::filesystem::path ledgerPath;  // the granted-transactions file
    std::filesystem::path savePath;    // the save file the goods go to
    // Writes the live record; false when nothing reached the disk.
    std::function<bool()> save;
    // The goods of a product; empty: the shop entry or package with that id.
    std::function<std::optional<PurchaseGoods>(const std::string&)> goodsOf;
    // Whether deliveries can be granted now, beyond the player record existing.
    std::function<bool()> ready;
    double timeoutSeconds = 180.0;
    double resumeGraceSeconds = 5.0;
  };

  explicit PurchaseService(Setup setup);

  // Settles the ledger, registers the products and starts the store.
  void Start(const std::vector<std::string>& products);
  bool storeReady() const { return initialised_; }

  // Marks the box Try and asks the store; the box completes from the store's answer.
  void Buy(const std::string& productId, std::shared_ptr<ResultBox> box, double now);
  // Once a frame: runs the store's callbacks, grants what waited, ends a stale wait.
  void Tick(double now);
  // The app came back to the front (from the store's dialog, say).
  void AppResumed(double now);

  bool HasPending() const { return pending_.has_value(); }
  size_t heldCount() const { return held_.size(); }
  PurchaseLedger& ledger() { return ledger_; }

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
  void Step(GrantStep step, const eng::StorePurchase& purchase);
  void EndPending(Result detail);

  Setup setup_;
  PurchaseLedger ledger_;
  std::optional<Pending> pending_;
  std::deque<eng::StorePurchase> held_;
  bool initialised_ = false;
};

}  // namespace game
