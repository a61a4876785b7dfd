#pragma once

#include <string>
#include <vector>

namespace game {

// One stage of the stage table. Codes are 111 followed by the level in three digits.
struct ItemStage {
  // The row of a code; the code is expected to be in the table (an absent one is logged and
  // answered with an empty row).
  static const ItemStage& Get(int code);
  // The row of a level, or null.
  static const ItemStage* GetByLevel(int level);
  // The code after `code` in table order; the last code for the last row or an absent code;
  // -1 for an empty table.
  static int GetNextStage(int code);
  // The monster codes of a level's stage in order, without the empty (-1) places; empty for an
  // unknown level.
  static std::vector<int> GetBossList(int level);
  // Clear rewards: the repeat amount once the code is among the cleared stages, else the first
  // clear amount; 0 when there is no player record (cleared == null).
  static int GetGoldOfStageClear(int code, const std::vector<int>* cleared);
  static int GetExpOfStageClear(int code, const std::vector<int>* cleared);
  // Code of the table's last row (0 before the table is loaded).
  static int lastStageIndx();
  // 111 followed by the level in three digits.
  static int CodeOfLevel(int level) { return 111000 + level; }

  int level = 0;
  int istageindex = 0;
  std::string sstagename;
  int istagebanner = 0;
  int imobinfo1 = -1;
  int imobinfo2 = -1;
  int imobinfo3 = -1;
  int imobinfo4 = -1;
  int imobinfo5 = -1;
  int imobinfo6 = -1;
  int itimelimit = 0;
  int iturnlimit = 0;
  int irewardgold1 = 0;
  int irewardgold2 = 0;
  int irewardexp1 = 0;
  int irewardexp2 = 0;
  int irewardItem = 0;
  int irewardtype = 0;
  int imissionqty = 0;

  // imobinfo1 to imobinfo6 in order.
  std::vector<int> Monsters() const {
    return {imobinfo1, imobinfo2, imobinfo3, imobinfo4, imobinfo5, imobinfo6};
  }
};

}  // namespace game
