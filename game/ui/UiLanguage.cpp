/*
 * Passes a pressed language button on to the rules service and redraws buttons and labels from the
 * current language. OnUi_Hit redraws nothing itself; OnLanguageChanged refreshes the popup and the
 * labels together.
 */
#include "game/ui/UiLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiLanguage> UiLanguage::ins;

void LeafLngSelected::Awake() {
  RegisterMessage("OnClick", [this]() { OnUi_Hit(); });
}

void LeafLngSelected::OnUi_Hit() {
  if (GameSystem::ins) GameSystem::ins->ChangeLanguage(lng);
}

void LeafLngSelected::UpdateDisplay() {
  if (stBg) stBg->spriteName = lng == LngKit::currentLanguage() ? BgOn : BgOff;
}

void LeafLng::OnEnable() {
  // Before the item data is ready the label keeps its text.
  if (ItemDic::initComplete()) UpdateDisaply();
  UpdateDisplay_OnEnable();
}

void LeafLng::UpdateDisaply() {
  if (lbLng) SetLabelText(*lbLng, Msg::Get(0));
}

void UiLanguage::MakeSingleton() {
  // Set before hiding, so the popup can be reached while inactive.
  ins = this;
  gameObject().SetActive(false);
}

void UiLanguage::BringIn(std::function<void(Result)> onSelect) {
  // Replaced even when the popup is already shown and OpenPopup does nothing.
  onSelect_ = std::move(onSelect);
  OpenPopup(look(), BackEvent::Of(this, &UiLanguage::TryExit), [this]() { UpdateDisplay(); });
}

void UiLanguage::DissMiss() { ClosePopup(look()); }

void UiLanguage::TryExit() {
  // Only reports Cancel; the popup stays up until DissMiss is called.
  if (onSelect_) onSelect_(Result::Cancel);
}

void UiLanguage::UpdateDisplay() {
  for (auto& leaf : leafLngSelecteds)
    if (leaf) leaf->UpdateDisplay();
}

void UiLanguage::OnLanguageChanged() {
  if (ins) ins->UpdateDisplay();
  if (eng::World* world = eng::World::Current())
    for (LeafLng* label : world->FindObjectsOfType<LeafLng>()) label->UpdateDisaply();
}

}  // namespace game
