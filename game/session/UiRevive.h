/*
 * Declares a popup that reports the player's choice through callbacks: the three-argument BringIn
 * takes the unit and both callbacks, a tap on an icon recounts the hearts, and OnRevive or OnClose
 * passes a Result to onSelect.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

class BattleUnit;
class ItemReviveHeroDeath;

// The revive offer: the dead heroes as check icons, one heart for each checked. It only
// answers; the battle revives and closes it.
class UiRevive : public UiBase {
 public:
  static eng::Ref<UiRevive> ins;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::UILabel> DescText;
  eng::Ref<eng::UILabel> OKText;
  std::function<void(Result)> onSelect;
  std::function<void()> onClosed;
  eng::Ref<BattleUnit> battleUnit;
  bool init = true;
  eng::TemplateRef res;
  eng::Ref<eng::UIGrid> grid;
  std::vector<eng::Ref<ItemReviveHeroDeath>> listIcons;
  eng::Ref<eng::UILabel> lbNeedHeart;
  eng::Ref<eng::UILabel> lbCancel;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  // The plain opening does nothing here, since an offer needs a unit and its callbacks.
  void BringIn() override {}
  void BringIn(BattleUnit* unit, std::function<void(Result)> select, std::function<void()> closed);
  void DissMiss() override;

  // The answer carries only Yes, not the checked heroes; without onSelect the tap is ignored.
  void OnRevive() {
    if (onSelect) onSelect(Result::Yes);
  }
  // Reports Null instead of staying silent, so the receiver of onSelect hears of this choice too.
  void OnClose() {
    if (onSelect) onSelect(Result::Null);
  }
  void OnHitSomeOneIcon() { CountHearts(); }
  std::vector<int> GetReviveWantHeros() const;

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDestroy() override;

 private:
  void RebuildIcons();
  void CountHearts();
  eng::Routine Opening();
};

}  // namespace game
