/*
 * Loads the power-up, combination and mix tables and checks them before the game gets to see them.
 * ReadTable walks a table and hands each row to a lambda, which pulls its columns through a Row;
 * the first error stops the load and comes back as a DataError. LoadAll reads the power-ups first
 * because the combinations refer to them by name. InitPowerUpTables keeps the outcome in one
 * shared Cache, which GamePowerUpTables reads.
 */
#include "game/session/PowerUpTables.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "game/data/JsonTableReader.h"
#include "game/data/TextNumber.h"

#include <algorithm>
#include <set>

namespace game {

const std::vector<std::string> PowerUpTables::kMixFunctions = {
    "SimpleMix", "CrossSimpleMix", "CrossMix", "LineMix", "ColorMix", "UltraColorMix", "RainbowMix", "LadybirdsMix"};

namespace {

std::string Quoted(std::string_view cell) { return "\"" + std::string(cell) + "\""; }

// Reads the named columns of one row; a column without a default must be there.
class Row {
 public:
  // Keeps references to the table name and the cells, so a Row must not outlive the loop pass that
  // made it.
  Row(const std::string& table, const TableCells& cells, int number) : table_(table), cells_(cells), number_(number) {}

  void Int(const char* name, int& out, bool required) {
    if (auto cell = Cell(name, required)) {
      if (auto v = ParseInt32(*cell))
        out = *v;
      else
        Fail(name, Quoted(*cell) + " is not a whole number");
    }
  }
  void Text(const char* name, std::string& out, bool required) {
    if (auto cell = Cell(name, required)) out.assign(*cell);
  }
  void Bool(const char* name, bool& out) {
    if (auto cell = Cell(name, false)) {
      // Exact matches: "True" or an empty cell is an error, while a missing column leaves the
      // default.
      if (*cell == "true" || *cell == "1")
        out = true;
      else if (*cell == "false" || *cell == "0")
        out = false;
      else
        Fail(name, Quoted(*cell) + " is not true or false");
    }
  }
  void Fail(const char* name, std::string problem) {
    // The first error stays, so a follow-up problem cannot hide its cause.
    if (!error) error = DataError{table_, number_, name, std::move(problem)};
  }

  std::optional<DataError> error;

 private:
  std::optional<std::string_view> Cell(const char* name, bool required) {
    // After an error no further column is read, and the remaining fields keep their defaults. The
    // lambdas can thus list their reads without testing after each one.
    if (error) return std::nullopt;
    const std::string_view* cell = cells_.Find(name);
    if (!cell) {
      if (required) Fail(name, "the column is missing");
      return std::nullopt;
    }
    return *cell;
  }

  const std::string& table_;
  const TableCells& cells_;
  int number_;
};

template <class T, class ReadRow>
std::optional<DataError> ReadTable(const TextSource& source, const std::string& path, std::vector<T>& out,
                                   ReadRow read) {
  // An absent table is reported as row 0 with no column, since no row is to blame.
  std::optional<std::string> text = source(path);
  if (!text) return DataError{path, 0, "", "the table is missing"};
  JsonTableReader reader(*text);
  while (reader.Next()) {
    T value;
    Row row(path, reader.row(), reader.rowNumber());
    read(row, value);
    if (row.error) return row.error;
    out.push_back(std::move(value));
  }
  // The loop also ends when the reader fails, so this check tells a broken table from a finished
  // one. The reader was given just the text, so the path is filled in here.
  if (reader.error()) {
    DataError e = *reader.error();
    e.table = path;
    return e;
  }
  return std::nullopt;
}

std::optional<DataError> LoadAll(const TextSource& source, PowerUpTables& t) {
  const std::string powerups = PowerUpTables::kPowerUps;
  if (auto e = ReadTable(source, powerups, t.powerups, [](Row& r, PowerUps& p) {
        r.Text("name", p.name, true);
        r.Text("contentName", p.contentName, false);
        r.Bool("color", p.color);
        r.Int("levelEditorID", p.levelEditorID, true);
        r.Text("levelEditorName", p.levelEditorName, false);
        // This also runs when the column was missing; Fail then keeps the earlier "the column is
        // missing" message.
        if (p.name.empty()) r.Fail("name", "a power-up needs a name");
        if (p.levelEditorID < 1) r.Fail("levelEditorID", "layout codes start at 1");
      }))
    return e;
  std::set<std::string> names;
  std::set<int> codes;
  for (size_t i = 0; i < t.powerups.size(); ++i) {
    // Rows count from 1 in messages, so the entry at index 0 is row 1.
    const int row = static_cast<int>(i) + 1;
    if (!names.insert(t.powerups[i].name).second)
      return DataError{powerups, row, "name", Quoted(t.powerups[i].name) + " is listed twice"};
    if (!codes.insert(t.powerups[i].levelEditorID).second)
      return DataError{powerups, row, "levelEditorID", std::to_string(t.powerups[i].levelEditorID) + " is used twice"};
  }
  if (auto e = ReadTable(source, PowerUpTables::kCombinations, t.combinations, [&](Row& r, Combinations& c) {
        r.Int("priority", c.priority, true);
        r.Text("powerup", c.powerup, true);
        r.Bool("horizontal", c.horizontal);
        r.Bool("vertical", c.vertical);
        r.Bool("square", c.square);
        r.Int("minCount", c.minCount, false);
        r.Text("tag", c.tag, false);
        // The r.error test avoids looking up a name that may not have been read.
        if (!r.error && !names.count(c.powerup)) r.Fail("powerup", Quoted(c.powerup) + " is no power-up of " + powerups);
      }))
    return e;
  return ReadTable(source, PowerUpTables::kMixes, t.mixes, [](Row& r, Mix& m) {
    r.Text("first", m.pair.a, true);
    r.Text("second", m.pair.b, true);
    r.Text("function", m.function, true);
    const auto& ops = PowerUpTables::kMixFunctions;
    if (!r.error && std::find(ops.begin(), ops.end(), m.function) == ops.end())
      r.Fail("function", Quoted(m.function) + " is not a mix operation");
  });
}

// One load's outcome; "tried" is kept apart from the error so that a failure is remembered as well
// as a success.
struct Cache {
  PowerUpTables tables;
  bool tried = false;
  std::optional<DataError> error;
};

Cache& State() {
  static Cache cache;
  return cache;
}

// Read again in each world, as the other tables are.
const eng::StaticReset kReset(+[] { State() = Cache(); });

}  // namespace

std::optional<DataError> LoadPowerUpTables(const TextSource& source, PowerUpTables& out) {
  // Filled on the side, so the caller gets either complete tables or empty ones, never half of a
  // failed load.
  PowerUpTables loaded;
  if (auto e = LoadAll(source, loaded)) {
    out = PowerUpTables();
    return e;
  }
  out = std::move(loaded);
  return std::nullopt;
}

std::optional<DataError> InitPowerUpTables() {
  Cache& c = State();
  if (!c.tried) {
    // Set before loading, so a failed load is neither repeated nor logged again until kReset
    // replaces the cache.
    c.tried = true;
    c.error = LoadPowerUpTables(GameTextSource(), c.tables);
    if (c.error) eng::LogError("PowerUpTables: {}", c.error->Message());
  }
  return c.error;
}

// Loads on first use. The pointer leads into the shared cache, whose contents are emptied when
// kReset runs, so ask again instead of storing it.
const PowerUpTables* GamePowerUpTables() { return InitPowerUpTables() ? nullptr : &State().tables; }

}  // namespace game
