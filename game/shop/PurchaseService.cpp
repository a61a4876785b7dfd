/*
 * Takes deliveries from the platform store, puts their goods and transaction id into the player's
 * record, saves, and then confirms them. Answers reach the listener methods, which Tick triggers
 * through DeliverCallbacks; a delivery then goes to Settle at once, or waits in held_ until
 * IsReady. Settle decides whether it is a duplicate, ungrantable or new, and passes new ones to
 * Grant. pending_ ties at most one waiting box to a product, but a grant doesn't depend on it.
 * Tick must keep running, since it also drains held_ and enforces the deadline.
 */
#include "game/shop/PurchaseService.h"

#include "engine/log/Log.h"
#include "game/player/UserData.h"
#include "game/rules/CashShopInfo.h"
#include "game/shop/PurchaseLedger.h"

#include <algorithm>

namespace game {

PurchaseService::PurchaseService(Setup setup) : setup_(std::move(setup)) {
  if (!setup_.goodsOf) setup_.goodsOf = GoodsOfProduct;
  if (!setup_.ready) setup_.ready = [] { return static_cast<bool>(CashShopInfoHolder::ins); };
}

// The store gets a weak reference to this object, so the service must already be owned by a
// shared_ptr; otherwise weak_from_this yields an empty one.
void PurchaseService::Start(const std::vector<std::string>& products) {
  if (!setup_.store) {
    eng::LogWarn("no store is bound; purchases will fail");
    return;
  }
  setup_.store->Initialize(products, weak_from_this());
}

bool PurchaseService::IsReady() const {
  return UserData::data != nullptr && setup_.ready();
}

void PurchaseService::Buy(const std::string& productId, std::shared_ptr<ResultBox> box, double now) {
  // One buy at a time: a new request ends the one before it.
  if (pending_) EndPending(Result::Cancel);
  box->SetTry();
  // Stored before the store is asked, so an answer given during Purchase finds its box. With the
  // default time-out, a buy at 100 has its deadline at 280.
  pending_ = Pending{productId, std::move(box), now + setup_.timeoutSeconds};
  if (!setup_.store) return EndPending(Result::Fail);
  setup_.store->Purchase(productId);
}

void PurchaseService::Tick(double now) {
  // Callbacks run before the deadline check, so an answer that arrives in the frame of the
  // deadline still counts.
  if (setup_.store) setup_.store->DeliverCallbacks();
  while (!held_.empty() && IsReady()) {
    // Copied before the pop, which destroys the queue's element. Readiness is tested again for
    // each one, because Settle reads the player record.
    eng::StorePurchase purchase = held_.front();
    held_.pop_front();
    Settle(purchase);
  }
  // A box that was completed elsewhere is no longer Try; the wait is dropped without touching its
  // result.
  if (pending_ && !pending_->box->isTry()) pending_.reset();
  if (pending_ && now >= pending_->deadline) {
    eng::LogWarn("purchase of {} got no answer in time; reported as failed", pending_->productId);
    EndPending(Result::Fail);
  }
}

void PurchaseService::AppResumed(double now) {
  // Only ever shortens the wait. With a deadline of 280 and the default grace, resuming at 120
  // moves it to 125, while resuming at 278 leaves it at 280.
  if (pending_) pending_->deadline = std::min(pending_->deadline, now + setup_.resumeGraceSeconds);
}

void PurchaseService::OnStoreInitialized() {
  eng::LogInfo("Qel InAppPurchase 214 OnInitialized");
  initialised_ = true;
  answered_ = true;
}

void PurchaseService::OnStoreInitializeFailed(eng::StoreInitFailure why) {
  answered_ = true;
  eng::LogWarn("Qel InAppPurchase 182 Billing failed to initialize!");
  switch (why) {
    case eng::StoreInitFailure::PurchasingUnavailable: eng::LogWarn("Qel InAppPurchase 190 Billing disabled!"); break;
    case eng::StoreInitFailure::NoProductsAvailable:
      eng::LogWarn("Qel InAppPurchase 194 No products available for purchase!");
      break;
    case eng::StoreInitFailure::AppNotKnown:
      eng::LogWarn("Qel InAppPurchase 186 Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

void PurchaseService::OnPurchaseProcessed(const eng::StorePurchase& purchase) {
  eng::LogInfo("Qel InAppPurchase 233 purchasedProduct.definition.id:{}", purchase.productId);
  if (!IsReady()) {
    // The same transaction is held once. Held purchases are still unconfirmed and live only in
    // memory.
    bool known = std::any_of(held_.begin(), held_.end(), [&](const eng::StorePurchase& p) {
      return p.transactionId == purchase.transactionId;
    });
    if (!known) held_.push_back(purchase);
    return;
  }
  Settle(purchase);
}

void PurchaseService::OnPurchaseFailed(const std::string& productId, eng::StorePurchaseFailure why) {
  eng::LogInfo("purchase of {} failed: {}", productId, eng::ToString(why));
  // A failure for another product leaves the wait alone. The reason is only logged; the box gets
  // Cancel for each of them.
  if (pending_ && pending_->productId == productId) EndPending(Result::Cancel);
}

// Callers must have checked IsReady, since the player record is dereferenced here. Old ids are
// imported first, so that IsGranted sees them before anything is granted.
void PurchaseService::Settle(const eng::StorePurchase& purchase) {
  ImportLegacyLedger();
  if (PurchaseLedger::IsGranted(*UserData::data, purchase.transactionId)) {
    // The loaded save holds its goods (a duplicate, or a crash before the store heard
    // of it): only the store is still to be told.
    setup_.store->ConfirmPurchase(purchase);
    return;
  }
  bool mine = pending_ && pending_->productId == purchase.productId;
  auto goods = setup_.goodsOf(purchase.productId);
  if (goods && !PurchaseLedger::IsUsableId(purchase.transactionId)) {
    // Without an id it keeps, the game could grant it again; left to the store.
    eng::LogError("store delivered product {} under an unusable transaction id; left unconfirmed", purchase.productId);
    if (mine) EndPending(Result::Fail);
    return;
  }
  if (!goods) {
    // Left unconfirmed: a version that sells it will grant it.
    eng::LogError("store delivered product {} ({}), which the game does not sell", purchase.productId,
                  purchase.transactionId);
    if (mine) EndPending(Result::Fail);
    return;
  }
  bool granted = Grant(purchase, *goods);
  if (!mine) return;
  if (granted) {
    pending_->box->SetSuccess(Result::Success);
    pending_.reset();
  } else {
    EndPending(Result::Fail);
  }
}

bool PurchaseService::Grant(const eng::StorePurchase& purchase, const PurchaseGoods& goods) {
  UserData& u = *UserData::data;
  // Taken before any change so that a failed save can be undone exactly: 50 diamonds plus 100
  // become 150, then 50 again. The ledger is restored whole, along with the wallet.
  const int cash = u.cash(), gold = u.gold(), hearts = u.pLive;
  const std::vector<std::string> granted = u.grantedPurchases;
  u.cash(cash + goods.diamonds);
  u.gold(gold + goods.gold);
  u.pLive = hearts + goods.hearts;
  PurchaseLedger::Add(u, purchase.transactionId);
  Step(GrantStep::InRecord, purchase);
  // A service without a save function counts as a failed save, so nothing is confirmed.
  if (!setup_.save || !setup_.save()) {
    // Not on disk, so not granted: the record is put back as it was and the purchase is
    // left to the store, which delivers it again.
    u.cash(cash);
    u.gold(gold);
    u.pLive = hearts;
    u.grantedPurchases = granted;
    eng::LogError("purchase {} not granted now: the save failed; the store delivers it again", purchase.transactionId);
    return false;
  }
  Step(GrantStep::Saved, purchase);
  // Must follow the save. If the game stops between the two, the next delivery finds its id in the
  // record and is only confirmed, not granted twice.
  setup_.store->ConfirmPurchase(purchase);
  Step(GrantStep::Confirmed, purchase);
  eng::LogInfo("purchase {} of {} granted: {} diamonds, {} gold, {} hearts", purchase.transactionId,
               purchase.productId, goods.diamonds, goods.gold, goods.hearts);
  if (onGranted) onGranted(purchase.productId, goods);
  return true;
}

void PurchaseService::ImportLegacyLedger() {
  if (legacyImported_) return;
  // Set before the work, so one service tries the import once, whatever comes of it.
  legacyImported_ = true;
  const auto& file = setup_.legacyLedgerPath;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::size_t added = PurchaseLedger::ImportLegacyFile(file, *UserData::data);
  if (!std::filesystem::exists(file, ec)) return;  // unreadable: set aside
  // The file goes once the record that took its ids is on disk.
  if (added == 0 || (setup_.save && setup_.save())) {
    std::filesystem::remove(file, ec);
    eng::LogInfo("granted purchases of {} moved into the save", file.string());
  }
}

void PurchaseService::Step(GrantStep step, const eng::StorePurchase& purchase) {
  if (onGrantStep) onGrantStep(step, purchase);
}

void PurchaseService::EndPending(Result detail) {
  if (!pending_) return;
  // A box that already has its result keeps it; only one still in Try is failed.
  if (pending_->box->isTry()) pending_->box->SetFail(detail);
  pending_.reset();
}

}  // namespace game
