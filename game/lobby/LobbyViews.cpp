/*
 * Fills small lobby labels from the player record, the game settings and the stage table. The two
 * text views refresh when they are enabled, while ViewMissionReward changes only when
 * UpdateDisplay is called.
 */
#include "game/lobby/LobbyViews.h"

#include "engine/core/GameObject.h"
#include "game/data/ItemStage.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <string>

namespace game {

void ViewLastUpdate::Awake() {
  if (!lbText) lbText = gameObject().GetComponent<eng::UILabel>();
}

void ViewLastUpdate::UpdateDisaply() {
  // Without a label or a player record the old text stays.
  if (!lbText || !UserData::data) return;
  SetLabelText(*lbText, Util::Format("Last updated : {0}", {UserData::data->lastUpdatedInCloud}));
}

void ViewGameVersion::OnEnable() {
  if (lbVersion) SetLabelText(*lbVersion, Util::Format("ver.{0}", {GameSetting::GameVersion}));
}

void ViewMissionReward::UpdateDisplay() {
  // Hides all rows first, so one from an earlier stage can't linger; an unknown reward type then
  // shows none.
  for (auto* row : {&goDia, &goTime, &goLife, &goGold})
    if (*row) (*row)->SetActive(false);
  auto show = [](eng::Ref<eng::GameObject>& row, eng::Ref<eng::UILabel>& label, const std::string& amount) {
    if (row) row->SetActive(true);
    std::string text(1, '+');
    text += amount;
    if (label) SetLabelText(*label, text);
  };
  int code = GameSetting::selectedStageIdxA();
  // A cleared stage shows a flat 50 gold in place of its table reward.
  if (UserData::data && UserData::data->IsClearStage(code)) {
    show(goGold, lbGold, Util::IntToCost(50));
    return;
  }
  const ItemStage& row = ItemStage::Get(code);
  switch (row.irewardtype) {
    case 1: show(goDia, lbDia, std::to_string(row.imissionqty)); break;
    case 2: show(goGold, lbGold, Util::IntToCost(row.imissionqty)); break;
    // A quantity of 5 here shows the life row with "+5".
    case 3: show(goLife, lbLife, std::to_string(row.imissionqty)); break;
    case 4: show(goTime, lbTime, std::to_string(row.imissionqty)); break;
    default: break;
  }
}

}  // namespace game
