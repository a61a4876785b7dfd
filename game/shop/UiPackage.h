#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

namespace eng {
class Settings;
class World;
}  // namespace eng

namespace game {

// The package offer: after a win on a new multiple of ten it offers the player's current
// package, which also stays as a row in the cash shop until it is bought. The purchase
// service grants the goods; a grant moves the player to the next package.
class UiPackage : public UiBase {
 public:
  static constexpr const char* kStepKey = "PackageStep";
  static constexpr const char* kShowStageKey = "ShowPackagedStage";
  static constexpr const char* kInCashshopKey = "PackageInCashshop";

  static eng::Ref<UiPackage> ins;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  std::function<void(Result)> onSelect;
  eng::Ref<eng::UISprite> sprBG;
  eng::Ref<eng::UISprite> sprBtn;
  eng::Ref<eng::UILabel> lbDesc;
  eng::Ref<eng::UILabel> lbPrice;
  eng::Ref<eng::UILabel> lbBuy;
  eng::Ref<eng::UILabel> lbNo;
  int nPackageStep = 0;  // 0 to 3; -1 once all four are bought
  int nShowPackagedStage = 0;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  // Stores the callback even while open (the newer one answers).
  void BringIn(std::function<void(Result)> select);
  void DissMiss() override;

  // The offer after a won stage.
  void ShowPackagePopup();
  void OnYes();
  void OnNo();
  void OnTryClose();
  void UpdateLanguage();

  // Whether a win on the level makes an offer, given the step and the highest level that made one.
  static bool OffersAt(int level, int step, int shownStage);
  // A package's goods were granted and saved: the step moves past it (never back), the shop
  // forgets its row and the settings are saved. Other products change nothing.
  static void OnPackageGranted(eng::World& world, const std::string& productId);

 private:
  Look look() const;
  static void CloseOnAnswer(Result r);
  static void OnBought(const ResultBox& box);
};

}  // namespace game
