/*
 * Converts the player record to JSON and back by walking one field list, VisitSaveFields, with two
 * visitors that answer to the same method names. FieldsToJson collects the visited fields into an
 * ordered object, and FieldsFromJson looks the same names up and fills the record in place.
 * Dictionary entries go one level deeper, through SaveClass and a second pair of visitors. The
 * first bad field throws JsonFieldError with its path, which UserDataFromJson turns into an empty
 * result with the error text.
 */
#include "game/player/SaveJson.h"

#include "game/player/SaveFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace game {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// A field that is missing or of the wrong type, named by its path.
struct JsonFieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The result refers into the document, so it lasts no longer than the document does.
const json& Field(const json& object, const char* name, const std::string& where) {
  if (!object.is_object()) throw JsonFieldError(where + " is not an object");
  auto it = object.find(name);
  if (it == object.end()) throw JsonFieldError(where + "." + name + " is missing");
  return *it;
}

// Bounds are inclusive, and `high` must not be negative because it is also compared as unsigned. A
// number written with a fraction, even 5.0, is refused.
std::int64_t Whole(const json& value, const std::string& where, std::int64_t low,
                   std::int64_t high) {
  if (!value.is_number_integer()) throw JsonFieldError(where + " is not a whole number");
  // Large positive numbers are held as unsigned 64-bit. Without this test 18446744073709551615
  // would turn into -1 in the signed read below and pass the range check of an int.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() >
                                        static_cast<std::uint64_t>(high)) {
    throw JsonFieldError(where + " is out of range");
  }
  std::int64_t v = value.get<std::int64_t>();
  if (v < low || v > high) throw JsonFieldError(where + " is out of range");
  return v;
}

int Int(const json& object, const char* name, const std::string& where) {
  return static_cast<int>(Whole(Field(object, name, where), where + "." + name,
                                std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max()));
}

std::int64_t Int64(const json& object, const char* name, const std::string& where) {
  return Whole(Field(object, name, where), where + "." + name,
               std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

bool Bool(const json& object, const char* name, const std::string& where) {
  const json& v = Field(object, name, where);
  if (!v.is_boolean()) throw JsonFieldError(where + "." + name + " is not true or false");
  return v.get<bool>();
}

float Float(const json& object, const char* name, const std::string& where) {
  const json& v = Field(object, name, where);
  if (!v.is_number()) throw JsonFieldError(where + "." + name + " is not a number");
  double d = v.get<double>();
  // A finite double beyond float's range, such as 1e39, has no defined conversion, so it is
  // refused before the cast.
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
    throw JsonFieldError(where + "." + name + " is out of range");
  }
  return static_cast<float>(d);
}

std::string Text(const json& object, const char* name, const std::string& where) {
  const json& v = Field(object, name, where);
  if (!v.is_string()) throw JsonFieldError(where + "." + name + " is not a text");
  return v.get<std::string>();
}

int Key(const std::string& text, const std::string& where) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end test is what turns "12a"
  // away. A number too large for int comes back through ec.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
    throw JsonFieldError(where + " has key \"" + text + "\", not a whole number");
  }
  return value;
}

// Fills an object with a stored class's members.
struct MembersToJson {
  ordered_json& out;
  bool Int32(const char* name, const int& v) { return Set(name, v); }
  // As the save's reader does: a non-finite value is 0, never a null that would not read back.
  bool Single(const char* name, const float& v) { return Set(name, std::isfinite(v) ? v : 0.0f); }
  template <typename T>
  bool Set(const char* name, const T& v) {
    out[name] = v;
    return true;
  }
};

// Takes the same calls as MembersToJson, so one Members function serves both directions. It keeps
// references to the entry and its path, and both must outlive the visit.
struct MembersFromJson {
  const json& in;
  const std::string& where;
  bool Int32(const char* name, int& v) {
    v = Int(in, name, where);
    return true;
  }
  bool Single(const char* name, float& v) {
    v = Float(in, name, where);
    return true;
  }
};

struct FieldsToJson {
  ordered_json out = ordered_json::object();

  bool Version(const char* name, const int& v) { return Set(name, v); }
  bool Int32(const char* name, const int& v) { return Set(name, v); }
  bool Int64(const char* name, const std::int64_t& v) { return Set(name, v); }
  bool Boolean(const char* name, const bool& v) { return Set(name, v); }
  bool String(const char* name, const std::string& v) { return Set(name, v); }
  bool Int32List(const char* name, const std::vector<int>& v) { return Set(name, v); }
  // An empty list leaves no key at all, which the reader takes as an empty list again.
  bool TrailingLines(const char* name, const std::vector<std::string>& v) { return v.empty() || Set(name, v); }
  bool Date(const char* name, const SaveDate& v) {
    return Set(name, ordered_json{{"ticks", v.Ticks()}, {"kind", v.Kind()}});
  }
  template <typename T>
  bool Dictionary(const char* name, const std::map<int, T>& dic) {
    // The map runs in ascending id order and ordered_json keeps insertion order, so 2 is written
    // ahead of 10, where sorting the keys as text would swap them.
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : dic) {
      ordered_json members = ordered_json::object();
      MembersToJson to{members};
      SaveClass<T>::Members(value, to);
      object[std::to_string(key)] = std::move(members);
    }
    return Set(name, std::move(object));
  }
  template <typename T>
  bool Set(const char* name, T&& v) {
    out[name] = std::forward<T>(v);
    return true;
  }
};

// Reads every field or throws naming the first that is missing or wrong.
struct FieldsFromJson {
  const json& in;
  // The root of each error path, which grows to the form save.NAME.7.MEMBER for a member of entry
  // 7.
  const std::string s = "save";

  bool Version(const char* name, int& v) { return Int32(name, v); }
  bool Int32(const char* name, int& v) {
    v = Int(in, name, s);
    return true;
  }
  bool Int64(const char* name, std::int64_t& v) {
    // The qualifier is needed because this method's own name hides the free function.
    v = game::Int64(in, name, s);
    return true;
  }
  bool Boolean(const char* name, bool& v) {
    v = Bool(in, name, s);
    return true;
  }
  bool String(const char* name, std::string& v) {
    v = Text(in, name, s);
    return true;
  }
  bool Int32List(const char* name, std::vector<int>& v) {
    const json& list = Field(in, name, s);
    const std::string where = s + "." + name;
    if (!list.is_array()) throw JsonFieldError(where + " is not an array");
    v.clear();
    for (std::size_t n = 0; n < list.size(); ++n) {
      v.push_back(static_cast<int>(Whole(list[n], where + "[" + std::to_string(n) + "]",
                                         std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max())));
    }
    return true;
  }
  // Absent from dumps of records that hold none.
  bool TrailingLines(const char* name, std::vector<std::string>& v) {
    v.clear();
    // Tested ahead of Field, which would throw on a missing name. The list is already emptied, so
    // no old value lingers.
    if (!in.is_object() || !in.contains(name)) return true;
    const json& list = Field(in, name, s);
    const std::string where = s + "." + name;
    if (!list.is_array()) throw JsonFieldError(where + " is not an array");
    for (std::size_t n = 0; n < list.size(); ++n) {
      const json& line = list[n];
      // is_string must come first: on another type get would throw the JSON library's own
      // exception, which UserDataFromJson does not catch.
      if (!line.is_string() || line.get<std::string>().empty() ||
          line.get<std::string>().find('\n') != std::string::npos)
        throw JsonFieldError(where + "[" + std::to_string(n) + "] is not a one-line text");
      v.push_back(line.get<std::string>());
    }
    return true;
  }
  bool Date(const char* name, SaveDate& v) {
    const json& date = Field(in, name, s);
    const std::string where = s + "." + name;
    // kMaxTicks lies below 2 to the power 62 and the kind fits two bits, so the masks in FromTicks
    // drop nothing from values that pass.
    const std::int64_t ticks =
        Whole(Field(date, "ticks", where), where + ".ticks", 0, SaveDate::kMaxTicks);
    const int kind = static_cast<int>(Whole(Field(date, "kind", where), where + ".kind", 0, 3));
    v = SaveDate::FromTicks(ticks, kind);
    return true;
  }
  // A JSON object keyed by decimal ids.
  template <typename T>
  bool Dictionary(const char* name, std::map<int, T>& out) {
    const json& dic = Field(in, name, s);
    const std::string where = s + "." + name;
    if (!dic.is_object()) throw JsonFieldError(where + " is not an object");
    out.clear();
    for (auto it = dic.begin(); it != dic.end(); ++it) {
      const int key = Key(it.key(), where);
      const std::string at = where + "." + it.key();
      T value;
      MembersFromJson from{it.value(), at};
      SaveClass<T>::Members(value, from);
      // Different texts can give one id: "7" and "07" both parse to 7. The second is an error, as
      // keeping just one would silently lose an entry.
      if (!out.emplace(key, value).second) {
        throw JsonFieldError(where + " repeats the key " + it.key());
      }
    }
    return true;
  }
};

}  // namespace

ordered_json UserDataToJson(const UserData& r) {
  FieldsToJson to;
  VisitSaveFields(r, to);
  // `out` is a member, so a plain return would copy the whole document.
  return std::move(to.out);
}

// `error` is written on failure only. The record is filled as a local, so a failure part way
// through hands nothing half-read to the caller.
std::optional<UserData> UserDataFromJson(const json& j, std::string& error) {
  try {
    UserData r;
    FieldsFromJson from{j};
    VisitSaveFields(r, from);
    return r;
  } catch (const JsonFieldError& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace game
