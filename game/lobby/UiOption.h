#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/lobby/LobbyViews.h"
#include "game/ui/UiBase.h"

namespace game {

// The options: toggle rows, save, the two cloud buttons, help, the language, and views of the
// language and the last cloud save. The toggles change the live record or the sound manager;
// the record reaches the disk with the next save.
class UiOption : public UiBase {
 public:
  static eng::Ref<UiOption> ins;

  std::function<void(Result)> onSelect;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<PRealTimeAnimation> anim;
  std::vector<eng::Ref<ViewBase>> viewItems;
  // Captions with the text id they show, redrawn when the language changes.
  std::vector<std::pair<eng::Ref<eng::UILabel>, int>> captions;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(std::function<void(Result)> select);
  void DissMiss() override;
  void TryExit();
  void UpdateDisplay();

  void TrySave();
  void OnUi_CloudSave();
  void OnUi_CloudLoad();
  void OnUi_Help();
  void OnUi_SelectLanguage();
  void OnResult_Info_RestartGame(Result result);

 private:
  Look look() const;
  void Ask(const std::string& question, bool save);
  void ShowMessage(const std::string& text);
  // There is no cloud service: the wait notice shows for a frame, then the player is told.
  eng::Routine CloudRoutine();
};

}  // namespace game
