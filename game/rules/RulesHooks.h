#pragma once

#include "game/app/Result.h"
#include "game/player/CharData.h"
#include "game/rules/RulesTypes.h"

#include <functional>
#include <string>

namespace game {

// What the rules service asks of the rest of the game: the save, the screens it
// refreshes and the popups it opens. The lobby binds the real ones; until a
// screen exists its call does nothing, and tests record the calls.
class RulesHooks {
 public:
  using BuyFinished = std::function<void(const ResultBox&)>;
  using BuyRequest = std::function<void(int code, BuyFinished onFinish)>;

  virtual ~RulesHooks() = default;

  // Writes the whole player record; false when nothing reached the disk.
  virtual bool SaveUserData() { return false; }

  virtual void OpenInventory() {}
  // The roster rebuilds the hero's unit after a weapon change.
  virtual void RebuildHeroUnit(const CharData& /*hero*/) {}
  // The hero's unit takes the new accessory and these stats.
  virtual void HeroAccChanged(int /*heroId*/, int /*accId*/, const HeroStats& /*stats*/) {}
  // The language popup, the options screen and the main menu redraw their texts.
  virtual void LanguageChanged() {}
  // The resource bar shows the new count of one kind of goods.
  virtual void GoodsChanged(GoodsType /*goods*/) {}
  // A message box with one OK button on the cash shop's panel.
  virtual void ShowShopMessage(const std::string& /*text*/) {}
  virtual void OpenShop(std::function<void(Result)> /*onSelect*/, BuyRequest /*onBuy*/) {}
  virtual void CloseShop() {}
  virtual void PlayClick() {}
};

}  // namespace game
