#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ItemRows.h"

#include <string>

namespace game {

// The parts every bag cell shows of an owned item: background, icon, class star and the face
// of the hero who wears it.
struct ItemCellParts {
  eng::Ref<eng::UISprite> stIconBg;
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::GameObject> goStar;
  eng::Ref<eng::UILabel> lbStar;
  eng::Ref<eng::UISprite> stFace;
};

// Shows or hides the object of a widget, when there is one.
template <class W>
void ShowWidget(const eng::Ref<W>& w, bool on) {
  if (w) w->gameObject().SetActive(on);
}

// Whether the id is an item the player owns now; a stale id reads as not owned.
bool IsOwnedItem(int itemId);

// Draws the item on the parts and returns its row; an empty or stale id shows only the
// background and gives null.
const ItemBase* DrawItemCell(const ItemCellParts& parts, int itemId);

// The text under a bag: an accessory's description whole, any other item's description up to
// its "#1" mark followed by its base stat; empty for no item.
std::string ItemBottomText(int itemId);

}  // namespace game
