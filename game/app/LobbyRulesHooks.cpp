#include "game/app/LobbyRulesHooks.h"

#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/audio/PSoundManager.h"
#include "game/data/Msg.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/player/SaveManager.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"

namespace game {

bool LobbyRulesHooks::SaveUserData() { return SaveManager::SaveUserData(); }

void LobbyRulesHooks::OpenInventory() {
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
  if (UiMain::ins && UiMain::ins->isOpen()) UiMain::ins->UpdateLanguage();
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
  // The shop's own panel comes with the shop screen; until then the director's panel shows it.
  MainManager* director = MainManager::ins.get();
  if (!director || !director->panelMsg) {
    eng::LogWarn("rules: no panel for the shop's message \"{}\"", text);
    return;
  }
  UiMsg::Create_BringIn(PopupType::Yes, text, *director->panelMsg, {}, director->tnMsgParent.get());
}

void LobbyRulesHooks::OpenShop(std::function<void(Result)> /*onSelect*/, BuyRequest /*onBuy*/) {
  // Told, not dropped: the player asked for it.
  eng::LogInfo("rules: the cash shop is not built yet; it does not open");
  if (!UiToast::ins) return;
  UiToast::ins->Init(Msg::COMING_SOON());
  UiToast::ins->BringIn();
}

void LobbyRulesHooks::CloseShop() { eng::LogInfo("rules: the cash shop is not built yet; nothing to close"); }

void LobbyRulesHooks::PlayClick() { PSoundManager::QueueClick(); }

}  // namespace game
