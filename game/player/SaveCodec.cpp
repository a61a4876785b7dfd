#include "game/player/SaveCodec.h"

#include "engine/log/Log.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

#include <string>

namespace game {

namespace nrbf = eng::nrbf;

const std::string_view kSaveLibraryName =
    "Morvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace {

constexpr std::string_view kCharDataClass = "CharData";
constexpr std::string_view kItemClass = "Item";

nrbf::ClassRecord ToClassRecord(const CharData& c) {
  return {std::string(kCharDataClass),
          {{"icharacterindex", c.icharacterindex},
           {"level", c.level},
           {"equipWeaponId", c.equipWeaponId},
           {"equipAcc1", c.equipAcc1},
           {"exp", c.exp}}};
}

nrbf::ClassRecord ToClassRecord(const Item& i) {
  return {std::string(kItemClass),
          {{"id", i.id}, {"index", i.index}, {"upgrade", i.upgrade},
           {"increaseAbility", i.increaseAbility}}};
}

template <typename T>
nrbf::Entries<nrbf::ClassRecord> ToEntries(const std::map<int, T>& dic) {
  nrbf::Entries<nrbf::ClassRecord> out;
  out.reserve(dic.size());
  for (const auto& [key, value] : dic) out.emplace_back(key, ToClassRecord(value));
  return out;
}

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

// Reads the 19 values in order; the first that fails stops the read.
class SaveReader {
 public:
  SaveReader(std::span<const std::uint8_t> bytes, SaveReadError& error)
      : in_(bytes), error_(error) {}

  template <typename T, typename Read>
  bool Value(const char* name, T& out, Read read) {
    auto v = (in_.*read)();
    if (!v) return Fail(name, v.error());
    out = std::move(*v);
    return true;
  }

  template <typename T, typename Convert>
  bool Dictionary(const char* name, std::string_view className, std::map<int, T>& out,
                  Convert convert) {
    const std::size_t start = in_.Offset();
    auto v = in_.ReadClassDictionary();
    if (!v) return Fail(name, v.error());
    out.clear();
    for (const auto& [key, record] : *v) {
      if (!IsClass(record.name, className)) {
        return Fail(name, {start, std::string(className), "class " + record.name});
      }
      std::string missing;
      T value = convert(record, missing);
      if (!missing.empty()) {
        return Fail(name, {start, std::string(className) + " with member " + missing,
                           "key " + std::to_string(key) + " without it"});
      }
      out.emplace(key, value);
    }
    return true;
  }

  std::size_t Offset() const { return in_.Offset(); }
  bool AtEnd() const { return in_.AtEnd(); }

 private:
  bool Fail(const char* name, const nrbf::Error& e) {
    error_.offset = e.offset;
    error_.what = std::string("reading ") + name + ": expected " + e.expected;
    if (!e.found.empty()) error_.what += ", found " + e.found;
    return false;
  }

  nrbf::NrbfReader in_;
  SaveReadError& error_;
};

// A member of a class record, noting the first one that is missing or mistyped.
template <typename T, typename Out>
void Member(const nrbf::ClassRecord& record, const char* name, Out& out, std::string& missing) {
  if (const T* v = record.Get<T>(name)) {
    out = static_cast<Out>(*v);
  } else if (missing.empty()) {
    missing = name;
  }
}

CharData ToCharData(const nrbf::ClassRecord& r, std::string& missing) {
  CharData c;
  Member<std::int32_t>(r, "icharacterindex", c.icharacterindex, missing);
  Member<std::int32_t>(r, "level", c.level, missing);
  Member<std::int32_t>(r, "equipWeaponId", c.equipWeaponId, missing);
  Member<std::int32_t>(r, "equipAcc1", c.equipAcc1, missing);
  Member<std::int32_t>(r, "exp", c.exp, missing);
  return c;
}

Item ToItem(const nrbf::ClassRecord& r, std::string& missing) {
  Item i;
  Member<std::int32_t>(r, "id", i.id, missing);
  Member<std::int32_t>(r, "index", i.index, missing);
  Member<std::int32_t>(r, "upgrade", i.upgrade, missing);
  Member<float>(r, "increaseAbility", i.increaseAbility, missing);
  return i;
}

}  // namespace

std::optional<UserData> DecodeUserData(std::span<const std::uint8_t> bytes, SaveReadError& error) {
  using R = nrbf::NrbfReader;
  SaveReader in(bytes, error);
  UserData r;
  if (!in.Value("saveVersion", r.saveVersion, &R::ReadInt32)) return std::nullopt;
  // Version 0 or less is a new game; nothing after it is read.
  if (r.saveVersion <= 0) return r;
  nrbf::DateTime date;
  bool ok = in.Dictionary("dicEquipCharacters", kCharDataClass, r.dicEquipCharacters, ToCharData) &&
            in.Value("clearStages", r.clearStages, &R::ReadInt32List) &&
            in.Value("lastItemId", r.lastItemId, &R::ReadInt32) &&
            in.Value("bagSize", r.bagSize, &R::ReadInt32) &&
            in.Value("bagExtendsSize", r.bagExtendsSize, &R::ReadInt32) &&
            in.Value("lastStage", r.lastStage, &R::ReadInt32) &&
            in.Value("leaderHero", r.leaderHero, &R::ReadInt32) &&
            in.Value("gold", r.pGold, &R::ReadInt32) &&
            in.Value("cash", r.pCash, &R::ReadInt32) &&
            in.Value("timeTicket", r.timeTicket, &R::ReadInt32) &&
            in.Value("vibrate", r.vibrate, &R::ReadBoolean) &&
            in.Value("quickBattle", r.quickBattle, &R::ReadBoolean) &&
            in.Value("autoUseTime", r.autoUseTime, &R::ReadBoolean) &&
            in.Value("live", r.pLive, &R::ReadInt32) &&
            in.Value("next_live_time", date, &R::ReadDateTime) &&
            in.Dictionary("dicHasItem", kItemClass, r.dicHasItem, ToItem) &&
            in.Value("lastPlayedTime", r.lastPlayedTime, &R::ReadInt64) &&
            in.Value("lastUpdatedInCloud", r.lastUpdatedInCloud, &R::ReadString);
  if (!ok) return std::nullopt;
  r.next_live_time = SaveDate::FromTicks(date.ticks, static_cast<int>(date.kind));
  if (!in.AtEnd()) {
    eng::LogWarn("Save has {} bytes after its last value; they are ignored",
                 bytes.size() - in.Offset());
  }
  return r;
}

std::vector<std::uint8_t> EncodeUserDataAs(const UserData& r, std::string_view library) {
  nrbf::NrbfWriter w{std::string(library)};
  w.WriteInt32(r.saveVersion);
  w.WriteClassDictionary(kCharDataClass, ToEntries(r.dicEquipCharacters));
  w.WriteInt32List(r.clearStages);
  w.WriteInt32(r.lastItemId);
  w.WriteInt32(r.bagSize);
  w.WriteInt32(r.bagExtendsSize);
  w.WriteInt32(r.lastStage);
  w.WriteInt32(r.leaderHero);
  w.WriteInt32(r.pGold);
  w.WriteInt32(r.pCash);
  w.WriteInt32(r.timeTicket);
  w.WriteBoolean(r.vibrate);
  w.WriteBoolean(r.quickBattle);
  w.WriteBoolean(r.autoUseTime);
  w.WriteInt32(r.pLive);
  w.WriteDateTime(ToDateTime(r.next_live_time));
  w.WriteClassDictionary(kItemClass, ToEntries(r.dicHasItem));
  w.WriteInt64(r.lastPlayedTime);
  w.WriteString(r.lastUpdatedInCloud);
  return w.Take();
}

std::vector<std::uint8_t> EncodeUserData(const UserData& record) {
  return EncodeUserDataAs(record, kSaveLibraryName);
}

}  // namespace game
