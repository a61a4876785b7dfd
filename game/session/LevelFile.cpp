/*
 * Turns layout text into a checked LevelProfile and back. Reader splits the text into numbered
 * token lines, and its Run makes two passes: the first fills the scalar fields and notes where the
 * grids start, the second reads the grids once the size is known. Validate then applies the rules
 * that span several fields. The table from Grids() drives parsing, writing and the key list alike,
 * so a grid added there reaches all three. Failures travel as text: an empty string means success,
 * and the first problem found ends the parse.
 */
#include "game/session/LevelFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

// One per-cell array: how to read and write it as integers.
struct Grid {
  // The get and set functions take an array entry from LevelProfile::Index, not a column and row.
  // A boolean grid also goes through int, and the flag makes ReadGrid refuse values other than 0
  // and 1.
  std::string key;
  bool boolean;
  std::function<int(const LevelProfile&, int)> get;
  std::function<void(LevelProfile&, int, int)> set;
};

template <class Member>
Grid IntGrid(std::string key, Member m) {
  // The member pointer is captured by value, so one Grid works on whichever profile is passed in.
  return {std::move(key), false, [m](const LevelProfile& p, int i) { return (p.*m)[i]; },
          [m](LevelProfile& p, int i, int v) { (p.*m)[i] = v; }};
}
template <class Member>
Grid BoolGrid(std::string key, Member m) {
  return {std::move(key), true, [m](const LevelProfile& p, int i) { return (p.*m)[i] ? 1 : 0; },
          [m](LevelProfile& p, int i, int v) { (p.*m)[i] = v != 0; }};
}

const std::vector<Grid>& Grids() {
  // The order here is the order in which Write puts out the grids. The vector is built once and
  // never changed, which lets Reader keep pointers to its elements.
  static const std::vector<Grid> grids = {
      BoolGrid("slot", &LevelProfile::slot),          IntGrid("gravity", &LevelProfile::gravity),
      BoolGrid("generator", &LevelProfile::generator), IntGrid("teleport", &LevelProfile::teleport),
      BoolGrid("sugarDrop", &LevelProfile::sugarDrop), IntGrid("chip", &LevelProfile::chip),
      IntGrid("jelly", &LevelProfile::jelly),          IntGrid("block", &LevelProfile::block),
      IntGrid("powerup", &LevelProfile::powerup),      BoolGrid("wallV", &LevelProfile::wallV),
      BoolGrid("wallH", &LevelProfile::wallH),
  };
  return grids;
}

// Run demands each of these names exactly once. A new name also needs a branch in Scalar, which
// would otherwise accept the line and store nothing, and a line in Write, or the written text
// would not parse again.
const std::vector<std::string> kScalarKeys = {"level",    "size",     "chipCount",     "targetSugarDropsCount",
                                              "stars",    "buttonPortion", "target",   "limitation",
                                              "moveCount", "duration", "colorTargets"};

// A name's position is the value of its FieldTarget, and kLimits follows Limitation in the same
// way. Reordering either list would change what existing layouts mean. The lengths 5 and 2 are
// repeated at the IndexOf calls in Scalar.
const char* kTargets[] = {"None", "Jelly", "Block", "Color", "SugarDrop"};
const char* kLimits[] = {"Moves", "Time"};

std::string CellText(int x, int r) { return "cell (" + std::to_string(x) + ", row " + std::to_string(r) + ")"; }

// Splits at blanks, tabs and carriage returns, so files with Windows line ends read the same. No
// empty token is ever produced, which is why callers may look at a token's first character
// unchecked. The views point into the caller's text.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t s = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > s) out.emplace_back(line.substr(s, i - s));
  }
  return out;
}

bool ToInt(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole token must be used up: "12a" stops at the "a" and is refused, as is a number too
  // large for int.
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToFloat(std::string_view s, float& out) {
  // from_chars for float reads in the C locale, never the machine's.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

int IndexOf(const char* const* names, int n, std::string_view s) {
  for (int i = 0; i < n; ++i)
    if (s == names[i]) return i;
  return -1;
}

// Holds views into the text it was given, so that text must outlive the Reader. Parse keeps to
// this by running a temporary Reader inside one call.
class Reader {
 public:
  Reader(std::string_view text, std::string where) : where_(std::move(where)) {
    size_t s = 0;
    int number = 0;
    // The bound includes text.size() so that a last line without a newline is still read. After a
    // final newline this gives one more empty line, which is dropped below.
    while (s <= text.size()) {
      size_t e = text.find('\n', s);
      if (e == std::string_view::npos) e = text.size();
      ++number;
      std::string_view line = text.substr(s, e - s);
      auto t = Tokens(line);
      if (!t.empty() && t[0][0] != '#') lines_.push_back({number, std::move(t)});
      s = e + 1;
    }
  }

  LevelLayoutResult Run() {
    auto p = std::make_shared<LevelProfile>();
    std::set<std::string> seen;
    std::vector<std::pair<const Grid*, size_t>> grids;  // read after the size is known
    for (size_t i = 0; i < lines_.size(); ++i) {
      const auto& [number, t] = lines_[i];
      const std::string key(t[0]);
      // Grid and scalar keys share this set, so a repeat of either kind is refused before it can
      // overwrite a value.
      if (!seen.insert(key).second) return Fail(number, "key '" + key + "' appears twice");
      const Grid* grid = nullptr;
      for (const Grid& g : Grids())
        if (g.key == key) grid = &g;
      if (grid) {
        if (t.size() != 1) return Fail(number, "key '" + key + "': a grid key stands alone on its line");
        // Remembers the index into lines_, not the line number in the file; the two differ as soon
        // as a blank or comment line was skipped.
        grids.push_back({grid, i});
        // Skip the rows: everything up to the next key line.
        while (i + 1 < lines_.size() && !IsKey(lines_[i + 1].second[0])) ++i;
        continue;
      }
      if (std::find(kScalarKeys.begin(), kScalarKeys.end(), key) == kScalarKeys.end())
        return Fail(number, "unknown key '" + key + "'");
      std::string why = Scalar(*p, key, t);
      if (!why.empty()) return Fail(number, "key '" + key + "': " + why);
    }
    if (!seen.count("size")) return Fail(0, "key 'size' is missing");
    // Must come before the grids are read: the arrays hold 12 x 12 entries, and a larger size
    // would index past them.
    std::string bad = CheckSize(*p);
    if (!bad.empty()) return Fail(0, bad);
    for (const Grid& g : Grids())
      if (!seen.count(g.key)) return Fail(0, "key '" + g.key + "' is missing");
    for (const std::string& k : kScalarKeys)
      if (!seen.count(k)) return Fail(0, "key '" + k + "' is missing");
    for (auto [grid, at] : grids) {
      std::string why = ReadGrid(*p, *grid, at);
      if (!why.empty()) return {nullptr, why};
    }
    std::string invalid = LevelFile::Validate(*p, where_);
    if (!invalid.empty()) return {nullptr, invalid};
    return {p, {}};
  }

 private:
  // Tells a key line from a grid row by its first token. A leading digit or minus sign means a
  // row, so "-1 0 0" is one. A row that begins with a stray word counts as a key, so Run reports
  // it as an unknown key instead of a bad cell.
  static bool IsKey(std::string_view first) {
    if (first[0] == '-' || (first[0] >= '0' && first[0] <= '9')) return false;
    if (std::find(kScalarKeys.begin(), kScalarKeys.end(), first) != kScalarKeys.end()) return true;
    for (const Grid& g : Grids())
      if (g.key == first) return true;
    // A word that is not a number starts a (possibly unknown) key.
    int v;
    return !ToInt(first, v);
  }

  static std::string CheckSize(const LevelProfile& p) {
    if (p.width < 1 || p.width > LevelProfile::maxSize || p.height < 1 || p.height > LevelProfile::maxSize)
      return "key 'size': " + std::to_string(p.width) + " x " + std::to_string(p.height) +
             " is outside 1 to " + std::to_string(LevelProfile::maxSize);
    return {};
  }

  // Returns an empty string on success, otherwise the reason without file, line or key, which Run
  // puts in front.
  std::string Scalar(LevelProfile& p, const std::string& key, const std::vector<std::string_view>& t) {
    auto ints = [&](size_t n, std::vector<int>& out) -> std::string {
      // The key itself is t[0], so "size 9 9" has three tokens for two values.
      if (t.size() != n + 1) return "expects " + std::to_string(n) + " value" + (n > 1 ? "s" : "");
      out.resize(n);
      for (size_t i = 0; i < n; ++i)
        if (!ToInt(t[i + 1], out[i])) return "'" + std::string(t[i + 1]) + "' is not a whole number";
      return {};
    };
    // Keys of whole numbers and the fields they fill, in order.
    std::vector<int*> fields;
    if (key == "level") fields = {&p.level};
    if (key == "size") fields = {&p.width, &p.height};
    if (key == "chipCount") fields = {&p.chipCount};
    if (key == "targetSugarDropsCount") fields = {&p.targetSugarDropsCount};
    if (key == "stars") fields = {&p.firstStarScore, &p.secondStarScore, &p.thirdStarScore};
    if (key == "moveCount") fields = {&p.moveCount};
    if (key == "duration") fields = {&p.duration};
    if (key == "colorTargets")
      for (int& c : p.countOfEachTargetCount) fields.push_back(&c);
    if (!fields.empty()) {
      std::vector<int> v;
      std::string why = ints(fields.size(), v);
      if (!why.empty()) return why;
      // Copied only after the whole line has parsed, so a bad second number does not leave the
      // first one stored.
      for (size_t i = 0; i < fields.size(); ++i) *fields[i] = v[i];
    } else if (key == "buttonPortion") {
      if (t.size() != 2) return "expects 1 value";
      // Written as a negated range so that "nan", which from_chars accepts, fails too: both of its
      // comparisons are false.
      if (!ToFloat(t[1], p.buttonPortion) || !(p.buttonPortion >= 0 && p.buttonPortion <= 1))
        return "'" + std::string(t[1]) + "' is not a chance from 0 to 1";
    } else if (key == "target") {
      int i = t.size() == 2 ? IndexOf(kTargets, 5, t[1]) : -1;
      if (i < 0) return "expects one of None, Jelly, Block, Color, SugarDrop";
      p.target = static_cast<FieldTarget>(i);
    } else if (key == "limitation") {
      int i = t.size() == 2 ? IndexOf(kLimits, 2, t[1]) : -1;
      if (i < 0) return "expects Moves or Time";
      p.limitation = static_cast<Limitation>(i);
    }
    return {};
  }

  // Reads the p.height rows that follow the key at lines_[at]. Cells beyond the size keep the
  // values the LevelProfile constructor gave them.
  std::string ReadGrid(LevelProfile& p, const Grid& g, size_t at) {
    const int keyLine = lines_[at].first;
    for (int r = 0; r < p.height; ++r) {
      size_t li = at + 1 + static_cast<size_t>(r);
      // Running into the end of the text or the next key means too few rows; r then equals the
      // number of rows found.
      if (li >= lines_.size() || IsKey(lines_[li].second[0]))
        return Where(keyLine) + "key '" + g.key + "': has " + std::to_string(r) + " rows, the size needs " +
               std::to_string(p.height);
      const auto& [number, t] = lines_[li];
      if (static_cast<int>(t.size()) != p.width)
        return Where(number) + "key '" + g.key + "', row " + std::to_string(r) + ": has " +
               std::to_string(t.size()) + " values, the size needs " + std::to_string(p.width);
      for (int x = 0; x < p.width; ++x) {
        int v;
        if (!ToInt(t[x], v) || (g.boolean && v != 0 && v != 1))
          return Where(number) + "key '" + g.key + "', " + CellText(x, r) + ": '" + std::string(t[x]) + "' is not " +
                 (g.boolean ? "0 or 1" : "a whole number");
        // Index steps by 12 per row whatever the width is: in a layout 9 wide, column 2 of row 1
        // is entry 14.
        g.set(p, LevelProfile::Index(x, r), v);
      }
    }
    // With the key at index 11 and a height of 9, the rows are 12 to 20 and index 21 must be a key
    // or the end.
    size_t after = at + 1 + static_cast<size_t>(p.height);
    if (after < lines_.size() && !IsKey(lines_[after].second[0]))
      return Where(lines_[after].first) + "key '" + g.key + "': more rows than the size's " +
             std::to_string(p.height);
    return {};
  }

  std::string Where(int line) const {
    return line > 0 ? where_ + ":" + std::to_string(line) + ": " : where_ + ": ";
  }
  LevelLayoutResult Fail(int line, const std::string& why) const { return {nullptr, Where(line) + why}; }

  std::string where_;
  std::vector<std::pair<int, std::vector<std::string_view>>> lines_;
};

}  // namespace

LevelLayoutResult LevelFile::Parse(std::string_view text, const std::string& where) {
  return Reader(text, where).Run();
}

// Returns the first broken rule. The size is tested again because this can be called on a profile
// that did not come from Parse, and the loops below rely on it.
std::string LevelFile::Validate(const LevelProfile& p, const std::string& where) {
  const std::string at = where + ": ";
  if (p.width < 1 || p.width > LevelProfile::maxSize || p.height < 1 || p.height > LevelProfile::maxSize)
    return at + "key 'size': " + std::to_string(p.width) + " x " + std::to_string(p.height) + " is outside 1 to " +
           std::to_string(LevelProfile::maxSize);
  if (p.chipCount < 3 || p.chipCount > 6)
    return at + "key 'chipCount': " + std::to_string(p.chipCount) + " is outside 3 to 6";
  for (int r = 0; r < p.height; ++r)
    for (int x = 0; x < p.width; ++x) {
      int c = p.GetChip(x, r);
      if (!(c == -1 || c == 0 || (c >= 1 && c <= 6) || c == 9))
        return at + "key 'chip', " + CellText(x, r) + ": code " + std::to_string(c) +
               " is not one of -1, 0, 1 to 6, 9";
      // With a chipCount of 4, the fixed colour 5 is a known code but is still refused here.
      if (c >= 1 && c <= 6 && c > p.chipCount)
        return at + "key 'chip', " + CellText(x, r) + ": fixed colour " + std::to_string(c) +
               " is above chipCount " + std::to_string(p.chipCount);
    }
  if (p.target == FieldTarget::SugarDrop) {
    bool exit = false;
    for (int r = 0; r < p.height; ++r)
      for (int x = 0; x < p.width; ++x) exit = exit || (p.GetSugarDrop(x, r) && p.GetSlot(x, r));
    if (!exit) return at + "key 'sugarDrop': a SugarDrop level needs an exit on an existing cell";
  }
  return {};
}

// Puts out each key that Run requires, so the text can be parsed again. Cells outside width and
// height are not written.
std::string LevelFile::Write(const LevelProfile& p) {
  std::ostringstream o;
  char buf[64];
  o << "level " << p.level << "\n";
  o << "size " << p.width << " " << p.height << "\n";
  o << "chipCount " << p.chipCount << "\n";
  o << "target " << kTargets[static_cast<int>(p.target)] << "\n";
  o << "limitation " << kLimits[static_cast<int>(p.limitation)] << "\n";
  o << "moveCount " << p.moveCount << "\n";
  o << "duration " << p.duration << "\n";
  o << "stars " << p.firstStarScore << " " << p.secondStarScore << " " << p.thirdStarScore << "\n";
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(p.buttonPortion));
  o << "buttonPortion " << buf << "\n";
  o << "targetSugarDropsCount " << p.targetSugarDropsCount << "\n";
  o << "colorTargets";
  for (int c : p.countOfEachTargetCount) o << " " << c;
  o << "\n";
  for (const Grid& g : Grids()) {
    // Columns are padded to the grid's longest value plus one blank: with 0, -1 and 9 the longest
    // is 2 characters, so a row reads "  0 -1  9".
    int widest = 1;
    for (int r = 0; r < p.height; ++r)
      for (int x = 0; x < p.width; ++x)
        widest = std::max(widest, static_cast<int>(std::to_string(g.get(p, LevelProfile::Index(x, r))).size()));
    o << "\n" << g.key << "\n";
    for (int r = 0; r < p.height; ++r) {
      for (int x = 0; x < p.width; ++x) {
        std::snprintf(buf, sizeof buf, "%*d", widest + 1, g.get(p, LevelProfile::Index(x, r)));
        o << buf;
      }
      o << "\n";
    }
  }
  return o.str();
}

std::string LevelFile::FileName(int level) {
  char buf[32];
  // Three digits are a minimum: level 7 gives level007.txt and level 1000 gives level1000.txt.
  std::snprintf(buf, sizeof buf, "level%03d.txt", level);
  return buf;
}

std::string LevelFile::ResourcePath(int level) {
  std::string f = FileName(level);
  // Drops the four characters of ".txt".
  return "levels/" + f.substr(0, f.size() - 4);
}

int LevelFile::NumberOfFile(std::string_view name) {
  // Ten characters is the shortest match, as in "level1.txt": five for "level", one digit and four
  // for the ending.
  if (name.size() < 10 || name.substr(0, 5) != "level" || name.substr(name.size() - 4) != ".txt") return 0;
  std::string digits(name.substr(5, name.size() - 9));
  int v = 0;
  // Zero and negative numbers also give 0, which List takes as "not a layout" and passes over.
  return ToInt(digits, v) && v > 0 ? v : 0;
}

LevelLayoutResult LevelFile::ReadFile(const std::filesystem::path& path) {
  const std::string where = "levels/" + path.filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, where + ": cannot be read"};
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), where);
}

std::map<int, std::filesystem::path> LevelFile::List(const std::filesystem::path& dir, std::string* error) {
  std::map<int, std::filesystem::path> files;
  std::error_code ec;
  // If the folder cannot be opened, ec is set and the iterator equals the end, so the loop is
  // skipped and the map stays empty.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    int n = NumberOfFile(e.path().filename().string());
    // The map sorts by number, which lets Level::BuildLevelObjects take the highest level from its
    // last entry.
    if (n > 0) files[n] = e.path();
  }
  if (ec && error) *error = "levels: " + dir.string() + " cannot be read: " + ec.message();
  return files;
}

const std::vector<std::string>& LevelFile::GridKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const Grid& g : Grids()) k.push_back(g.key);
    return k;
  }();
  return keys;
}

}  // namespace game
