/*
 * Connects booster buttons to QuorbStoreAssistant and keeps their price and visibility current.
 * Taps go through the assistant's static instance and do nothing without it.
 */
#include "game/shop/QuorbStorePurchaser.h"

#include "engine/core/GameObject.h"
#include "game/board/ItemCounter.h"
#include "game/player/ProfileAssistant.h"
#include "game/shop/QuorbStoreAssistant.h"
#include "game/ui/UIAssistant.h"
#include "game/ui/UiText.h"

namespace game {

void QuorbStorePurchaser::Start() {
  eng::Ref<QuorbStorePurchaser> self = this;
  if (purchaseButton)
    purchaseButton->onClick.AddListener([self] {
      if (self) self->Purchase();
    });
  // Registered under this object as the key, which OnDestroy uses to remove it. Purchase ends in
  // ItemCounter::RefreshAll.
  ItemCounter::refresh.Add(this, [self] {
    if (self) self->Refresh();
  });
}

void QuorbStorePurchaser::OnDestroy() { ItemCounter::refresh.Remove(this); }

void QuorbStorePurchaser::Purchase() {
  if (QuorbStoreAssistant::main) QuorbStoreAssistant::main->Purchase(seedsCount, goodId, goodCount);
}

void QuorbStorePurchaser::Refresh() {
  if (price) SetLabelText(*price, std::to_string(seedsCount));
  const bool onStore = UIAssistant::main && UIAssistant::main->currentPage == "Store";
  // The conditional makes a temporary optional, kept alive by the const reference. Without an
  // assistant or profile the booster counts as unaffordable.
  const auto& profile = ProfileAssistant::main ? ProfileAssistant::main->local_profile : std::nullopt;
  const bool affordable = profile && profile->Item(QuorbStoreAssistant::kSeed) >= seedsCount;
  // With 5 seeds and a price of 8 the button hides on "Store" but stays elsewhere, where a tap
  // opens that page.
  if (purchaseButton) purchaseButton->gameObject().SetActive(affordable || !onStore);
}

// Not registered with ItemCounter, so the price text is read again only on enabling or an explicit
// Refresh.
void QuorbStorePurchaserIAP::Start() {
  eng::Ref<QuorbStorePurchaserIAP> self = this;
  if (purchaseButton)
    purchaseButton->onClick.AddListener([self] {
      if (self) self->Purchase();
    });
}

void QuorbStorePurchaserIAP::Purchase() {
  if (QuorbStoreAssistant::main) QuorbStoreAssistant::main->PurchaseIAP(sku, goodId, goodCount);
}

void QuorbStorePurchaserIAP::Refresh() {
  if (!price) return;
  std::string text = "N/A";
  if (QuorbStoreAssistant::main) {
    const auto& prices = QuorbStoreAssistant::main->marketItemPrices;
    if (auto it = prices.find(sku); it != prices.end()) text = it->second;
  }
  SetLabelText(*price, text);
}

}  // namespace game
