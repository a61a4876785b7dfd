/*
 * Loads the JSON tables into ItemTables and stops at the first fault. A TextSource turns a path
 * into text, ForEachRow walks that text and wraps each row in a Columns, and the loader of each
 * table copies cells into row objects and files them under their keys. LoadAll runs the loaders
 * one after another and checks references between tables last, when all the rows they name are in.
 * LoadItemTables does this on a local object and hands it over only on success.
 */
#include "game/data/TableLoader.h"

#include "engine/core/World.h"
#include "game/data/JsonTableReader.h"
#include "game/data/Languages.h"
#include "game/data/TextNumber.h"

#include <fstream>
#include <sstream>

namespace game {

namespace {

// The result, such as "ItemInfo/arms", is both what a TextSource receives and what a DataError
// names as its table.
std::string Path(const std::string& name) { return std::string(kResourcesPath) + name; }

// The quotes make an empty or padded cell visible in the message.
std::string Quoted(std::string_view cell) { return "\"" + std::string(cell) + "\""; }

// Reads the named columns of one row, keeping the first fault.
class Columns {
 public:
  Columns(const std::string& table, const TableCells& row, int number) : table_(table), row_(row), number_(number) {}

  // On a bad or missing cell `out` keeps the value it had, so the row is usable only while `error`
  // is empty.
  void Int(const char* name, int& out) {
    if (auto cell = Cell(name)) {
      if (auto v = ParseInt32(*cell))
        out = *v;
      else
        Fail(name, Quoted(*cell) + " is not a whole number");
    }
  }
  // Any text passes, an empty one included; only a missing column is a fault.
  void Text(const char* name, std::string& out) {
    if (auto cell = Cell(name)) out.assign(*cell);
  }
  void Float(const char* name, float& out) {
    if (auto cell = Cell(name)) {
      if (auto v = ParseFloat(*cell))
        out = *v;
      else
        Fail(name, Quoted(*cell) + " is not a decimal number");
    }
  }
  // For columns whose cells may carry a "%"; the parsing is left to ParsePercent.
  void Percent(const char* name, float& out) {
    if (auto cell = Cell(name)) {
      if (auto v = ParsePercent(*cell))
        out = *v;
      else
        Fail(name, Quoted(*cell) + " is not a rate (a decimal number, \"%\" allowed)");
    }
  }
  // Later faults of the same row are dropped, so the report names the first column that failed in
  // reading order.
  void Fail(const char* name, std::string problem) {
    if (!error) error = DataError{table_, number_, name, std::move(problem)};
  }

  // ForEachRow looks at this after each callback to decide whether to go on.
  std::optional<DataError> error;

 private:
  // Once a fault is set this returns nothing, which turns the remaining reads of the row into
  // no-ops. That is why the fill functions can list their columns without a check between them.
  std::optional<std::string_view> Cell(const char* name) {
    if (error) return std::nullopt;
    const std::string_view* cell = row_.Find(name);
    if (!cell) {
      Fail(name, "the column is missing");
      return std::nullopt;
    }
    return *cell;
  }

  // The path and the row are held by reference, so a Columns must not outlive the step of
  // ForEachRow that made it.
  const std::string& table_;
  const TableCells& row_;
  int number_;
};

// A table's text, read one row at a time.
struct Table {
  std::string path;
  // Empty means the resource is missing; a resource that exists but holds nothing is an empty
  // string, which goes on to the reader.
  std::optional<std::string> text;
};

// Row 0 with no column marks a fault of the table as a whole, as opposed to one of a row.
std::optional<DataError> Fetch(const TextSource& source, const std::string& name, Table& table) {
  table.path = Path(name);
  table.text = source(table.path);
  if (!table.text) return DataError{table.path, 0, "", "the resource is missing"};
  return std::nullopt;
}

// Calls `each(columns)` for every row, in one pass over the text; the first fault stops it.
template <typename Each>
std::optional<DataError> ForEachRow(const TextSource& source, const std::string& name, Each each) {
  Table table;
  if (auto error = Fetch(source, name, table)) return error;
  JsonTableReader reader(*table.text);
  while (reader.Next()) {
    Columns columns(table.path, reader.row(), reader.rowNumber());
    each(columns);
    // Tested after the callback returns, so a callback runs to its end even when one of its
    // columns failed.
    if (columns.error) return columns.error;
  }
  // Next() also ends the loop when the text itself is faulty, so the end of the loop alone does
  // not mean success. The table's path is filled in here because the reader was given only the
  // text.
  if (auto error = reader.error()) {
    error->table = table.path;
    return error;
  }
  return std::nullopt;
}

// One row object per element, filled by `fill(columns, row)`.
template <typename Row, typename Fill>
std::optional<DataError> ReadRows(const TextSource& source, const std::string& name,
                                  std::vector<std::shared_ptr<Row>>& out, Fill fill) {
  // The row is pushed even if a column failed; the callers then return the error and drop the
  // whole vector. Rows are shared pointers so that the same object can be filed in two
  // dictionaries, as equipment and stages are.
  return ForEachRow(source, name, [&](Columns& columns) {
    auto row = std::make_shared<Row>();
    fill(columns, *row);
    out.push_back(std::move(row));
  });
}

// Adds every row under its key; a repeated key is a fault of the row that repeats it.
template <typename Dict, typename Row, typename Key>
std::optional<DataError> AddAll(Dict& dict, const std::vector<std::shared_ptr<Row>>& rows, Key key,
                                const std::string& table, const char* keyColumn) {
  // ReadRows keeps the file's order, so index + 1 is the row number: with keys 7, 8, 7 the fault
  // is reported at row 3. The rows before it stay in `dict`, which the caller must then give up.
  for (size_t i = 0; i < rows.size(); ++i) {
    int k = key(*rows[i]);
    if (!dict.Add(k, rows[i])) {
      return DataError{table, static_cast<int>(i) + 1, keyColumn, "the key " + std::to_string(k) + " is repeated"};
    }
  }
  return std::nullopt;
}

// Called only for stages, hero levels and goods; the other tables may be empty as far as their own
// loader is concerned.
std::optional<DataError> NeedRows(size_t count, const std::string& name) {
  if (count == 0) return DataError{Path(name), 0, "", "the table has no rows"};
  return std::nullopt;
}

// Columns shared by armor, arms and accessories. The description goes through a local because the
// row takes it by a setter, not as a field that Text could write into.
void ReadEquipment(Columns& c, ItemBase& row) {
  c.Int("idataindex", row.idataindex);
  c.Text("iiconindex", row.iiconindex);
  c.Int("iclass", row.iclass);
  c.Int("isell", row.isell);
  std::string description;
  c.Text("sdescription", description);
  row.set_sdescription(std::move(description));
}

// A generic lambda, so one key function serves the equipment, monster and gacha rows alike.
constexpr auto kByDataIndex = [](const auto& row) { return row.idataindex; };

// The starting weapon in `iarms` is stored unchecked, because the arms table is loaded later;
// CheckReferences looks it up at the end.
std::optional<DataError> LoadHeroDefault(const TextSource& source, ItemTables& t) {
  std::vector<std::shared_ptr<ItemHeroDefault>> rows;
  if (auto e = ReadRows(source, "herodefault", rows, [](Columns& c, ItemHeroDefault& r) {
        c.Int("icharacterindex", r.icharacterindex);
        c.Text("scharactername", r.scharactername);
        c.Int("ilevel", r.ilevel);
        c.Int("igold", r.igold);
        c.Int("idiamond", r.idiamond);
        c.Int("iarms", r.iarms);
      }))
    return e;
  return AddAll(t.dicHeroDefault, rows, [](const ItemHeroDefault& r) { return r.icharacterindex; },
                Path("herodefault"), "icharacterindex");
}

// Files the same rows twice: under the table's own dictionary and under dicItemsA, which all three
// equipment tables share. The second step makes codes unique across the tables: a code used in
// armor and again in arms passes the first AddAll and fails the second, and the fault is put on
// arms because it loads later.
template <typename Row, typename Fill>
std::optional<DataError> LoadEquipment(const TextSource& source, const std::string& name, RowDic<Row>& dict,
                                       ItemTables& t, Fill fill) {
  std::vector<std::shared_ptr<Row>> rows;
  if (auto e = ReadRows(source, name, rows, [&](Columns& c, Row& r) {
        // The shared columns are read first, so a fault in them is reported ahead of one in the
        // table's own columns.
        ReadEquipment(c, r);
        fill(c, r);
      }))
    return e;
  if (auto e = AddAll(dict, rows, kByDataIndex, Path(name), "idataindex")) return e;
  return AddAll(t.dicItemsA, rows, kByDataIndex, Path(name), "idataindex");
}

// A stage's level is not a column but its position in the table, so inserting or moving a row
// changes the level of the rows after it.
std::optional<DataError> LoadStages(const TextSource& source, ItemTables& t) {
  const std::string name = "morvanestagesetup";
  std::vector<std::shared_ptr<ItemStage>> rows;
  if (auto e = ReadRows(source, name, rows, [](Columns& c, ItemStage& r) {
        c.Int("istageindex", r.istageindex);
        c.Text("sstagename", r.sstagename);
        c.Int("istagebanner", r.istagebanner);
        c.Int("imobinfo1", r.imobinfo1);
        c.Int("imobinfo2", r.imobinfo2);
        c.Int("imobinfo3", r.imobinfo3);
        c.Int("imobinfo4", r.imobinfo4);
        c.Int("imobinfo5", r.imobinfo5);
        c.Int("imobinfo6", r.imobinfo6);
        c.Int("itimelimit", r.itimelimit);
        c.Int("iturnlimit", r.iturnlimit);
        c.Int("irewardgold1", r.irewardgold1);
        c.Int("irewardexp1", r.irewardexp1);
        c.Int("irewardgold2", r.irewardgold2);
        c.Int("irewardexp2", r.irewardexp2);
        c.Int("irewarditem", r.irewardItem);
        c.Int("irewardtype", r.irewardtype);
        c.Int("imissionqty", r.imissionqty);
      }))
    return e;
  // Has to come before rows.back() below, which is undefined on an empty vector.
  if (auto e = NeedRows(rows.size(), name)) return e;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& row = *rows[i];
    // The first row is level 1. Row 12 must therefore carry the code 111012, "111" followed by
    // "012".
    row.level = static_cast<int>(i) + 1;
    // Some queries go from level to code by the rule, others by the table: both must agree.
    if (row.level > 999 || row.istageindex != ItemStage::CodeOfLevel(row.level)) {
      // Level 1000 no longer fits three digits, so row 1000 is refused whatever its code, and the
      // message speaks of the table's size instead of an expected code.
      std::string expected = row.level > 999 ? "a table of at most 999 stages"
                                             : std::to_string(ItemStage::CodeOfLevel(row.level));
      return DataError{Path(name), row.level, "istageindex",
                       "the stage code " + std::to_string(row.istageindex) + " breaks the rule \"111\" + " +
                           "three-digit level (expected " + expected + ")"};
    }
  }
  // Both dictionaries point to the same row objects. The levels were numbered in the loop above
  // and cannot repeat; the codes come from the file.
  if (auto e = AddAll(t.dicStage, rows, [](const ItemStage& r) { return r.istageindex; }, Path(name), "istageindex"))
    return e;
  if (auto e = AddAll(t.dicStageByLevel, rows, [](const ItemStage& r) { return r.level; }, Path(name), "istageindex"))
    return e;
  // The last row has the highest level, since levels follow the order of the rows.
  t.lastStageIndx = rows.back()->istageindex;
  return std::nullopt;
}

// An empty table passes here, but then a stage that names a monster fails in CheckReferences.
std::optional<DataError> LoadMonsters(const TextSource& source, ItemTables& t) {
  std::vector<std::shared_ptr<ItemNormalMonster>> rows;
  if (auto e = ReadRows(source, "normalmob", rows, [](Columns& c, ItemNormalMonster& r) {
        c.Int("idataindex", r.idataindex);
        c.Text("iimageindex", r.iimageindex);
        c.Text("ishootindex", r.ishootindex);
        c.Text("iiconindex", r.iiconindex);
        c.Text("smobname", r.smobname);
        c.Int("ihp", r.ihp);
        c.Int("iatt", r.iatt);
        c.Int("idef", r.idef);
        c.Int("iattturn", r.iattturn);
        c.Int("iatttime", r.iatttime);
        c.Text("starttext1", r.starttext1);
        c.Text("atttext1", r.atttext1);
        c.Text("atttext2", r.atttext2);
        c.Text("sdmgtext1", r.sdmgtext1);
        c.Text("sdmgtext2", r.sdmgtext2);
        c.Text("sdietext1", r.sdietext1);
        c.Text("sattsound", r.sattsound);
        c.Text("sdmgsound", r.sdmgsound);
        c.Text("sdiesound", r.sdiesound);
      }))
    return e;
  return AddAll(t.dicNormalMonster, rows, kByDataIndex, Path("normalmob"), "idataindex");
}

// The hero number comes from the place in kHeroLevelTables, not from a column: hero 2 reads
// "elability". Reordering that array would give heroes each other's levels.
std::optional<DataError> LoadHeroLevels(const TextSource& source, ItemTables& t) {
  for (int hero = 1; hero <= 6; ++hero) {
    const std::string name = kHeroLevelTables[hero - 1];
    std::vector<std::shared_ptr<ItemHero>> rows;
    if (auto e = ReadRows(source, name, rows, [](Columns& c, ItemHero& r) {
          c.Int("ilevel", r.ilevel);
          c.Int("iexp", r.iexp);
          c.Int("itotalexp", r.itotalexp);
          c.Int("ihp", r.ihp);
          c.Int("iatt", r.iatt);
          c.Int("idef", r.idef);
          c.Int("iskill", r.iskill);
          c.Int("imp", r.imp);
          c.Int("icostume", r.icostume);
        }))
      return e;
    // Refuses an empty table, so after a successful load each of the six heroes has at least one
    // level.
    if (auto e = NeedRows(rows.size(), name)) return e;
    RowDic<ItemHero> levels(Path(name));
    // Only repeated levels are a fault here. Levels 1, 2, 4 load without complaint, and it is
    // CheckHeroes that looks at gaps.
    if (auto e = AddAll(levels, rows, [](const ItemHero& r) { return r.ilevel; }, Path(name), "ilevel")) return e;
    t.dicHeros.Add(hero, std::move(levels));
  }
  return std::nullopt;
}

// The rates of this table are read with Float, those of LoadMix with Percent, so the two tables do
// not share one notation.
std::optional<DataError> LoadGacha(const TextSource& source, ItemTables& t) {
  std::vector<std::shared_ptr<ItemGacha>> rows;
  if (auto e = ReadRows(source, "smithgacha", rows, [](Columns& c, ItemGacha& r) {
        c.Int("idataindex", r.idataindex);
        c.Int("iimageindex", r.iimageindex);
        c.Text("sname", r.sname);
        c.Int("iarmsgold", r.iarmsgold);
        c.Int("iarmorgold", r.iarmorgold);
        c.Int("iarmscash", r.iarmscash);
        c.Int("iarmorash", r.iarmorash);
        c.Int("iarmsgold5", r.iarmsgold5);
        c.Int("iarmorgold5", r.iarmorgold5);
        c.Int("iarmscash5", r.iarmscash5);
        c.Int("iarmorash5", r.iarmorash5);
        c.Float("pequiprate", r.pequiprate);
        c.Float("paccessaryrate", r.paccessaryrate);
        c.Float("pclass1", r.pclass1);
        c.Float("pclass2", r.pclass2);
        c.Float("pclass3", r.pclass3);
        c.Float("pclass4", r.pclass4);
        c.Float("pclass5", r.pclass5);
        c.Text("sdescription1", r.sdescription1);
        c.Text("sdescription2", r.sdescription2);
        c.Text("sdescription3", r.sdescription3);
      }))
    return e;
  return AddAll(t.dicGacha, rows, kByDataIndex, Path("smithgacha"), "idataindex");
}

// The key `imixclass` is not tied to one item's class: CheckShopRows expects rows for 1 to 10,
// since the sum of two classes is looked up here as well.
std::optional<DataError> LoadMix(const TextSource& source, ItemTables& t) {
  std::vector<std::shared_ptr<ItemMix>> rows;
  if (auto e = ReadRows(source, "strengthen", rows, [](Columns& c, ItemMix& r) {
        c.Int("imixclass", r.imixclass);
        c.Int("iarmororcost", r.iarmororcost);
        c.Percent("pmixfail", r.pmixfail);
        c.Percent("pmixsuccess", r.pmixsuccess);
        c.Percent("pprobability1", r.pprobability1);
        c.Percent("pprobability2", r.pprobability2);
        c.Percent("pfincreasevalue1", r.pfincreasevalue1);
        c.Percent("pfincreasevalue2", r.pfincreasevalue2);
      }))
    return e;
  return AddAll(t.dicItemMix, rows, [](const ItemMix& r) { return r.imixclass; }, Path("strengthen"), "imixclass");
}

// The values go straight into `t` instead of a row object, as there is no key to file them under.
std::optional<DataError> LoadGoods(const TextSource& source, ItemTables& t) {
  // Only the first row counts; the others are still read for faults in the text.
  std::size_t count = 0;
  if (auto e = ForEachRow(source, "goodsdefault", [&](Columns& c) {
        // The counter is captured by reference and goes up for each row, so with three rows it
        // ends at 3 while only row 1 was stored. Later rows return before reading a cell, so a
        // missing column or a bad number in them goes unnoticed.
        if (count++ > 0) return;
        c.Int("idiamond", t.idiamond);
        c.Int("igold", t.igold);
        c.Int("iheart", t.iheart);
        c.Int("isandglass", t.isandglass);
        c.Int("iequipmentinven", t.iequipmentinven);
      }))
    return e;
  // Without a row the starting amounts would keep whatever ItemTables begins with, so an empty
  // table is a fault.
  return NeedRows(count, "goodsdefault");
}

// Turns the table on its side: the file has a row per text and a column per language, the result a
// list of texts per language. There is no id column, so a text's id is its row position from 0,
// and row 1 holds id 0.
std::optional<DataError> LoadTranslation(const TextSource& source, ItemTables& t) {
  std::vector<std::vector<std::string>> texts(kLanguageCodes.size());
  if (auto e = ForEachRow(source, "translation", [&](Columns& c) {
        for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
          std::string text;
          c.Text(kLanguageCodes[i], text);
          // One text is added per language for each row, even an empty one, so all lists keep the
          // same length and an id means the same text in each of them. CheckTranslation relies on
          // this when it indexes the English list.
          texts[i].push_back(std::move(text));
        }
      }))
    return e;
  for (size_t i = 0; i < kLanguageCodes.size(); ++i) t.dicLng.Add(kLanguageCodes[i], std::move(texts[i]));
  return std::nullopt;
}

// The rows other rows name must exist: a hero's starting weapon, a stage's monsters.
std::optional<DataError> CheckReferences(const ItemTables& t) {
  // Counted while iterating, so the reported row is the file's row as long as the dictionary keeps
  // the order in which rows were added.
  int number = 0;
  for (const auto& [hero, row] : t.dicHeroDefault) {
    ++number;
    if (!t.dicWeaponA.Contains(row->iarms))
      return DataError{Path("herodefault"), number, "iarms",
                       "the weapon " + std::to_string(row->iarms) + " is not in \"" + Path("arms") + "\""};
  }
  // Indexed together with Monsters(), so its slots must come in the order of these columns.
  static constexpr const char* kMobColumns[6] = {"imobinfo1", "imobinfo2", "imobinfo3",
                                                 "imobinfo4", "imobinfo5", "imobinfo6"};
  for (const auto& [code, stage] : t.dicStage) {
    auto monsters = stage->Monsters();
    for (size_t i = 0; i < monsters.size(); ++i) {
      // -1 marks an empty slot and is skipped. The stage's level serves as the row number because
      // LoadStages took it from the row's position.
      if (monsters[i] != -1 && !t.dicNormalMonster.Contains(monsters[i]))
        return DataError{Path("morvanestagesetup"), stage->level, kMobColumns[i],
                         "the monster " + std::to_string(monsters[i]) + " is not in \"" + Path("normalmob") + "\""};
    }
  }
  return std::nullopt;
}

// The order of the three equipment tables decides which of them is blamed for a code they share.
// Each later step can count on the ones before it having succeeded.
std::optional<DataError> LoadAll(const TextSource& source, ItemTables& t) {
  if (auto e = LoadHeroDefault(source, t)) return e;
  if (auto e = LoadEquipment(source, "armor", t.dicArmorB, t, [](Columns& c, ItemArmor& r) {
        c.Text("iimageindex", r.iimageindex);
        c.Text("sitemname", r.sitemname);
        c.Int("itype", r.itype);
        c.Int("imax", r.imax);
        c.Int("idef", r.idef);
        c.Float("pdodge", r.pdodge);
      }))
    return e;
  if (auto e = LoadEquipment(source, "arms", t.dicWeaponA, t, [](Columns& c, ItemArms& r) {
        c.Text("iimageindex1", r.iimageindex1);
        c.Text("iimageindex2", r.iimageindex2);
        c.Text("sitemname", r.pSitemName);
        c.Int("itype", r.itype);
        c.Int("imax", r.imax);
        c.Int("iatt", r.iatt);
        c.Float("pcritical", r.pcritical);
        c.Text("sitemgnamecommon", r.sitemnamecommon);
        c.Text("sdescriptioncommon", r.sdescriptioncommon);
      }))
    return e;
  // Accessories have no `itype` column, which is why CheckEquipment is told to skip the type for
  // them.
  if (auto e = LoadEquipment(source, "accessary", t.dicItemAcc, t, [](Columns& c, ItemAcc& r) {
        c.Text("sitemname", r.sitemname);
        c.Int("iabsoluteatt", r.iabsoluteatt);
        c.Percent("pabsoluteatt", r.pabsoluteatt);
        c.Int("iabsolutedef", r.iabsolutedef);
        c.Percent("pabsolutedef", r.pabsolutedef);
        c.Percent("plastattgold", r.plastattgold);
        c.Percent("plastattexp", r.plastattexp);
      }))
    return e;
  if (auto e = LoadStages(source, t)) return e;
  if (auto e = LoadMonsters(source, t)) return e;
  if (auto e = LoadHeroLevels(source, t)) return e;
  if (auto e = LoadGacha(source, t)) return e;
  if (auto e = LoadMix(source, t)) return e;
  if (auto e = LoadGoods(source, t)) return e;
  if (auto e = LoadTranslation(source, t)) return e;
  // Needs the default heroes, arms, stages and monsters in place, so it cannot move up.
  return CheckReferences(t);
}

}  // namespace

// Labels the dictionaries with the path of the table they come from. Two need a label of their
// own: dicItemsA mixes three tables, and dicStageByLevel is a second index over the stages. A
// hero's level dictionary gets its label in LoadHeroLevels.
ItemTables::ItemTables()
    : dicHeroDefault(Path("herodefault")),
      dicArmorB(Path("armor")),
      dicWeaponA(Path("arms")),
      dicItemAcc(Path("accessary")),
      dicItemsA("equipment (armor, arms, accessary)"),
      dicStage(Path("morvanestagesetup")),
      dicStageByLevel(Path("morvanestagesetup") + " by level"),
      dicNormalMonster(Path("normalmob")),
      dicGacha(Path("smithgacha")),
      dicItemMix(Path("strengthen")) {}

TextSource DirectoryTextSource(std::filesystem::path dir) {
  // The closure owns its copy of the folder, so the source can be kept and copied freely. With
  // "ItemInfo/arms" it opens ItemInfo/arms.json below that folder.
  return [dir = std::move(dir)](const std::string& path) -> std::optional<std::string> {
    // Binary mode keeps the bytes as stored, without newline translation on platforms that do it.
    std::ifstream in(dir / (path + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, not nullopt, so it is not mistaken for a missing one.
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  };
}

// Captures the resources by reference, so they must outlive the returned source and its copies.
TextSource ResourcesTextSource(eng::Resources& resources) {
  return [&resources](const std::string& path) -> std::optional<std::string> {
    auto text = resources.LoadText(path);
    if (!text) return std::nullopt;
    return text->text;
  };
}

// While a world runs, the source refers to that world's resources and should not be kept beyond
// it. The folder used otherwise is fixed at build time.
TextSource GameTextSource() {
  if (auto* world = eng::World::Current()) return ResourcesTextSource(world->resources());
  return DirectoryTextSource(MORVANE_ASSETS_DIR);
}

std::optional<DataError> LoadItemTables(const TextSource& source, ItemTables& out) {
  ItemTables loaded;
  if (auto error = LoadAll(source, loaded)) {
    // Whatever `out` held before the call is cleared too, so after a failed reload the earlier
    // tables are gone.
    out = ItemTables();
    return error;
  }
  out = std::move(loaded);
  return std::nullopt;
}

}  // namespace game
