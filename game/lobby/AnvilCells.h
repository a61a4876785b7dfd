#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/lobby/ItemCellLook.h"

#include <functional>

namespace game {

// The role of an item on the anvil.
enum class AnvilState : int32_t { Null = 0, Mix = 1, Upgrade = 2, Stuff = 3 };

// One of the two anvil slots; a tap reports the slot's index.
class SlotItemAnvil : public eng::Component {
 public:
  int index = 0;
  int preItemId = -1;
  int curItemId = -1;
  eng::Ref<eng::GameObject> goSlotEffect;  // replayed when an item lands
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::UISprite> stIconEmpty;
  eng::Ref<eng::UISprite> stSelect;  // the active slot's mark
  eng::Ref<eng::GameObject> goStar;
  eng::Ref<eng::UILabel> lbStar;
  std::function<void(int)> onHit;

  // Shows the item (or the empty slot) and whether the slot is the active one.
  void UpdateDisplay(int itemId, bool active);
  void OnHit();

 protected:
  void Awake() override;
};

// A bag cell of the anvil screen: the item, a filter over what cannot be chosen, and the
// role label of an item on the anvil.
class SlotUpgradeItem : public eng::Component {
 public:
  int id = -1;
  eng::Ref<eng::UISprite> stIconBg;
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::GameObject> goStar;
  eng::Ref<eng::UILabel> lbStar;
  eng::Ref<eng::GameObject> goFilter;
  eng::Ref<eng::UISprite> stFace;
  eng::Ref<eng::UISprite> stSelect;
  eng::Ref<eng::UILabel> lbAnvil;
  eng::Color colorMixForFilter = eng::Color::White();
  eng::Color colorMixForText = eng::Color::White();
  eng::Color colorUpgradeForFilter = eng::Color::White();
  eng::Color colorUpgradeForText = eng::Color::White();
  bool selectAble = false;
  bool seleted = false;
  AnvilState anvilState = AnvilState::Null;

  bool IsEmpty() const { return !IsOwnedItem(id); }
  void UpdateDisplayA(bool selectAble, bool seleted, AnvilState anvilState);
  void OnHit();

 protected:
  void Awake() override;
};

}  // namespace game
