#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/StaticEvent.h"

#include <string>

namespace eng {
class UILabel;
}

namespace game {

// The owned count of one booster, read from the board profile (0 without one).
int OwnedItemCount(const std::string& itemID);

// A label showing how many of a booster the player owns. Every counter and mask listens to
// the one refresh event, so a profile reset or a store purchase updates them all.
class ItemCounter : public eng::ClonableComponent<ItemCounter> {
 public:
  static StaticEvent<> refresh;

  eng::Ref<eng::UILabel> label;
  std::string itemID;

  void Refresh();
  static void RefreshAll() { refresh.Invoke(); }

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override { refresh.Remove(this); }
};

enum class ComparisonOperator : int { Less = 0, Greater = 1, Equal = 2, EqualLess = 3, EqualGreater = 4 };

// Shows its children only while the owned count compares with value as mustBe says
// (a "Less than 1" mask holds the look of an empty booster).
class ItemMask : public eng::ClonableComponent<ItemMask> {
 public:
  std::string itemID;
  ComparisonOperator mustBe = ComparisonOperator::Less;
  int value = 0;

  static bool Holds(int count, ComparisonOperator op, int value);
  void Refresh();
  void SetVisible(bool v);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override { ItemCounter::refresh.Remove(this); }

 private:
  bool started_ = false;
};

}  // namespace game
