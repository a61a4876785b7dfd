#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/data/TimeHandler.h"
#include "game/ui/Manager.h"

#include <string>
#include <vector>

namespace game {

// The level scene's director: sets the level's services up in three steps a tenth of a
// second apart, hands over to the board's start-up, and owns the pause (back key, pause
// button, the app coming back) with the pause popup's answers.
class GameManager : public Manager {
 public:
  enum class State { Null = 0, Init = 1, Loading = 2, Main = 3 };

  static eng::Ref<GameManager> ins;

  State curState = State::Null;
  State preState = State::Null;
  // The level's music; the session fades it in as the level starts.
  eng::AudioClipHandle clipBattle;
  eng::Ref<TimeHandler> timeHandler;

  // What the set-up did, in order, by name.
  std::vector<std::string> setupSteps;

  void In_Init();
  // Pauses and opens the pause popup, unless it is open already.
  void OnBack();
  void OnPause_Selected(Result answer);
  void RevBackKeyA();
  // The pause's way out: the order for the lobby, then the session's quit.
  void LeaveLevel(Result order);
  // A way out without a session: curtain up, the order for the lobby, back to the lobby.
  void Quit(Result order);

 protected:
  void Awake() override;
  void Start() override { In_Init(); }
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetState(State s) {
    preState = curState;
    curState = s;
  }
  eng::Routine Run_InitCo();
  eng::Routine ResumeAfterPopups();
  eng::Routine QuitRoutine(Result order);
  void ClosePause();
  bool quitting_ = false;
};

}  // namespace game
