// What the battle shows through the level's display: the banner and the hero icon bar, each
// only when the level has it.
#include "game/battle/BattleHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/GameCamera.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UiItemHeroIcon.h"
#include "game/battle/UiShakkingBattleState.h"
#include "game/ui/UiCam.h"

namespace game {

void BattleHooks::SetBannerText(Banner text) {
  UiShakkingBattleState* banner = UiShakkingBattleState::ins.get();
  // A level without the banner drops the text; it is not kept for a later one.
  if (!banner) return;
  switch (text) {
    case Banner::Atk: banner->SetText_Atk(); break;
    case Banner::Def: banner->SetText_Def(); break;
    case Banner::Battle: banner->SetText_Battle(); break;
  }
}

void BattleHooks::BannerIn() {
  if (UiShakkingBattleState::ins) UiShakkingBattleState::ins->BringIn();
}

void BattleHooks::BannerOut() {
  if (UiShakkingBattleState::ins) UiShakkingBattleState::ins->DissMiss();
}

// The icon and the fight are seen by different cameras. The icon's world position is turned into a
// screen point by the UI camera, and the field camera turns that point back into its own world,
// where it covers the same spot on screen.
std::optional<eng::Vector3> BattleHooks::HeroIconPosition(int hero) const {
  const UiItemHeroIcon* icon = UiHeroIcon::ins ? UiHeroIcon::ins->GetIcon(hero) : nullptr;
  const eng::Camera* ui = UiCam::ins ? UiCam::ins->cam.get() : nullptr;
  const eng::Camera* field = GameCamera::main ? GameCamera::main->cam.get() : nullptr;
  // Both cameras and an icon active in the hierarchy are needed; a hidden bar therefore gives no
  // position.
  if (!icon || !ui || !field || !icon->gameObject().activeInHierarchy()) return std::nullopt;
  return field->ScreenToWorldPoint(ui->WorldToScreenPoint(icon->transform().position()));
}

void BattleHooks::RefreshHeroIcon(int hero) {
  if (UiItemHeroIcon* icon = UiHeroIcon::ins ? UiHeroIcon::ins->GetIcon(hero) : nullptr) icon->UpdateDisplayA(true);
}

}  // namespace game
