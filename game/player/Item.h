#pragma once

namespace game {

// One owned item. The member names are also the names stored in the save file.
struct Item {
  int id = -1;     // unique item id; -1 in an empty record
  int index = -1;  // data index of the item's table row
  int upgrade = 0;
  float increaseAbility = 0.0f;

  Item() = default;
  Item(int itemId, int dataIndex, int upgradeCount)
      : id(itemId), index(dataIndex), upgrade(upgradeCount) {}

  bool operator==(const Item&) const = default;
};

}  // namespace game
