#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/app/Result.h"
#include "game/lobby/InventorySort.h"
#include "game/ui/UiAnimationCounter.h"

namespace game {

// One bag cell; its object name is its sort key.
class ItemIcon : public eng::Component {
 public:
  int id = -1;  // owned item id, -1 empty
  eng::Ref<eng::UISprite> stIconBg;
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::GameObject> goNew;
  eng::Ref<eng::GameObject> goStar;
  eng::Ref<eng::UILabel> lbStar;
  eng::Ref<eng::GameObject> goFilter;
  eng::Ref<eng::UISprite> stFace;
  eng::Ref<eng::GameObject> goSelect;
  eng::Ref<eng::GameObject> goSelectSell;

  // Empty: -1, or an id the player no longer owns.
  bool IsEmpty() const;
  void UpdateDisplay(CategoryType category, SortingType sort);
  void OnHit();

 protected:
  void Awake() override;
};

// An equipment slot of the shown hero: '2' weapon, '4' accessory.
class ItemIconSall : public eng::Component {
 public:
  int id = -1;
  int accSlot = 0;
  char itemType = ' ';
  eng::Ref<eng::GameObject> goTab;
  eng::Ref<eng::GameObject> goStar;
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::UILabel> lbStar;
  eng::Ref<eng::Collider> colTrigger;

  void UpdateDisplay(int itemId, char type);
  void OnHit();

 protected:
  void Awake() override;
};

// A hero of the selector; locked heroes show their diamond price.
class ItemInventoryIcon : public eng::Component {
 public:
  int heroId = -1;
  eng::Ref<eng::UISprite> stFace;
  eng::Ref<eng::GameObject> goLock;
  eng::Ref<eng::GameObject> goSelectMark;
  eng::Ref<eng::UILabel> lbCashCost;

  void UpdateDisplay(int hero, int selectedHero);
  void OnUiHit();

 protected:
  void Awake() override;
};

// A cell that buys five more bag cells for diamonds.
class LeafPlusBag : public eng::Component {
 public:
  eng::Ref<UiAnimationCounter> animCounter;

  void OnUi_PlusBag();

 protected:
  void Awake() override;

 private:
  UiAnimationCounter& Counter();
};

// A sprite that shows an item; its ChangeIcon is left empty.
class UiItemIcon : public eng::Component {
 public:
  eng::Ref<eng::UISprite> stIcon;
  void ChangeIcon(int /*itemIndex*/) {}

 protected:
  void Awake() override {
    if (!stIcon) stIcon = gameObject().GetComponent<eng::UISprite>();
  }
};

}  // namespace game
