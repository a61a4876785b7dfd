#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/app/Result.h"
#include "game/lobby/InventoryCells.h"
#include "game/lobby/InventorySort.h"
#include "game/ui/LabelAnim.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The hero inventory: pick a party hero, see their stats, browse the sorted bag, equip a bag
// item on a slot, sell in a multi-select mode and buy bag room. Every change goes through
// the rules service; the window only shows and forwards.
class UiInventory : public UiBase {
 public:
  static eng::Ref<UiInventory> ins;
  static constexpr int kPlusBagCells = 5;
  static constexpr int kPlusBagPrice = 3;

  // Bag.
  eng::Ref<ItemIcon> selectedItemIcon;
  int preSelectedItemId = -1;
  eng::TemplateRef goResItem;
  eng::TemplateRef resPlusBag;
  eng::Ref<eng::UIGrid> uiGridItem;
  eng::Ref<eng::UIScrollView> scrollItem;  // scrolls the bag grid; may be empty
  std::vector<eng::Ref<ItemIcon>> listItemIcons;
  bool isHideResItem = false;
  std::vector<eng::Ref<LeafPlusBag>> plusBagItems;
  eng::Ref<eng::UILabel> lbBottomDesc;

  // Hero panel.
  eng::Ref<eng::UILabel> lbName;
  eng::Ref<eng::UILabel> lbSkillCount;
  eng::Ref<eng::UILabel> lbLevel;
  eng::Ref<eng::UILabel> lbExp;
  eng::Ref<LabelAnim> lbAtk;
  eng::Ref<LabelAnim> lbDef;
  eng::Ref<eng::UISprite> stExpGauge;
  eng::Ref<eng::Transform> tnHeroPos;
  eng::Ref<eng::UISprite> stHeroModel;  // the hero shown at the stand

  // Hero selector.
  bool makeHeroIcon = true;
  std::vector<eng::Ref<ItemInventoryIcon>> itemInventoryIcons;
  eng::TemplateRef resItemInventoryIcon;
  eng::Ref<eng::UIGrid> gridHeroIcon;
  int selectedHeroId = -1;

  // Equip slots.
  eng::Ref<ItemIconSall> itemIconSmall_weapon;
  eng::Ref<ItemIconSall> itemIconSmall_acc01;

  // Sell mode.
  bool sellMode = false;
  std::vector<int> sellItems;
  eng::AudioClipHandle sndSellItem;
  eng::Ref<eng::GameObject> goSellMode;

  SortingType sortingType = SortingType::Power;
  eng::Ref<eng::UILabel> lbSortTitle;
  CategoryType category = CategoryType::Weapon;
  eng::Ref<eng::UILabel> lbCategory;
  eng::Ref<eng::UILabel> lbType;
  eng::Ref<eng::UILabel> lbSort;
  eng::Ref<eng::UILabel> lbSell;

  // Where message boxes of the window go: its panel, under the lobby's UI root.
  eng::Ref<eng::Transform> tnMsgParent;

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(std::function<void()> onAfterDissMiss);
  void DissMiss() override;
  void OnExit() { DissMiss(); }
  bool isOpen() const { return gameObject().activeSelf(); }

  void UpdateDisplay();
  void SelectHeroIcon(int heroId);
  void UpdateInfo(bool changeAni);
  void UpdateItem();
  void SelectItemIcon(ItemIcon& cell);
  void UpdateBottom();
  void UpdateItemIconSmall();
  bool IsEquipAbleBySeletItem(const ItemIconSall& slot) const;
  void ChangeItem(ItemIconSall& slot);
  void OnUiToggleSorting();
  void OnUiToggleCategory();
  void OnBtnSell();

  // The selected cell's owned item, -1 when none or empty.
  int SelectedItemId() const;
  // The bag cells in the grid's order.
  std::vector<ItemIcon*> CellsInOrder() const;

  // The bag-extension flow of an extension cell: ask, pay, then refresh or tell.
  void AskPlusBag(LeafPlusBag& leaf);

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  void UpdateInventoryIcons();
  void InitItemSlot();
  void SetItemIcon();
  void UpdateItemIcon();
  void RepositionGrid();
  void ChangeSellMode(bool on);
  bool SelectSellItem(int itemId);
  void OpenShopAfterRefusal();
  eng::UIPanel* Panel() const;

  std::function<void()> onAfterDissMiss_;
};

}  // namespace game
