#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/rules/RulesTypes.h"
#include "game/ui/Manager.h"

#include <vector>

namespace game {

// The upgrade scene's director: the centre view with the main buttons, the anvil screen, and
// the two presentations (a weapon draw, an upgrade or mix) with the hammer sequence and the
// result popup. Its loading flag blocks input while a request or presentation runs.
class UpgradeManager : public ILoading {
 public:
  enum class State { Null = 0, Center = 1, Gamble = 2, PlayGamble = 3, PlayUpgrade = 4, Upgrade = 5 };
  static eng::Ref<UpgradeManager> ins;

  // The hammer sequence's waits in scaled seconds, after the camera reaches the model.
  static constexpr float kWaitSwing = 2.2f;
  static constexpr float kWaitHammer4 = 2.7f;
  static constexpr float kWaitHammer1 = 0.3f;
  static constexpr float kWaitFlash = 0.5f;

  State curState = State::Null;
  State preState = State::Null;
  eng::AudioClipHandle clipBgm;
  eng::AudioClipHandle clipHammer4;
  eng::AudioClipHandle clipHammer1;
  eng::Ref<eng::Animation> animLegend;  // clips "03" and "01"
  int gambleIdx = -1;
  GambleType gambleType = GambleType::Null;
  // What the last draw made, for the result popup.
  std::vector<int> listNewItems;

  void In_Center();
  void In_Upgrade();
  void In_PlayGamble();
  void In_PLayUpgrade();
  // A draw button: the draw id and kind, then the draw.
  void StartGamble(int idx, GambleType type);

  void OnClosedUiItemResult_GambleAfter(Result result);
  void OnClosedUiItemResult_UpgradeAfter(Result result);
  void OpenPopupShop(Result result);
  void OnResultMix_Upgrade(const ResultBox& resultBox, int itemId);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Enter(State s);
  void ShowRefusal(const ResultBox& box, bool openShop);
  eng::Routine CenterRoutine();
  eng::Routine UpgradeRoutine();
  eng::Routine GambleRoutine(ResultBox box);
  eng::Routine PlayUpgradeRoutine(ResultBox box, int itemId);
  // Hammer, flash and the closing camera move (to the model after a draw, else to the centre).
  eng::Routine HammerSequence(bool afterDraw);
};

}  // namespace game
