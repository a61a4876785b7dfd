#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

// One icon of the five-item result; a tap shows that item's details.
class ItemGachaResultIcon : public eng::ClonableComponent<ItemGachaResultIcon> {
 public:
  int itemId = -1;
  int itemIndex = -1;

  void OnHit();

 protected:
  void Awake() override;
};

// The five items of a five-fold weapon draw. Answers Ok or TryAgain through onClosed.
class UiItemResult5 : public UiBase {
 public:
  static eng::Ref<UiItemResult5> ins;
  static constexpr int kIcons = 5;

  std::vector<int> listItemIds;
  std::function<void(Result)> onClosed;
  eng::Ref<eng::Transform> tnItem5;
  Result result = Result::Null;
  eng::TemplateRef resIcon;
  std::vector<eng::Ref<eng::GameObject>> listIcons;
  eng::Ref<eng::UILabel> lbOk;
  eng::Ref<eng::UILabel> lbRetry;

  void MakeSingleton() override;
  // Needs the drawn items: refused, and logged, without them.
  void BringIn() override;
  void BringIn(std::vector<int> itemIds, std::function<void(Result)> closed);
  void DissMiss() override;
  void OnUiGachaOk() { Answer(Result::Ok); }
  void OnUiGachaAgain() { Answer(Result::TryAgain); }
  void ShowItemInfo(const ItemGachaResultIcon& icon);

 private:
  void Answer(Result r);
  void PlaceIcons();
  eng::Routine OpenRoutine();
};

}  // namespace game
