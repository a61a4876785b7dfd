/*
 * Keeps booster counts on screen in step with the profile. Labels and masks subscribe to one
 * static event and read the owned count again when it fires, so whoever changes an item must raise
 * it afterwards. Each removes its listener when destroyed.
 */
#include "game/board/ItemCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UILabel.h"
#include "game/player/ProfileAssistant.h"
#include "game/ui/UiText.h"

namespace game {

StaticEvent<> ItemCounter::refresh;

namespace {
const eng::StaticReset kReset([] { ItemCounter::refresh.Clear(); });
}  // namespace

int OwnedItemCount(const std::string& itemID) {
  if (!ProfileAssistant::main || !ProfileAssistant::main->local_profile) return 0;
  return ProfileAssistant::main->local_profile->Item(itemID);
}

void ItemCounter::Awake() {
  if (!label) label = GetComponent<eng::UILabel>();
  eng::Ref<ItemCounter> self = this;
  // Added in Awake and kept while hidden, so a disabled counter still follows changes.
  refresh.Add(this, [self] {
    if (self) self->Refresh();
  });
}

void ItemCounter::Refresh() {
  if (!label) return;
  SetLabelText(*label, std::to_string(OwnedItemCount(itemID)));
}

bool ItemMask::Holds(int count, ComparisonOperator op, int value) {
  switch (op) {
    case ComparisonOperator::Less: return count < value;
    case ComparisonOperator::Greater: return count > value;
    case ComparisonOperator::Equal: return count == value;
    case ComparisonOperator::EqualLess: return count <= value;
    case ComparisonOperator::EqualGreater: return count >= value;
  }
  // Reached by a number outside the enum; the mask then hides its children.
  return false;
}

void ItemMask::Start() {
  started_ = true;
  Refresh();
  eng::Ref<ItemMask> self = this;
  ItemCounter::refresh.Add(this, [self] {
    if (self) self->Refresh();
  });
}

void ItemMask::OnEnable() {
  // Skipped until Start has done the first refresh.
  if (started_) Refresh();
}

void ItemMask::Refresh() { SetVisible(Holds(OwnedItemCount(itemID), mustBe, value)); }

void ItemMask::SetVisible(bool v) {
  // Switches the children and not the mask's own object, which stays enabled to show them again.
  for (eng::Transform* child : transform().children()) child->gameObject().SetActive(v);
}

}  // namespace game
