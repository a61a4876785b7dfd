/*
 * Carries requests from the rules service to the lobby's screens, save and sound. MainManager's
 * start-up makes one and hands it to GameSystem when it creates that service. The object keeps no
 * state: screens are looked up through their static references at the time of the call, and an
 * empty one ends the call quietly or with a log line.
 */
#include "game/app/LobbyRulesHooks.h"

#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/audio/PSoundManager.h"
#include "game/data/Msg.h"
#include "game/lobby/UiInventory.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiOption.h"
#include "game/lobby/UiResource.h"
#include "game/player/SaveManager.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiMsg.h"

namespace game {

bool LobbyRulesHooks::SaveUserData() { return SaveManager::SaveUserData(); }

void LobbyRulesHooks::OpenInventory() {
  // Over a won level's result the lobby is not in its main state: the bag is sorted out over
  // the result, which stays for another try of Next.
  if (MainManager::ins && MainManager::ins->curState == MainManager::State::PlayGame) {
    // The empty callback leaves the lobby's state alone when the bag closes, whereas
    // In_HeroInventory passes one that goes back to In_Main.
    if (UiInventory::ins) UiInventory::ins->BringIn({});
    return;
  }
  // Takes effect only in the Main state, which In_HeroInventory checks itself.
  if (MainManager::ins) MainManager::ins->In_HeroInventory();
}

void LobbyRulesHooks::RebuildHeroUnit(const CharData& hero) {
  eng::LogInfo("rules: hero {} changed weapon; the battle units are not built yet", hero.icharacterindex);
}

void LobbyRulesHooks::HeroAccChanged(int heroId, int accId, const HeroStats& /*stats*/) {
  eng::LogInfo("rules: hero {} took accessory {}; the battle units are not built yet", heroId, accId);
}

void LobbyRulesHooks::LanguageChanged() {
  UiLanguage::OnLanguageChanged();
  // Only screens open at this moment are redrawn here.
  if (UiMain::ins && UiMain::ins->isOpen()) UiMain::ins->UpdateLanguage();
  if (UiOption::ins && UiOption::ins->isOpen()) UiOption::ins->UpdateDisplay();
}

void LobbyRulesHooks::GoodsChanged(GoodsType goods) {
  if (!UiResource::ins) return;
  UiResource& bar = *UiResource::ins;
  switch (goods) {
    case GoodsType::Heart: bar.ChangedHeart(); break;
    case GoodsType::Sandglass: bar.ChangedTimeTicket(); break;
    case GoodsType::Diamond: bar.ChangedDiamond(); break;
    case GoodsType::Gold: bar.ChangedGold(); break;
    case GoodsType::Cash: break;  // money is not counted in the game
  }
}

void LobbyRulesHooks::ShowShopMessage(const std::string& text) {
  // On the shop's own panel while it is open, else on the director's.
  UiCashShap* shop = UiCashShap::ins.get();
  if (shop && shop->isOpen() && shop->myPanel) {
    UiMsg::Create_BringIn(PopupType::Yes, text, *shop->myPanel, {}, shop->transform().parent());
    return;
  }
  MainManager* director = MainManager::ins.get();
  // The director's panel is the last resort; without it the text goes to the log alone.
  if (!director || !director->panelMsg) {
    eng::LogWarn("rules: no panel for the shop's message \"{}\"", text);
    return;
  }
  UiMsg::Create_BringIn(PopupType::Yes, text, *director->panelMsg, {}, director->tnMsgParent.get());
}

void LobbyRulesHooks::OpenShop(std::function<void(Result)> onSelect, BuyRequest onBuy) {
  if (!UiCashShap::ins) {
    eng::LogError("rules: the lobby has no cash shop");
    return;
  }
  // Both callbacks are moved on to the shop, so they must not be used after this call.
  UiCashShap::ins->BringIn(std::move(onSelect), std::move(onBuy));
}

void LobbyRulesHooks::CloseShop() {
  if (UiCashShap::ins) UiCashShap::ins->DissMiss();
}

void LobbyRulesHooks::PlayClick() { PSoundManager::QueueClick(); }

}  // namespace game
