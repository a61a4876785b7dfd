#include "game/player/SaveCodec.h"

#include "game/player/SaveFields.h"

#include "engine/log/Log.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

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

// Builds a class record from a stored class's members.
struct RecordWriter {
  nrbf::ClassRecord& out;
  bool Int32(const char* name, const int& v) { return Add(name, std::int32_t{v}); }
  bool Single(const char* name, const float& v) { return Add(name, v); }
  bool Add(const char* name, nrbf::FieldValue v) {
    out.fields.push_back({name, v});
    return true;
  }
};

// Fills a stored class's members from a class record, noting the first one
// that is missing or mistyped.
struct RecordReader {
  const nrbf::ClassRecord& in;
  std::string& missing;
  bool Int32(const char* name, int& v) { return Take<std::int32_t>(name, v); }
  bool Single(const char* name, float& v) { return Take<float>(name, v); }
  template <typename T, typename Out>
  bool Take(const char* name, Out& out) {
    if (const T* v = in.Get<T>(name)) {
      out = static_cast<Out>(*v);
      return true;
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
  template <typename T>
  bool Dictionary(const char*, const std::map<int, T>& dic) {
    nrbf::Entries<nrbf::ClassRecord> entries;
    entries.reserve(dic.size());
    for (const auto& [key, value] : dic) {
      nrbf::ClassRecord record{std::string(SaveClass<T>::kName), {}};
      RecordWriter members{record};
      SaveClass<T>::Members(value, members);
      entries.emplace_back(key, std::move(record));
    }
    out_.WriteClassDictionary(SaveClass<T>::kName, entries);
    return true;
  }

  std::vector<std::uint8_t> Take() { return out_.Take(); }

 private:
  nrbf::NrbfWriter out_;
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
    auto v = in_.ReadClassDictionary();
    if (!v) return Fail(name, v.error());
    out.clear();
    for (const auto& [key, record] : *v) {
      if (!IsClass(record.name, className)) {
        return Fail(name, {start, std::string(className), "class " + record.name});
      }
      std::string missing;
      T value;
      RecordReader members{record, missing};
      if (!SaveClass<T>::Members(value, members)) {
        return Fail(name, {start, std::string(className) + " with member " + missing,
                           "key " + std::to_string(key) + " without it"});
      }
      out.emplace(key, value);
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
