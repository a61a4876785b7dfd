#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasWidgets.h"
#include "engine/ui/UILabel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// A canvas text whose format is filled with live game values by name ("CurrentLevel",
// "WaitingStatus"...). An unknown word fills its place with an empty text.
class DinaLabel : public eng::ClonableComponent<DinaLabel> {
 public:
  static std::map<std::string, std::function<std::string()>> words;
  static bool initialized;

  eng::Ref<eng::CanvasText> label;
  std::string text;        // "{0}", "{1}"... filled from keys in order
  float updateDelay = 0;   // seconds between refreshes; 0 or less: only when shown
  double lastTime = 0;
  std::vector<std::string> keys;

  // Fills the word table once. Words whose screens do not exist yet read as empty until
  // their owner sets them (SetWord).
  static void InitWords();
  static void SetWord(const std::string& word, std::function<std::string()> value);
  static std::string Word(const std::string& word);
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// Shows its children only in one screen orientation.
class ScreenOrientationMask : public eng::ClonableComponent<ScreenOrientationMask> {
 public:
  enum class ScreenOrientation { Portrait = 0, Landscape = 1 };
  ScreenOrientation screenOrientation = ScreenOrientation::Portrait;

  void UpdateContent();

 protected:
  void Awake() override;
  void OnEnable() override { UpdateContent(); }
  void OnDestroy() override;
};

// Keeps a label on the loading text the level's set-up writes.
class DisplayWaitingState : public eng::ClonableComponent<DisplayWaitingState> {
 public:
  eng::Ref<eng::UILabel> lbState;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Clicks its canvas button when the back key goes down, past the back-key stack.
class AndroidBackButton : public eng::ClonableComponent<AndroidBackButton> {
 public:
  eng::Ref<eng::UIButton> button;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
