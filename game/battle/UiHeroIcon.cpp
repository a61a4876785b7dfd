/*
 * Keeps a map of hero icons and passes the bar's opening and closing on to them. Init builds the
 * map on its first call and resets the icons on every call, BringIn shows the bar and binds them,
 * and DissMiss releases them. Until Init has run, the other methods find no map and skip the
 * icons.
 */
#include "game/battle/UiHeroIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/UiItemHeroIcon.h"
#include "game/data/Const.h"
#include "game/ui/Util.h"

namespace game {

void UiHeroIcon::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiHeroIcon::Init() {
  if (!dicUiItemHeroIcon) {
    // Created before the icons, so a failed build is not repeated and lookups simply find fewer
    // heroes.
    dicUiItemHeroIcon.emplace();
    eng::Transform* parent = uiGrid ? &uiGrid->transform() : tnBody ? tnBody.get() : &transform();
    for (int hero : Const::HEROS_INDEX_ALL) {
      eng::GameObject* go = resItemHeroIcon ? world().resources().Instantiate(resItemHeroIcon, parent) : nullptr;
      auto* icon = go ? go->GetComponent<UiItemHeroIcon>() : nullptr;
      if (!icon) {
        eng::LogError("UiHeroIcon: the icon template makes no hero icon");
        if (go) world().DestroyImmediate(go);
        // The same template serves every hero, so the first failure ends the build.
        break;
      }
      go->SetName("HeroIcon_" + std::to_string(hero));
      Util::ChangeLayer(*go, gameObject().layer());
      go->SetActive(true);
      go->transform().SetLocalPosition({});
      icon->heroIndex = hero;
      (*dicUiItemHeroIcon)[hero] = icon;
    }
    if (uiGrid) uiGrid->Reposition();
  }
  for (auto& [hero, icon] : *dicUiItemHeroIcon)
    if (icon) icon->Init();
}

void UiHeroIcon::BringIn() {
  // Comes before the icons' BringIn because they start routines only while active in the
  // hierarchy.
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  if (!dicUiItemHeroIcon) return;
  for (auto& [hero, icon] : *dicUiItemHeroIcon)
    if (icon) icon->BringIn();
}

void UiHeroIcon::DissMiss() {
  if (dicUiItemHeroIcon)
    for (auto& [hero, icon] : *dicUiItemHeroIcon)
      if (icon) icon->Release();
  gameObject().SetActive(false);
  SetState(UiState::Closed);
}

UiItemHeroIcon* UiHeroIcon::GetIcon(int heroIndex) const {
  if (!dicUiItemHeroIcon) return nullptr;
  auto it = dicUiItemHeroIcon->find(heroIndex);
  return it == dicUiItemHeroIcon->end() ? nullptr : it->second.get();
}

void UiHeroIcon::ScoreToZero() {
  if (!dicUiItemHeroIcon) return;
  for (auto& [hero, icon] : *dicUiItemHeroIcon)
    if (icon) icon->saveDamage = icon->nextDamage = 0;
}

}  // namespace game
