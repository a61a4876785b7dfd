#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/session/LevelProfile.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class Transform;
class UIButton;
}  // namespace eng

namespace game {

enum class BoosterButtonType : int { Page = 0, Message = 1 };

// A button of the level's booster bar. With the item owned it opens the booster's page or
// sends the booster's message to its own object; without, it opens the booster store.
class BoosterButton : public eng::Component {
 public:
  // The item name of the booster button pressed last (the store and its icon read it).
  static std::string boosterSelectedId;

  std::string boosterItemId;
  BoosterButtonType type = BoosterButtonType::Page;
  std::string value;  // the page name or the message name
  std::vector<Limitation> limitationMask;
  eng::Ref<eng::UIButton> button;

  void OnClick();
  // Gives the counters and masks below an object their item; shared with the start-up toggles.
  static void BindItemWidgets(eng::GameObject& root, const std::string& itemId, bool refresh);
  // The store catalogue's name and description of the selected booster, for the live labels.
  static void RegisterWords();

 protected:
  void Awake() override;
};

// The booster bar: shows only the buttons meant for the level's limit kind.
class BoosterList : public eng::Component {
 public:
  std::vector<std::pair<Limitation, eng::Ref<eng::Transform>>> limitationPairs;

  void Initialize();
  void Refresh();

 protected:
  void Awake() override { Initialize(); }
  void OnEnable() override { Refresh(); }
  // The level in play is chosen after the bar is made, and a level may turn to the clock.
  void Update() override;

 private:
  const LevelProfile* shownFor_ = nullptr;
  Limitation shownLimit_ = Limitation::Moves;
};

}  // namespace game
