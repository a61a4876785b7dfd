#include "game/player/SaveCodec.h"

#include "game/player/SaveFields.h"

#include "engine/log/Log.h"
#include "engine/log/Utf8Text.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace nrbf = eng::nrbf;

const std::string_view kSaveLibraryName =
    "Morvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace {

// A date past the last one the format allows would make the save unreadable,
// so it is written as that last date.
nrbf::DateTime ToDateTime(const SaveDate& d) {
  std::int64_t ticks = d.Ticks();
  if (ticks > nrbf::DateTime::kMaxTicks) {
    eng::LogWarn("Save date {} ticks is past the last date; stored as the last date", ticks);
    ticks = nrbf::DateTime::kMaxTicks;
  }
  return {ticks, static_cast<nrbf::DateTimeKind>(d.Kind())};
}

// A class of that name in any library and any namespace.
bool IsClass(const std::string& name, std::string_view want) {
  if (name == want) return true;
  return name.size() > want.size() && name.ends_with(want) &&
         name[name.size() - want.size() - 1] == '.';
}

// Appends a stored class's member values to a table, and names them once.
struct MemberWriter {
  std::vector<nrbf::FieldValue>& values;
  std::vector<std::string>* names = nullptr;  // set for the first entry only
  bool Int32(const char* name, const int& v) { return Add(name, std::int32_t{v}); }
  bool Single(const char* name, const float& v) { return Add(name, v); }
  bool Add(const char* name, nrbf::FieldValue v) {
    if (names) names->emplace_back(name);
    values.push_back(v);
    return true;
  }
};

// Finds where each member of a stored class stands in a class read from a file, once a class.
struct MemberFinder {
  const nrbf::ClassTable::Class& in;
  std::vector<int>& at;  // in visiting order; -1 when the file's class lacks the member
  bool Int32(const char* name, const int&) { return Find(name); }
  bool Single(const char* name, const float&) { return Find(name); }
  bool Find(const char* name) {
    int found = -1;
    for (std::size_t i = 0; i < in.members.size(); ++i) {
      if (in.members[i] == name) found = static_cast<int>(i);
    }
    at.push_back(found);
    return true;
  }
};

// Fills a stored class's members from an entry's values, noting the first one
// that is missing or mistyped.
struct MemberReader {
  const nrbf::FieldValue* values;
  const std::vector<int>& at;
  std::string& missing;
  std::size_t next = 0;
  bool Int32(const char* name, int& v) { return Take<std::int32_t>(name, v); }
  // The record holds finite values only, so what it dumps as JSON reads back.
  bool Single(const char* name, float& v) {
    if (!Take<float>(name, v)) return false;
    if (!std::isfinite(v)) {
      eng::LogWarn("Save member {} holds {}; it reads as 0", name, v);
      v = 0.0f;
    }
    return true;
  }
  template <typename T, typename Out>
  bool Take(const char* name, Out& out) {
    const int i = at[next++];
    if (i >= 0) {
      if (const T* v = std::get_if<T>(&values[i])) {
        out = static_cast<Out>(*v);
        return true;
      }
    }
    missing = name;
    return false;
  }
};

// Writes the stored fields as one stream each.
class StreamWriter {
 public:
  explicit StreamWriter(std::string_view library) : out_{std::string(library)} {}

  bool Version(const char*, const int& v) { return Int32(nullptr, v); }
  bool Int32(const char*, const int& v) {
    out_.WriteInt32(v);
    return true;
  }
  bool Int64(const char*, const std::int64_t& v) {
    out_.WriteInt64(v);
    return true;
  }
  bool Boolean(const char*, const bool& v) {
    out_.WriteBoolean(v);
    return true;
  }
  bool String(const char*, const std::string& v) {
    out_.WriteString(v);
    return true;
  }
  bool Date(const char*, const SaveDate& v) {
    out_.WriteDateTime(ToDateTime(v));
    return true;
  }
  bool Int32List(const char*, const std::vector<int>& v) {
    out_.WriteInt32List(v);
    return true;
  }
  bool TrailingLines(const char*, const std::vector<std::string>& lines) {
    if (lines.empty()) return true;
    std::string text;
    for (const auto& line : lines) {
      if (!text.empty()) text += '\n';
      text += line;
    }
    out_.WriteString(text);
    return true;
  }
  template <typename T>
  bool Dictionary(const char*, const std::map<int, T>& dic) {
    nrbf::ClassTable& table = table_;
    table.classes.assign(1, {std::string(SaveClass<T>::kName), {}});
    table.entries.clear();
    table.values.clear();
    table.entries.reserve(dic.size());
    for (const auto& [key, value] : dic) {
      table.entries.push_back({key, 0, static_cast<std::uint32_t>(table.values.size())});
      MemberWriter members{table.values, table.entries.size() == 1 ? &table.classes[0].members : nullptr};
      SaveClass<T>::Members(value, members);
    }
    out_.WriteClassDictionary(SaveClass<T>::kName, table);
    return true;
  }

  std::vector<std::uint8_t> Take() { return out_.Take(); }

 private:
  nrbf::NrbfWriter out_;
  nrbf::ClassTable table_;  // kept between the two dictionaries for its storage
};

// Reads the stored fields in order; the first that fails stops the read.
class StreamReader {
 public:
  StreamReader(std::span<const std::uint8_t> bytes, SaveReadError& error)
      : in_(bytes), error_(error) {}

  // Version 0 or less is a new game; nothing after it is read.
  bool Version(const char* name, int& v) {
    if (!Int32(name, v)) return false;
    newGame_ = v <= 0;
    return !newGame_;
  }
  bool Int32(const char* name, int& v) { return Value(name, v, &R::ReadInt32); }
  bool Int64(const char* name, std::int64_t& v) { return Value(name, v, &R::ReadInt64); }
  bool Boolean(const char* name, bool& v) { return Value(name, v, &R::ReadBoolean); }
  bool String(const char* name, std::string& v) { return Value(name, v, &R::ReadString); }
  bool Int32List(const char* name, std::vector<int>& v) { return Value(name, v, &R::ReadInt32List); }
  // A file written before the field ends where it would start.
  bool TrailingLines(const char* name, std::vector<std::string>& lines) {
    lines.clear();
    if (in_.AtEnd()) return true;
    std::string text;
    if (!String(name, text)) return false;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = std::min(text.find('\n', at), text.size());
      if (end > at) lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return true;
  }
  bool Date(const char* name, SaveDate& v) {
    nrbf::DateTime date;
    if (!Value(name, date, &R::ReadDateTime)) return false;
    v = SaveDate::FromTicks(date.ticks, static_cast<int>(date.kind));
    return true;
  }
  template <typename T>
  bool Dictionary(const char* name, std::map<int, T>& out) {
    const std::string_view className = SaveClass<T>::kName;
    const std::size_t start = in_.Offset();
    auto v = in_.ReadClassTable();
    if (!v) return Fail(name, v.error());
    // Which of the file's classes are ours, and where our members stand in each.
    std::vector<std::vector<int>> at(v->classes.size());
    for (std::size_t c = 0; c < v->classes.size(); ++c) {
      if (!IsClass(v->classes[c].name, className)) continue;
      MemberFinder finder{v->classes[c], at[c]};
      T probe;
      SaveClass<T>::Members(probe, finder);
    }
    out.clear();
    auto hint = out.end();
    for (const nrbf::ClassTable::Entry& e : v->entries) {
      const auto& cls = v->classes[e.cls];
      if (at[e.cls].empty()) {
        return Fail(name, {start, std::string(className), "class " + eng::EscapedUtf8(cls.name)});
      }
      std::string missing;
      T value;
      MemberReader members{v->ValuesOf(e), at[e.cls], missing};
      if (!SaveClass<T>::Members(value, members)) {
        return Fail(name, {start, std::string(className) + " with member " + missing,
                           "key " + std::to_string(e.key) + " without it"});
      }
      hint = out.emplace_hint(hint, e.key, value);
    }
    return true;
  }

  bool NewGame() const { return newGame_; }
  std::size_t Offset() const { return in_.Offset(); }
  bool AtEnd() const { return in_.AtEnd(); }

 private:
  using R = nrbf::NrbfReader;

  template <typename T, typename Read>
  bool Value(const char* name, T& out, Read read) {
    auto v = (in_.*read)();
    if (!v) return Fail(name, v.error());
    out = std::move(*v);
    return true;
  }

  bool Fail(const char* name, const nrbf::Error& e) {
    error_.offset = e.offset;
    error_.what = std::string("reading ") + name + ": expected " + e.expected;
    if (!e.found.empty()) error_.what += ", found " + e.found;
    return false;
  }

  nrbf::NrbfReader in_;
  SaveReadError& error_;
  bool newGame_ = false;
};

}  // namespace

std::optional<UserData> DecodeUserData(std::span<const std::uint8_t> bytes, SaveReadError& error) {
  StreamReader in(bytes, error);
  UserData r;
  if (!VisitSaveFields(r, in)) {
    if (in.NewGame()) return r;
    return std::nullopt;
  }
  if (!in.AtEnd()) {
    eng::LogWarn("Save has {} bytes after its last value; they are ignored",
                 bytes.size() - in.Offset());
  }
  return r;
}

std::vector<std::uint8_t> EncodeUserDataAs(const UserData& r, std::string_view library) {
  StreamWriter out(library);
  VisitSaveFields(r, out);
  return out.Take();
}

std::vector<std::uint8_t> EncodeUserData(const UserData& record) {
  return EncodeUserDataAs(record, kSaveLibraryName);
}

}  // namespace game
