#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/lobby/AnvilCells.h"
#include "game/lobby/UpgradeScreens.h"

#include <array>
#include <functional>
#include <vector>

namespace game {

// What the anvil screen asks of the upgrade scene's director.
enum class SelectState : int32_t { Upgrade = 0, Close = 1, Gamble = 2 };

// The anvil screen: two bag weapons on two slots make a mix (same class, neither worn) or an
// upgrade (the higher class is the target, the other the consumed stuff). It only chooses;
// the director asks the rules service and plays the presentation.
class UiUpgrade : public UiFadeScreen {
 public:
  using Ids = std::array<int, 2>;
  static eng::Ref<UiUpgrade> ins;
  // Sprites of the action button by the first slot's role.
  static constexpr const char* kSpriteMix = "BSButton_B";
  static constexpr const char* kSpriteUpgrade = "BSButton_C";
  static constexpr const char* kSpriteNone = "ItemSort_00_";

  eng::Ref<eng::Transform> tnMsgParent;  // where message boxes of this screen go
  std::function<void(SelectState)> onNext;
  eng::Ref<eng::UILabel> lbBottomDesc;
  eng::Ref<eng::UILabel> lbUpgrade;

  Ids selectedIds{-1, -1};
  int selectedIndex = 0;
  std::array<eng::Ref<SlotItemAnvil>, 2> slotItemAnvils;
  std::array<AnvilState, 2> slotAnvilStates{AnvilState::Null, AnvilState::Null};
  std::array<eng::Ref<eng::Transform>, 2> tnSlotAnvils;  // where the two slots are made
  eng::TemplateRef resSlotItemAnvil;
  bool initSlotAnvil = true;

  eng::Ref<eng::UISprite> stBtnUpgradeOrMix;
  eng::Ref<eng::UILabel> lbBtnUpgradeOrMix;
  eng::Ref<eng::UILabel> lbCostUpgradeOrMix;

  eng::Ref<eng::UIGrid> uiGrid;
  eng::Ref<eng::UIScrollView> scrollView;
  eng::TemplateRef resSlotUpgradeItem;
  std::vector<eng::Ref<SlotUpgradeItem>> listSlotUpgradeItems;

  // The roles of the two slots' items.
  static std::array<AnvilState, 2> CalcSlotAnvilState(const Ids& ids);
  // Whether the item may go on the active slot, given what the slots hold.
  static bool IsSelectAbleId(int id, const Ids& ids, int activeIndex);

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(std::function<void(SelectState)> onSelect);
  void DissMiss() override;
  void GoCenter();
  void OnSelect_Close();
  void OnUiUpgrade_Mix();
  void OnSelectItemIcon(SlotUpgradeItem& cell);
  void OnSelectSlotAnvil(int index);

  void Update_Item_Anvil_TopInfo();
  void UpdateBottomInfo(int id);
  bool IsSelectAbleId(int id) const { return IsSelectAbleId(id, selectedIds, selectedIndex); }

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  void Fill();
  void InitSlotAnvil();
  void UpdateSlotAnvils();
  void CompleteGrid();
  void UpdateButton();
  void UpdateCells();
  void Answer(SelectState s);
};

}  // namespace game
