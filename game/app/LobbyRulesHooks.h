#pragma once

#include "game/rules/RulesHooks.h"

namespace game {

// What the rules service reaches in the lobby: the save, the click, the resource bar and the
// language popup.
class LobbyRulesHooks : public RulesHooks {
 public:
  bool SaveUserData() override;
  void GoodsChanged(GoodsType goods) override;
  void PlayClick() override;
  void ShowShopMessage(const std::string& text) override;
  void LanguageChanged() override;
  void OpenInventory() override;
  // Until the cash shop exists, a request for it says "not yet" rather than nothing.
  void OpenShop(std::function<void(Result)> onSelect, BuyRequest onBuy) override;
};

}  // namespace game
