#pragma once

#include <string>

namespace game {

enum class SortingType : int { Class = 1, Power = 2, Lastest = 3 };
enum class CategoryType : int { Weapon = 2, Acc = 3 };

// The bag's order. Each cell is named by its key and the grid sorts names in character
// order: items of the chosen kind, then the others, then empty cells; within a group the
// chosen order, ties by data index.
class InventorySort {
 public:
  static constexpr const char* kSortKey = "SortInfo";
  static constexpr const char* kCategoryKey = "CategoryInfo";
  static constexpr int kTop = 9999999;
  // Sorts after every item and empty cell.
  static constexpr const char* kPlusBagName = "zz_PlusBag";

  // The key of an owned item (-1, or an id no longer owned, is an empty cell).
  static std::string Key(int itemId, CategoryType category, SortingType sort);
  static SortingType Next(SortingType s);
  static CategoryType Next(CategoryType c);
  // What a stored setting means; a value outside the enumeration gives the default.
  static SortingType SortingOf(int stored);
  static CategoryType CategoryOf(int stored);
};

}  // namespace game
