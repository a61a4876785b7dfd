/*
 * Declares the menu panel, which registers itself in ins and hides on waking, then waits for
 * BringIn.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

namespace game {

// The main-menu button panel: smith, hero, rank, achievements and options.
class UiMain : public UiBase {
 public:
  static eng::Ref<UiMain> ins;

  eng::Ref<eng::UILabel> lbSmith;
  eng::Ref<eng::UILabel> lbHero;
  eng::Ref<eng::UILabel> lbRank;
  eng::Ref<eng::UILabel> lbArchieve;
  eng::Ref<eng::UILabel> lbOption;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;
  // BringIn calls this too; call it directly when the language changes while the panel is open.
  void UpdateLanguage();

  void OnUiUpgrade();
  void OnUi_OpenHeroInventory();
  void OnUiRanking();
  void OnUiAchieve();
  void OnUiOption();

 protected:
  void Awake() override { MakeSingleton(); }
};

}  // namespace game
