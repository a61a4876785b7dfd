#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "game/ui/UiBase.h"

#include <map>
#include <optional>

namespace game {

class UiItemHeroIcon;

// The bar of the six hero icons under the fight. Built once per level at its first Init;
// shown for the session and closed when the level is left.
class UiHeroIcon : public UiBase {
 public:
  static inline eng::Ref<UiHeroIcon> ins;

  std::optional<std::map<int, eng::Ref<UiItemHeroIcon>>> dicUiItemHeroIcon;
  eng::Ref<eng::Transform> tnBody;
  eng::TemplateRef resItemHeroIcon;
  eng::Ref<eng::UIGrid> uiGrid;

  void MakeSingleton() override;
  void Init();
  void BringIn() override;
  void DissMiss() override;
  // The hero's icon; null when the bar has none for it.
  UiItemHeroIcon* GetIcon(int heroIndex) const;
  // Bonus time counts experience from 0.
  void ScoreToZero();

 protected:
  void OnDestroy() override {
    if (ins == this) ins.Reset();
  }
};

}  // namespace game
