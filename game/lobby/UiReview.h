#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

namespace game {

// The rating request the stage result opens after every tenth stage from the fifth. Yes with
// three stars or more answers Yes (the store page opens); fewer stars answer No.
class UiReview : public UiBase {
 public:
  static constexpr const char* kWatchedKey = "IsReviewWatched";

  static eng::Ref<UiReview> ins;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  std::function<void(Result)> onSelect;
  eng::Ref<eng::UILabel> lbDesc;
  eng::Ref<eng::UILabel> lblOK;
  eng::Ref<eng::UILabel> lblCancel;
  // Parent of the star buttons "Star1".."Star5"; each one's first child is its lit star.
  eng::Ref<eng::Transform> transStars;
  int nReviewScore = 5;

  bool isOpen() const { return gameObject().activeSelf(); }

  // Whether a win on the level asks for a rating.
  static bool AsksAfter(int level, int watched);

  void MakeSingleton() override;
  void ShowReviewPopup();
  void BringIn() override {}
  void BringIn(std::function<void(Result)> select);
  void DissMiss() override;

  void OnYes();
  void OnNo();
  void OnTryClose();
  void OnClickStar(const eng::GameObject& star);
  void OnUi_LinkHome();
  void OnUi_LinkRating();
  void OnUi_LinkGame() {}

 private:
  Look look() const;
  void ShowStars();
};

}  // namespace game
