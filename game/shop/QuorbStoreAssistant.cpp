/*
 * Looks up catalogue entries by id and sells boosters for seeds held in the local profile.
 * Purchase changes the profile, saves it and refreshes the counters, in that order; PurchaseIAP
 * only stores a closure that would later call Purchase at a price of zero.
 */
#include "game/shop/QuorbStoreAssistant.h"

#include "game/audio/AudioAssistant.h"
#include "game/board/ItemCounter.h"
#include "game/player/ProfileAssistant.h"
#include "game/ui/UIAssistant.h"

namespace game {

eng::Ref<QuorbStoreAssistant> QuorbStoreAssistant::main;

const QuorbStoreAssistant::ItemInfo* QuorbStoreAssistant::GetItemByID(const std::string& id) const {
  for (const ItemInfo& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

const QuorbStoreAssistant::IAP* QuorbStoreAssistant::GetIAPByID(const std::string& id) const {
  for (const IAP& iap : iaps)
    if (iap.id == id) return &iap;
  return nullptr;
}

void QuorbStoreAssistant::Purchase(int seedsCount, const std::string& goodId, int goodCount) {
  if (!ProfileAssistant::main || !ProfileAssistant::main->local_profile) return;
  UserProfile& profile = *ProfileAssistant::main->local_profile;
  if (profile.Item(kSeed) < seedsCount) {
    if (UIAssistant::main) UIAssistant::main->ShowPage("Store");
    return;
  }
  profile.SetItem(kSeed, profile.Item(kSeed) - seedsCount);
  // Read after the seeds were written, so a good that is itself seeds adds up: 10 seeds, a price
  // of 3 and a count of 5 leave 12.
  profile.SetItem(goodId, profile.Item(goodId) + goodCount);
  ProfileAssistant::main->SaveUserInventory();
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("Buy");
}

void QuorbStoreAssistant::PurchaseIAP(const std::string& id, const std::string& goodId, int goodCount) {
  // An unknown id leaves any reward stored earlier in place.
  if (!GetIAPByID(id)) return;
  eng::Ref<QuorbStoreAssistant> self = this;
  iap_reward = [self, goodId, goodCount] {
    if (self) self->Purchase(0, goodId, goodCount);
  };
}

}  // namespace game
