/*
 * Checks tables that are already loaded against the rules of play and collects all findings
 * instead of stopping at the first. Check passes one Findings through the table checks in a fixed
 * order, and the scope decides which checks run. The tables are only read. The checks build on
 * what LoadItemTables guarantees, such as stage levels that equal row numbers and language lists
 * of equal length.
 */
#include "game/data/TableRules.h"

#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/Languages.h"

#include <algorithm>
#include <set>
#include <string>

namespace game {

namespace {

// Builds names the same way as the loader, so findings and load errors call a table by the same
// path.
std::string Path(const std::string& name) { return std::string(kResourcesPath) + name; }

// Start-up runs the checks without which the rules break (a draw, a mix or a reward with no row
// to pick, a text id past the table, a level past a hero's table); the checker runs them all.
enum class Scope { Startup, All };

class Findings {
 public:
  // Rows count from 1; row 0 stands for the table as a whole, as when a row is absent.
  void Add(const std::string& table, int row, const std::string& column, std::string problem) {
    list.push_back(DataError{table, row, column, std::move(problem)});
  }
  std::vector<DataError> list;
};

// Weapons may be worn by the heroes their type names.
bool CanEquip(int itype, int hero) {
  // A type outside the four fits no hero, so a starting weapon with such a type is reported by
  // CheckHeroes as well.
  switch (itype) {
    case Const::EQUIP_TYPE_VIOLET_SANSA: return hero == 1 || hero == 5;
    case Const::EQUIP_TYPE_EMMA_IEYAN: return hero == 3 || hero == 4;
    case Const::EQUIP_TYPE_CHLOE_ELY: return hero == 2 || hero == 6;
    case Const::EQUIP_TYPE_ALL: return true;
    default: return false;
  }
}

// `kind` is the character that must stand fourth in the code. `hasType` is false for accessories,
// whose rows have no equip type to test.
template <typename Row>
void CheckEquipment(const RowDic<Row>& dict, const std::string& name, char kind, bool hasType, Findings& f) {
  const std::string table = Path(name);
  int number = 0;
  for (const auto& [code, row] : dict) {
    // Counts along with the iteration, so it matches the file's row if the dictionary keeps the
    // order of loading.
    ++number;
    // Short and negative codes are caught first, so GetItemType is asked only about codes with a
    // fourth digit. For 999 the finding comes from the first test alone.
    if (code < 1000 || ItemDic::GetItemType(code) != kind)
      f.Add(table, number, "idataindex",
            "the code " + std::to_string(code) + " needs at least four digits with '" + kind + "' as the fourth");
    if (row->iclass < 1 || row->iclass > Const::MAX_ITEM_CLASS)
      f.Add(table, number, "iclass", "the class " + std::to_string(row->iclass) + " is outside 1 to 5");
    if (hasType && (row->itype < 1 || row->itype > 4))
      f.Add(table, number, "itype", "the equip type " + std::to_string(row->itype) + " is outside 1 to 4");
    if (row->isell < 0) f.Add(table, number, "isell", "a negative sale value");
  }
}

// Draws, mixes and stage rewards pick a row of a given class: each class needs one.
template <typename Row>
void CheckEveryClass(const RowDic<Row>& dict, const std::string& name, Findings& f) {
  // A table with classes 1, 2, 3 and 5 gets one finding, for class 4. An empty table gets one for
  // each class.
  for (int c = 1; c <= Const::MAX_ITEM_CLASS; ++c) {
    bool found = std::any_of(dict.begin(), dict.end(), [c](const auto& e) { return e.second->iclass == c; });
    if (!found) f.Add(Path(name), 0, "iclass", "no row of class " + std::to_string(c));
  }
}

void CheckHeroes(const ItemTables& t, Scope scope, Findings& f) {
  const bool all = scope == Scope::All;
  // The cap is the last level of hero 1's table, whose curve serves every hero.
  const auto* first = t.dicHeros.Find(1);
  // Takes the level of the last row, not the highest one. Without levels for hero 1 the cap is 0,
  // and then any starting level is reported as out of range.
  int cap = first && !first->Empty() ? first->At(first->Count() - 1).first : 0;
  for (int hero = 1; hero <= 6; ++hero) {
    const std::string table = Path(kHeroLevelTables[hero - 1]);
    const auto* levels = t.dicHeros.Find(hero);
    if (!levels) continue;
    for (size_t i = 0; i < levels->Count(); ++i) {
      const auto& [level, row] = levels->At(i);
      // The level expected at this place. With levels 1, 2, 4 the third row is reported, as 4
      // should be 3.
      int row1 = static_cast<int>(i) + 1;
      // At start-up the rows are not looked at one by one; only the comparison of the count with
      // the cap below applies.
      if (!all) break;
      if (level != row1) f.Add(table, row1, "ilevel", "the level " + std::to_string(level) + " should be " + std::to_string(row1));
      // Only hero 1's experience is tested, since the other heroes follow that curve. The last
      // level is exempt, as there is no further level to reach.
      if (hero == 1 && level < cap && row->iexp <= 0)
        f.Add(table, row1, "iexp", "a level below the cap needs experience to finish it");
    }
    // Runs in both scopes. For hero 1 it also catches a gap at start-up: levels 1, 2, 4 make the
    // cap 4 but the count 3.
    if (static_cast<int>(levels->Count()) != cap)
      f.Add(table, 0, "ilevel",
            "the table has " + std::to_string(levels->Count()) + " levels; the cap (the last level of " +
                Path(kHeroLevelTables[0]) + ") is " + std::to_string(cap));
  }
  const std::string defaults = Path("herodefault");
  // `all` is part of the loop's condition, so at start-up the loop does not run at all.
  for (int hero = 1; hero <= 6 && all; ++hero)
    if (!t.dicHeroDefault.Contains(hero)) f.Add(defaults, 0, "icharacterindex", "hero " + std::to_string(hero) + " has no row");
  int number = 0;
  for (const auto& [hero, row] : t.dicHeroDefault) {
    ++number;
    if (all && (hero < 1 || hero > 6)) f.Add(defaults, number, "icharacterindex", "heroes are numbered 1 to 6");
    if (row->ilevel < 1 || row->ilevel > cap)
      f.Add(defaults, number, "ilevel", "the starting level " + std::to_string(row->ilevel) + " is outside 1 to the cap");
    // A weapon that is not found is passed over here, because the loader already refuses a table
    // that names one.
    if (const auto* weapon = t.dicWeaponA.Find(row->iarms); all && weapon && !CanEquip(weapon->itype, hero))
      f.Add(defaults, number, "iarms", "hero " + std::to_string(hero) + " cannot hold the weapon " + std::to_string(row->iarms));
  }
}

void CheckStages(const ItemTables& t, Scope scope, Findings& f) {
  const bool all = scope == Scope::All;
  const std::string table = Path("morvanestagesetup");
  for (const auto& [code, stage] : t.dicStage) {
    auto monsters = stage->Monsters();
    // -1 is an empty slot; a single monster in any slot is enough.
    if (all && std::all_of(monsters.begin(), monsters.end(), [](int m) { return m == -1; }))
      f.Add(table, stage->level, "imobinfo1", "the stage has no monster");
    // The clock starts from the stage's limit: without time the stage is lost at once.
    if (all && stage->itimelimit <= 0)
      f.Add(table, stage->level, "itimelimit", "the time limit " + std::to_string(stage->itimelimit) + " is not positive");
    // Checked in both scopes, because a reward of a class outside the range has no row to pick
    // from.
    if (stage->irewardItem < 1 || stage->irewardItem > Const::MAX_ITEM_CLASS)
      f.Add(table, stage->level, "irewarditem", "the reward class " + std::to_string(stage->irewardItem) + " is outside 1 to 5");
    if (all && (stage->irewardtype < Const::STAGE_REWARD_TYPE_DIA || stage->irewardtype > Const::STAGE_REWARD_TYPE_TIME))
      f.Add(table, stage->level, "irewardtype", "the reward kind " + std::to_string(stage->irewardtype) + " is outside 1 to 4");
  }
}

void CheckMonsters(const ItemTables& t, Findings& f) {
  int number = 0;
  for (const auto& [code, monster] : t.dicNormalMonster) {
    ++number;
    if (monster->ihp <= 0) f.Add(Path("normalmob"), number, "ihp", "a monster needs hit points");
  }
}

void CheckShopRows(const ItemTables& t, Findings& f) {
  // Both draws are looked up by a fixed code, so each must have its own row.
  for (int code : {Const::INDEX_GAMBLE_CASH, Const::INDEX_GAMBLE_GOLD})
    if (!t.dicGacha.Contains(code)) f.Add(Path("smithgacha"), 0, "idataindex", "the draw " + std::to_string(code) + " is missing");
  // One item's class keys the mix chance (1 to 4), the sum of two classes the cost (2 to 10).
  for (int key = 1; key <= 2 * Const::MAX_ITEM_CLASS; ++key)
    if (!t.dicItemMix.Contains(key)) f.Add(Path("strengthen"), 0, "imixclass", "no row for " + std::to_string(key));
}

// "{0}", "{1}"... of a text, escaped braces left out.
std::multiset<std::string> Placeholders(const std::string& text) {
  // A multiset ignores order but counts repeats: "{1} of {0}" equals "{0} of {1}", while "{0} {0}"
  // differs from "{0}". This lets a translation change the word order without a finding.
  std::multiset<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // Steps over both braces of "{{", so "{{0}}" yields no placeholder.
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    auto close = text.find('}', i);
    // A brace that is not closed ends the search, so "{0" yields nothing and shows up as a missing
    // placeholder when compared.
    if (close == std::string::npos) break;
    // Kept with its braces and everything between them, so "{0:d}" would not equal "{0}".
    out.insert(text.substr(i, close - i + 1));
    i = close;
  }
  return out;
}

// The set is sorted, so messages list placeholders in the same order whatever the text's order; an
// empty set reads "none".
std::string Joined(const std::multiset<std::string>& set) {
  std::string out;
  for (const auto& s : set) out += (out.empty() ? "" : " ") + s;
  return out.empty() ? "none" : out;
}

// Format texts and how many values their screens fill in.
struct FormatText {
  // Position of the text in the translation table, from 0.
  int id;
  // Used only in the message of a finding.
  const char* name;
  // A value of 2 means that the text must hold exactly "{0}" and "{1}".
  int values;
};
// Kept by hand: when a screen fills in more or fewer values, or ids shift, this list has to change
// with it.
constexpr FormatText kFormatTexts[] = {
    {56, "ATK_X", 1},          {57, "HP_X", 1},          {58, "EXP_X", 1},         {59, "GOLD_X", 1},
    {60, "CRI_X", 1},          {61, "DEF_VALUE", 1},     {62, "DODGE_VALUE", 1},   {63, "UPGRADE_X_X", 2},
    {69, "ATK_X2", 2},         {70, "CRI_X2", 2},        {71, "DEF_VALUE2", 2},    {72, "DODGE_VALUE2", 2},
    {81, "ITEM_SELL_DESC", 2}, {82, "SUB_MISSION_BLOCK_X", 1}, {83, "SUB_MISSION_SUGAR_X", 1},
    {84, "SUB_MISSION_JELLY_X", 1}, {107, "DESC_TO_BUY_TIME", 1}, {108, "DESC_TO_BUY_TURN", 1},
    {109, "DO_YOU_WANT_INCRASE_BAG_SIZE", 1},
};

void CheckTranslation(const ItemTables& t, Scope scope, Findings& f) {
  const std::string table = Path("translation");
  // The measure for the other languages; without an English list there is nothing to compare and
  // the check ends.
  const auto* reference = t.dicLng.Find("EN");
  if (!reference) return;
  // The highest named text id is 120.
  if (reference->size() < 121) f.Add(table, 0, "", "the table has " + std::to_string(reference->size()) + " rows; 121 are needed");
  // Start-up needs only the ids to be in range; the wording is left to the full check.
  if (scope != Scope::All) return;
  for (const auto& [code, texts] : t.dicLng) {
    for (size_t r = 0; r < texts.size(); ++r) {
      // Ids count from 0 and rows from 1, so id 56 is reported at row 57.
      int number = static_cast<int>(r) + 1;
      if (texts[r].empty()) {
        f.Add(table, number, code, "the text of id " + std::to_string(r) + " is empty");
        // Skips the placeholder comparison, so one empty text does not give two findings.
        continue;
      }
      // The index is valid for English too, because the loader adds a text to each language for
      // each row. English is also compared with itself, which always agrees.
      auto own = Placeholders(texts[r]), expected = Placeholders((*reference)[r]);
      if (own != expected)
        f.Add(table, number, code,
              "the text of id " + std::to_string(r) + " has placeholders " + Joined(own) + ", the English one " +
                  Joined(expected));
    }
  }
  // The other languages follow English, so English must hold what the screens fill in.
  for (const auto& format : kFormatTexts) {
    // A table too short for this id has already been reported by its row count.
    if (static_cast<size_t>(format.id) >= reference->size()) continue;
    std::multiset<std::string> expected;
    // For "UPGRADE_X_X" with two values this expects "{0}" and "{1}"; an English text with "{0}"
    // alone is reported at row 64, its id 63 plus 1.
    for (int i = 0; i < format.values; ++i) {
      // Appended rather than "{" + ...: GCC 12 at -O3 misreads that concatenation as an overlap.
      std::string placeholder = "{";
      placeholder += std::to_string(i);
      placeholder += '}';
      expected.insert(std::move(placeholder));
    }
    auto own = Placeholders((*reference)[static_cast<size_t>(format.id)]);
    if (own != expected)
      f.Add(table, format.id + 1, "EN",
            std::string("the format text ") + format.name + " has placeholders " + Joined(own) + ", its screens fill " +
                Joined(expected));
  }
  // Weapons show their Korean texts only while the current language's label reads exactly "KO".
  if (const auto* korean = t.dicLng.Find("KO"); korean && !korean->empty() && korean->front() != "KO")
    f.Add(table, 1, "KO", "the label of id 0 must read \"KO\"");
}

// Findings come out in the order of these calls. The shop rows are checked the same way in both
// scopes, while the equipment and monster checks belong to the full one.
std::vector<DataError> Check(const ItemTables& t, Scope scope) {
  Findings f;
  if (scope == Scope::All) {
    CheckEquipment(t.dicWeaponA, "arms", Const::ITEM_TYPE_WEAPON, true, f);
    CheckEquipment(t.dicArmorB, "armor", Const::ITEM_TYPE_ARMOR, true, f);
    CheckEquipment(t.dicItemAcc, "accessary", Const::ITEM_TYPE_ACC, false, f);
    CheckEveryClass(t.dicWeaponA, "arms", f);
    CheckEveryClass(t.dicArmorB, "armor", f);
    CheckEveryClass(t.dicItemAcc, "accessary", f);
  }
  CheckHeroes(t, scope, f);
  CheckStages(t, scope, f);
  if (scope == Scope::All) CheckMonsters(t, f);
  CheckShopRows(t, f);
  CheckTranslation(t, scope, f);
  return f.list;
}

}  // namespace

// An empty result means that no check had a finding.
std::vector<DataError> CheckItemTables(const ItemTables& t) { return Check(t, Scope::All); }

std::vector<DataError> CheckStartupTables(const ItemTables& t) { return Check(t, Scope::Startup); }

}  // namespace game
