#include "game/player/SaveJson.h"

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

const json& Field(const json& object, const char* name, const std::string& where) {
  if (!object.is_object()) throw JsonFieldError(where + " is not an object");
  auto it = object.find(name);
  if (it == object.end()) throw JsonFieldError(where + "." + name + " is missing");
  return *it;
}

std::int64_t Whole(const json& value, const std::string& where, std::int64_t low,
                   std::int64_t high) {
  if (!value.is_number_integer()) throw JsonFieldError(where + " is not a whole number");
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
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
    throw JsonFieldError(where + " has key \"" + text + "\", not a whole number");
  }
  return value;
}

// Reads a JSON object keyed by decimal ids into a map.
template <typename T, typename ReadValue>
std::map<int, T> IdMap(const json& object, const char* name, const ReadValue& read) {
  const json& dic = Field(object, name, "save");
  const std::string where = std::string("save.") + name;
  if (!dic.is_object()) throw JsonFieldError(where + " is not an object");
  std::map<int, T> out;
  for (auto it = dic.begin(); it != dic.end(); ++it) {
    int key = Key(it.key(), where);
    if (!out.emplace(key, read(it.value(), where + "." + it.key())).second) {
      throw JsonFieldError(where + " repeats the key " + it.key());
    }
  }
  return out;
}

}  // namespace

ordered_json UserDataToJson(const UserData& r) {
  ordered_json party = ordered_json::object();
  for (const auto& [key, c] : r.dicEquipCharacters) {
    party[std::to_string(key)] = {{"icharacterindex", c.icharacterindex},
                                  {"level", c.level},
                                  {"equipWeaponId", c.equipWeaponId},
                                  {"equipAcc1", c.equipAcc1},
                                  {"exp", c.exp}};
  }
  ordered_json items = ordered_json::object();
  for (const auto& [key, i] : r.dicHasItem) {
    items[std::to_string(key)] = {{"id", i.id},
                                  {"index", i.index},
                                  {"upgrade", i.upgrade},
                                  {"increaseAbility", i.increaseAbility}};
  }
  ordered_json j = ordered_json::object();
  j["saveVersion"] = r.saveVersion;
  j["dicEquipCharacters"] = party;
  j["clearStages"] = r.clearStages;
  j["lastItemId"] = r.lastItemId;
  j["bagSize"] = r.bagSize;
  j["bagExtendsSize"] = r.bagExtendsSize;
  j["lastStage"] = r.lastStage;
  j["leaderHero"] = r.leaderHero;
  j["gold"] = r.pGold;
  j["cash"] = r.pCash;
  j["timeTicket"] = r.timeTicket;
  j["vibrate"] = r.vibrate;
  j["quickBattle"] = r.quickBattle;
  j["autoUseTime"] = r.autoUseTime;
  j["live"] = r.pLive;
  j["next_live_time"] = {{"ticks", r.next_live_time.Ticks()}, {"kind", r.next_live_time.Kind()}};
  j["dicHasItem"] = items;
  j["lastPlayedTime"] = r.lastPlayedTime;
  j["lastUpdatedInCloud"] = r.lastUpdatedInCloud;
  return j;
}

std::optional<UserData> UserDataFromJson(const json& j, std::string& error) {
  try {
    const std::string s = "save";
    UserData r;
    r.saveVersion = Int(j, "saveVersion", s);
    r.dicEquipCharacters = IdMap<CharData>(j, "dicEquipCharacters", [](const json& v,
                                                                        const std::string& w) {
      CharData c;
      c.icharacterindex = Int(v, "icharacterindex", w);
      c.level = Int(v, "level", w);
      c.equipWeaponId = Int(v, "equipWeaponId", w);
      c.equipAcc1 = Int(v, "equipAcc1", w);
      c.exp = Int(v, "exp", w);
      return c;
    });
    const json& stages = Field(j, "clearStages", s);
    if (!stages.is_array()) throw JsonFieldError("save.clearStages is not an array");
    for (std::size_t n = 0; n < stages.size(); ++n) {
      const std::string w = "save.clearStages[" + std::to_string(n) + "]";
      r.clearStages.push_back(static_cast<int>(Whole(
          stages[n], w, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    r.lastItemId = Int(j, "lastItemId", s);
    r.bagSize = Int(j, "bagSize", s);
    r.bagExtendsSize = Int(j, "bagExtendsSize", s);
    r.lastStage = Int(j, "lastStage", s);
    r.leaderHero = Int(j, "leaderHero", s);
    r.pGold = Int(j, "gold", s);
    r.pCash = Int(j, "cash", s);
    r.timeTicket = Int(j, "timeTicket", s);
    r.vibrate = Bool(j, "vibrate", s);
    r.quickBattle = Bool(j, "quickBattle", s);
    r.autoUseTime = Bool(j, "autoUseTime", s);
    r.pLive = Int(j, "live", s);
    const json& date = Field(j, "next_live_time", s);
    const std::int64_t ticks = Whole(Field(date, "ticks", "save.next_live_time"),
                                     "save.next_live_time.ticks", 0,
                                     SaveDate::kMaxTicks);
    const int kind = static_cast<int>(
        Whole(Field(date, "kind", "save.next_live_time"), "save.next_live_time.kind", 0, 3));
    r.next_live_time = SaveDate::FromTicks(ticks, kind);
    r.dicHasItem = IdMap<Item>(j, "dicHasItem", [](const json& v, const std::string& w) {
      Item i;
      i.id = Int(v, "id", w);
      i.index = Int(v, "index", w);
      i.upgrade = Int(v, "upgrade", w);
      i.increaseAbility = Float(v, "increaseAbility", w);
      return i;
    });
    r.lastPlayedTime = Int64(j, "lastPlayedTime", s);
    r.lastUpdatedInCloud = Text(j, "lastUpdatedInCloud", s);
    return r;
  } catch (const JsonFieldError& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace game
