/*
 * Holds callbacks as closures that own their arguments until DeliverCallbacks runs them, in queue
 * order, against the listener.
 */
#include "engine/store/Store.h"

#include <algorithm>

namespace eng {

const char* ToString(StorePurchaseFailure why) {
  switch (why) {
    case StorePurchaseFailure::UserCancelled: return "cancelled by the player";
    case StorePurchaseFailure::NotInitialised: return "store not initialised";
    case StorePurchaseFailure::ProductUnavailable: return "product unavailable";
    case StorePurchaseFailure::StoreError: return "store error";
  }
  return "unknown";
}

void QueuedStore::DeliverCallbacks() {
  // A callback may buy again and so queue more; those wait for the next delivery.
  std::vector<Event> now;
  // The swap also keeps the loop valid: a callback that queues more could otherwise reallocate the
  // vector being walked.
  now.swap(queue_);
  for (auto& event : now) {
    // Locked afresh for each event, since a callback may release the listener's last owner; once
    // it is gone, the remaining events are dropped.
    auto listener = listener_.lock();
    if (!listener) return;
    event(*listener);
  }
}

void QueuedStore::QueueProcessed(StorePurchase purchase) {
  Queue([purchase = std::move(purchase)](StoreListener& l) { l.OnPurchaseProcessed(purchase); });
}

void QueuedStore::QueueFailed(std::string productId, StorePurchaseFailure why) {
  Queue([productId = std::move(productId), why](StoreListener& l) { l.OnPurchaseFailed(productId, why); });
}

bool QueuedStore::Knows(const std::string& productId) const {
  return std::find(products_.begin(), products_.end(), productId) != products_.end();
}

}  // namespace eng
