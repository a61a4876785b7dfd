#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>

namespace game {

// The level's pause popup, in its plain form: a title and the four answers (resume, the
// world map, the smithy, try again). Its back key, blind tap and resume answer No; the
// opener acts on the answer and closes it.
class UiPause : public UiBase {
 public:
  static eng::Ref<UiPause> ins;
  using OnSelect = std::function<void(Result)>;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  OnSelect onSelect;
  // Set by every level's set-up: what the popup shows belongs to a new stage.
  bool newStage = true;
  eng::Ref<eng::UILabel> lbTitle;
  eng::Ref<eng::UILabel> lbResume;
  eng::Ref<eng::UILabel> lbWorld;
  eng::Ref<eng::UILabel> lbSmith;
  eng::Ref<eng::UILabel> lbRetry;

  bool isShown() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(OnSelect handler);
  void DissMiss() override;

  // An answer goes to the opener; No when nothing else was picked.
  void Select(Result answer);
  void OnBack() { Select(Result::No); }

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDestroy() override;

 private:
  Look look() const;
  void UpdateTexts();
};

}  // namespace game
