/*
 * Draws the anvil screen's two kinds of cell and passes their taps on. Both leave the shared item
 * look to DrawItemCell and add their own marks around it. A slot reports its index through the
 * onHit callback, while a bag cell hands itself to UiUpgrade.
 */
#include "game/lobby/AnvilCells.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/lobby/UiUpgrade.h"
#include "game/ui/UiText.h"

namespace game {

// --- Anvil slot

void SlotItemAnvil::Awake() {
  RegisterMessage("OnClick", [this] { OnHit(); });
}

void SlotItemAnvil::OnHit() {
  if (onHit) onHit(index);
}

void SlotItemAnvil::UpdateDisplay(int itemId, bool active) {
  // The previous id is kept so that a redraw of the same item can be told from an arrival: -1 then
  // 5 plays the effect, 5 then 5 doesn't.
  preItemId = curItemId;
  curItemId = itemId;
  const ItemBase* row = DrawItemCell({{}, stIcon, goStar, lbStar, {}}, itemId);
  ShowWidget(stIconEmpty, row == nullptr);
  ShowWidget(stSelect, active);
  // The landing effect plays only when a new item arrives.
  if (goSlotEffect && row && curItemId != preItemId) {
    // Switching off first makes the activation a real change even when the effect object is still
    // on from the last item.
    goSlotEffect->SetActive(false);
    goSlotEffect->SetActive(true);
  }
}

// --- Bag cell

void SlotUpgradeItem::Awake() {
  RegisterMessage("OnClick", [this] { OnHit(); });
}

void SlotUpgradeItem::OnHit() {
  if (UiUpgrade::ins) UiUpgrade::ins->OnSelectItemIcon(*this);
}

void SlotUpgradeItem::UpdateDisplayA(bool selectable, bool selected, AnvilState state) {
  selectAble = selectable;
  seleted = selected;
  anvilState = state;
  if (goFilter) goFilter->SetActive(false);
  ShowWidget(stSelect, false);
  ShowWidget(lbAnvil, false);
  // The marks were hidden above, so a reused cell that is now empty can leave here without showing
  // its old state.
  if (!DrawItemCell({stIconBg, stIcon, goStar, lbStar, stFace}, id)) return;
  if (goFilter) goFilter->SetActive(!selectable);
  if (selected && stSelect) {
    stSelect->gameObject().SetActive(true);
    stSelect->color = state == AnvilState::Mix                                       ? colorMixForFilter
                      : state == AnvilState::Upgrade || state == AnvilState::Stuff ? colorUpgradeForFilter
                                                                                      : eng::Color::White();
  }
  // An item with no role on the anvil keeps its label hidden.
  if (state == AnvilState::Null || !lbAnvil) return;
  lbAnvil->gameObject().SetActive(true);
  lbAnvil->applyGradient = true;
  const bool mix = state == AnvilState::Mix;
  lbAnvil->gradientBottom = mix ? colorMixForText : colorUpgradeForText;
  SetLabelText(*lbAnvil, mix ? Msg::MIX() : state == AnvilState::Stuff ? Msg::STUFF() : Msg::UPGRADE());
}

}  // namespace game
