/*
 * Keeps one set of data tables for the whole process and answers item and hero questions from it.
 * Init loads into that set, checks it against the start-up rules and marks it complete once both
 * steps pass; Install puts in a ready set instead. The item lookups first take the kind from the
 * index's fourth digit, then read the table of that kind, so they need a filled set to give real
 * rows.
 */
#include "game/data/ItemDic.h"

#include "game/data/TableRules.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "game/data/TextNumber.h"

namespace game {

namespace {

struct Loaded {
  ItemTables tables;
  bool complete = false;
};

// Built on first use, so code that runs during static initialisation can reach it whichever source
// file is initialised first.
Loaded& State() {
  static Loaded state;
  return state;
}

// Tables are read at each world's start-up; none carry over from another world.
const eng::StaticReset kReset(&ItemDic::Reset);

}  // namespace

std::optional<DataError> ItemDic::Init() { return Init(GameTextSource()); }

std::optional<DataError> ItemDic::Init(const TextSource& source) {
  auto& state = State();
  if (state.complete) return std::nullopt;
  if (auto error = LoadItemTables(source, state.tables)) {
    eng::LogError("ItemDic: {}", error->Message());
    return error;
  }
  // Tables that load but break a rule the game relies on stop start-up as a load fault would.
  if (auto findings = CheckStartupTables(state.tables); !findings.empty()) {
    eng::LogError("ItemDic: {}", findings.front().Message());
    // The load has already filled the tables, so they are emptied here to leave no rejected rows
    // readable. The complete flag is still false, so a later Init tries again.
    state.tables = ItemTables();
    return findings.front();
  }
  state.complete = true;
  return std::nullopt;
}

// Replaces the tables in place, so row references taken earlier must not be used afterwards; the
// same holds for Reset.
void ItemDic::Install(ItemTables tables) {
  State().tables = std::move(tables);
  State().complete = true;
}

void ItemDic::Reset() {
  State().tables = ItemTables();
  State().complete = false;
}

bool ItemDic::initComplete() { return State().complete; }

const ItemTables& ItemDic::tables() { return State().tables; }

float ItemDic::StringPerToFloat(std::string_view text) {
  if (auto v = ParsePercent(text)) return *v;
  eng::LogError("ItemDic: \"{}\" is not a rate", text);
  // A caller cannot tell this 0 from a real rate of zero; the log entry is the one difference.
  return 0;
}

char ItemDic::GetItemType(int dataIndex) {
  // A negative number has no kind, not the digit its minus sign pushes into fourth place.
  if (dataIndex < 0) return '\0';
  // Counted from the left, not by place value: 1113005 gives '3', while 111 is too short.
  std::string digits = std::to_string(dataIndex);
  return digits.size() >= 4 ? digits[3] : '\0';
}

int ItemDic::GetItemClassByIndex(int dataIndex) {
  switch (GetItemType(dataIndex)) {
    case '2': return dicWeaponA().Get(dataIndex).iclass;
    case '3': return dicArmorB().Get(dataIndex).iclass;
    case '4': return dicItemAcc().Get(dataIndex).iclass;
    default: return -1;
  }
}

int ItemDic::GetSharp1(int dataIndex) {
  switch (GetItemType(dataIndex)) {
    case '2': return dicWeaponA().Get(dataIndex).iatt;
    case '3': return dicArmorB().Get(dataIndex).idef;
    default: return 0;
  }
}

int ItemDic::GetMaxUpgrade(int dataIndex) {
  switch (GetItemType(dataIndex)) {
    case '2': return dicWeaponA().Get(dataIndex).imax;
    case '3': return dicArmorB().Get(dataIndex).imax;
    default: return 0;
  }
}

std::string ItemDic::GetItemName(int dataIndex) {
  switch (GetItemType(dataIndex)) {
    case '2': return dicWeaponA().Get(dataIndex).sitemname();
    case '3': return dicArmorB().Get(dataIndex).sitemname;
    case '4': return dicItemAcc().Get(dataIndex).sitemname;
    default: return "";
  }
}

const RowDic<ItemHero>& ItemDic::HeroLevels(int heroIndex) {
  if (auto levels = dicHeros().Find(heroIndex)) return *levels;
  eng::LogError("ItemDic: no level table for hero {}", heroIndex);
  // Returned by reference, so the fallback has to outlive the call.
  static const RowDic<ItemHero> empty("hero level table");
  return empty;
}

int ItemDic::GetMaxLevel(int heroIndex) {
  // Uses Find rather than HeroLevels, so an unknown hero gives 0 without that method's log entry.
  auto levels = dicHeros().Find(heroIndex);
  if (!levels) return 0;
  int top = 0;
  // Takes the greatest key, so row order and gaps do not matter: levels 1, 5 and 3 give 5.
  for (const auto& [level, row] : *levels) top = std::max(top, level);
  return top;
}

}  // namespace game
