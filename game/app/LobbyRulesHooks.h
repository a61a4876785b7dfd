#pragma once

#include "game/rules/RulesHooks.h"

namespace game {

// What the rules service reaches in the lobby: the save, the click, the resource bar, the
// hero inventory, the cash shop, the message boxes and the language popup. The battle
// units are not built yet; their calls are logged.
class LobbyRulesHooks : public RulesHooks {
 public:
  bool SaveUserData() override;
  void OpenInventory() override;
  void RebuildHeroUnit(const CharData& hero) override;
  void HeroAccChanged(int heroId, int accId, const HeroStats& stats) override;
  void LanguageChanged() override;
  void GoodsChanged(GoodsType goods) override;
  void ShowShopMessage(const std::string& text) override;
  void OpenShop(std::function<void(Result)> onSelect, BuyRequest onBuy) override;
  void CloseShop() override;
  void PlayClick() override;
};

}  // namespace game
