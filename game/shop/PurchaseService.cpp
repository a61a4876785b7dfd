#include "game/shop/PurchaseService.h"

#include "engine/log/Log.h"
#include "game/player/UserData.h"

#include <algorithm>

namespace game {

PurchaseService::PurchaseService(Setup setup)
    : setup_(std::move(setup)), ledger_(setup_.ledgerPath, setup_.savePath) {
  if (!setup_.goodsOf) setup_.goodsOf = GoodsOfProduct;
}

void PurchaseService::Start(const std::vector<std::string>& products) {
  ledger_.Open();
  if (!setup_.store) {
    eng::LogWarn("no store is bound; purchases will fail");
    return;
  }
  setup_.store->Initialize(products, weak_from_this());
}

bool PurchaseService::IsReady() const {
  return UserData::data != nullptr && (!setup_.ready || setup_.ready());
}

void PurchaseService::Buy(const std::string& productId, std::shared_ptr<ResultBox> box, double now) {
  // One buy at a time: a new request ends the one before it.
  if (pending_) EndPending(Result::Cancel);
  box->SetTry();
  pending_ = Pending{productId, std::move(box), now + setup_.timeoutSeconds};
  if (!setup_.store) return EndPending(Result::Fail);
  setup_.store->Purchase(productId);
}

void PurchaseService::Tick(double now) {
  if (setup_.store) setup_.store->DeliverCallbacks();
  while (!held_.empty() && IsReady()) {
    eng::StorePurchase purchase = held_.front();
    held_.pop_front();
    Settle(purchase);
  }
  if (pending_ && !pending_->box->isTry()) pending_.reset();
  if (pending_ && now >= pending_->deadline) {
    eng::LogWarn("purchase of {} got no answer in time; reported as failed", pending_->productId);
    EndPending(Result::Fail);
  }
}

void PurchaseService::AppResumed(double now) {
  if (pending_) pending_->deadline = std::min(pending_->deadline, now + setup_.resumeGraceSeconds);
}

void PurchaseService::OnStoreInitialized() {
  eng::LogInfo("Qel InAppPurchase 214 OnInitialized");
  initialised_ = true;
}

void PurchaseService::OnStoreInitializeFailed(eng::StoreInitFailure why) {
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
  if (pending_ && pending_->productId == productId) EndPending(Result::Cancel);
}

void PurchaseService::Settle(const eng::StorePurchase& purchase) {
  if (ledger_.IsGranted(purchase.transactionId)) {
    // Granted before (a duplicate, or a crash before the store heard of it): only the
    // store is still to be told.
    setup_.store->ConfirmPurchase(purchase);
    return;
  }
  bool mine = pending_ && pending_->productId == purchase.productId;
  auto goods = setup_.goodsOf(purchase.productId);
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
  if (!ledger_.BeginGrant(purchase)) {
    eng::LogError("purchase {} not granted now: the ledger cannot be written; the store delivers it again",
                  purchase.transactionId);
    return false;
  }
  Step(GrantStep::Begun, purchase);
  UserData& u = *UserData::data;
  u.cash(u.cash() + goods.diamonds);
  u.gold(u.gold() + goods.gold);
  u.pLive += goods.hearts;
  Step(GrantStep::InRecord, purchase);
  if (!setup_.save || !setup_.save()) {
    // Not on disk, so not granted: take the goods back and leave the purchase to the
    // store, which delivers it again.
    u.cash(u.cash() - goods.diamonds);
    u.gold(u.gold() - goods.gold);
    u.pLive -= goods.hearts;
    ledger_.AbortGrant(purchase.transactionId);
    eng::LogError("purchase {} not granted now: the save failed; the store delivers it again", purchase.transactionId);
    return false;
  }
  Step(GrantStep::Saved, purchase);
  ledger_.CommitGrant(purchase.transactionId);
  Step(GrantStep::Committed, purchase);
  setup_.store->ConfirmPurchase(purchase);
  Step(GrantStep::Confirmed, purchase);
  eng::LogInfo("purchase {} of {} granted: {} diamonds, {} gold, {} hearts", purchase.transactionId,
               purchase.productId, goods.diamonds, goods.gold, goods.hearts);
  if (onGranted) onGranted(purchase.productId, goods);
  return true;
}

void PurchaseService::Step(GrantStep step, const eng::StorePurchase& purchase) {
  if (onGrantStep) onGrantStep(step, purchase);
}

void PurchaseService::EndPending(Result detail) {
  if (!pending_) return;
  if (pending_->box->isTry()) pending_->box->SetFail(detail);
  pending_.reset();
}

}  // namespace game
