#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The booster store of the board's pages: a catalogue of boosters bought with the board
// profile's seeds, and real-money products that no store backs yet (their buy is a stub).
class QuorbStoreAssistant : public eng::Component {
 public:
  static constexpr const char* kSeed = "seed";

  struct ItemInfo {
    std::string name;
    std::string id;
    std::string description;
  };
  struct IAP {
    std::string id;
    std::string sku;
    std::string name;
    std::string description;
  };

  static eng::Ref<QuorbStoreAssistant> main;

  std::vector<ItemInfo> items;
  std::vector<IAP> iaps;
  std::map<std::string, std::string> marketItemPrices;  // nothing fills it
  std::function<void()> iap_reward = [] {};

  const ItemInfo* GetItemByID(const std::string& id) const;
  const IAP* GetIAPByID(const std::string& id) const;

  void Init() {}
  void InitializePurchasing() {}
  void UpdatePrices() {}
  void BuyProductID(const std::string& /*id*/) {}
  bool IsInitialized() const { return false; }

  // Without enough seeds the "Store" page opens; else the seeds buy the booster, the profile
  // is saved and "Buy" sounds.
  void Purchase(int seedsCount, const std::string& goodId, int goodCount);
  // Prepares the grant of a real-money product; nothing buys it, so nothing runs it.
  void PurchaseIAP(const std::string& id, const std::string& goodId, int goodCount);

 protected:
  void Awake() override { main = this; }
};

}  // namespace game
