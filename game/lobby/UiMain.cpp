/*
 * Runs the lobby's main menu: it shows the panel, sets its captions and passes each button press
 * on. Four buttons go to MainManager and do nothing while it is absent, and the options button
 * opens UiOption directly.
 */
#include "game/lobby/UiMain.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/data/Msg.h"
#include "game/lobby/UiOption.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiMain> UiMain::ins;

void UiMain::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiMain::BringIn() {
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  // The captions are set at each opening, so a language chosen while the panel was hidden shows up
  // here.
  UpdateLanguage();
}

void UiMain::DissMiss() { gameObject().SetActive(false); }

void UiMain::UpdateLanguage() {
  if (lbSmith) SetLabelText(*lbSmith, Msg::SMITH());
  if (lbHero) SetLabelText(*lbHero, Msg::HERO());
  if (lbRank) SetLabelText(*lbRank, Msg::RANK());
  // The table has a row for it, so it follows the language like its neighbours.
  if (lbArchieve) SetLabelText(*lbArchieve, Msg::ARCHIEVE());
  if (lbOption) SetLabelText(*lbOption, Msg::OPTION());
}

void UiMain::OnUiUpgrade() {
  if (MainManager::ins) MainManager::ins->In_Upgrade();
}
void UiMain::OnUi_OpenHeroInventory() {
  if (MainManager::ins) MainManager::ins->In_HeroInventory();
}
void UiMain::OnUiRanking() {
  if (MainManager::ins) MainManager::ins->In_Rank();
}
void UiMain::OnUiAchieve() {
  if (MainManager::ins) MainManager::ins->In_Achieve();
}

void UiMain::OnUiOption() {
  if (!UiOption::ins) {
    eng::LogError("Qel UiMain: the lobby has no options screen");
    return;
  }
  // UiOption does not close itself on exit. It reports Cancel, and this callback has to dismiss
  // it.
  UiOption::ins->BringIn([](Result r) {
    if (r == Result::Cancel && UiOption::ins) UiOption::ins->DissMiss();
  });
}

}  // namespace game
