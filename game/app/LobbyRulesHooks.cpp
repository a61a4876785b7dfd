#include "game/app/LobbyRulesHooks.h"

#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/audio/PSoundManager.h"
#include "game/data/Msg.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/player/SaveManager.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiToast.h"

namespace game {

bool LobbyRulesHooks::SaveUserData() { return SaveManager::SaveUserData(); }

void LobbyRulesHooks::GoodsChanged(GoodsType goods) {
  if (goods == GoodsType::Heart && UiResource::ins) UiResource::ins->ChangedHeart();
}

void LobbyRulesHooks::PlayClick() { PSoundManager::QueueClick(); }

void LobbyRulesHooks::LanguageChanged() {
  UiLanguage::OnLanguageChanged();
  if (UiMain::ins && UiMain::ins->isOpen()) UiMain::ins->UpdateLanguage();
}

void LobbyRulesHooks::OpenInventory() {
  if (MainManager::ins) MainManager::ins->In_HeroInventory();
}

void LobbyRulesHooks::OpenShop(std::function<void(Result)> /*onSelect*/, BuyRequest /*onBuy*/) {
  eng::LogWarn("the cash shop is not in this build yet");
  if (!UiToast::ins) return;
  UiToast::ins->Init(Msg::NOT_YET());
  UiToast::ins->BringIn();
}

void LobbyRulesHooks::ShowShopMessage(const std::string& text) {
  if (!UiToast::ins) return;
  UiToast::ins->Init(text);
  UiToast::ins->BringIn();
}

}  // namespace game
