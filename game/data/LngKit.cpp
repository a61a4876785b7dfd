#include "game/data/LngKit.h"

#include "engine/log/Log.h"
#include "game/data/Languages.h"
#include "game/data/Msg.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace game {

namespace {

struct LngState {
  std::string current = "KO";
  std::shared_ptr<LngStore> store = std::make_shared<MemoryLngStore>();
};

LngState& State() {
  static LngState state;
  return state;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// "zh_TW.UTF-8" -> {"zh", "tw"}; "zh-Hant-HK" -> {"zh", "hant", "hk"}.
std::vector<std::string> TagParts(std::string_view tag) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : Lower(tag)) {
    if (c == '.' || c == '@') break;
    if (c == '_' || c == '-') {
      parts.push_back(std::move(part));
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  parts.push_back(std::move(part));
  return parts;
}

std::string ChineseCode(const std::vector<std::string>& rest) {
  for (const auto& p : rest) {
    if (p == "hans" || p == "cn" || p == "sg") return "CS";
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "CT";
  }
  return "EN";  // Chinese with no script or region
}

}  // namespace

std::string MemoryLngStore::ReadString(std::string_view key) const {
  return key == LngKit::KEY_LNG && has_ ? stored_ : "";
}

void MemoryLngStore::WriteString(std::string_view key, const std::string& value) {
  if (key != LngKit::KEY_LNG) return;
  stored_ = value;
  has_ = true;
}

std::string MemoryLngStore::SystemLanguage() const {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return "";
}

void LngKit::UseStore(std::shared_ptr<LngStore> store) {
  State().store = store ? std::move(store) : std::make_shared<MemoryLngStore>();
}

LngStore& LngKit::store() { return *State().store; }

const std::string& LngKit::currentLanguage() { return State().current; }

void LngKit::Reset() { State().current = "KO"; }

void LngKit::LngSetting() {
  std::string stored = store().ReadString(KEY_LNG);
  if (!stored.empty() && !IsLanguageCode(stored)) {
    eng::LogWarn("LngKit: stored language \"{}\" is not a language code; using the system language", stored);
    // Overwrite it even when the system language is already current, so it is not met again.
    State().current = GetNaturalLng();
    store().WriteString(KEY_LNG, State().current);
    return;
  }
  if (stored.empty()) {
    SetLng(GetNaturalLng());
    return;
  }
  State().current = stored;
}

std::string LngKit::GetNaturalLng() { return GetNaturalLng(store().SystemLanguage()); }

std::string LngKit::GetNaturalLng(std::string_view systemLanguage) {
  static const std::pair<const char*, const char*> kByTag[] = {
      {"fr", "FR"}, {"de", "DE"}, {"id", "ID"}, {"in", "ID"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"},
      {"pt", "PT-BR"}, {"ru", "RU"}, {"es", "ES"}, {"th", "TH"}, {"tr", "TR"}, {"vi", "VI"}};
  static const std::pair<const char*, const char*> kByName[] = {
      {"french", "FR"},  {"german", "DE"},  {"indonesian", "ID"}, {"italian", "IT"},
      {"japanese", "JA"}, {"korean", "KO"}, {"portuguese", "PT-BR"}, {"russian", "RU"},
      {"spanish", "ES"}, {"thai", "TH"},    {"turkish", "TR"},    {"vietnamese", "VI"},
      {"chinesesimplified", "CS"}, {"chinesetraditional", "CT"}};
  auto parts = TagParts(systemLanguage);
  const std::string& lang = parts.front();
  for (const auto& [name, code] : kByName)
    if (lang == name) return code;
  if (lang == "zh" || lang == "chinese") return ChineseCode({parts.begin() + 1, parts.end()});
  for (const auto& [tag, code] : kByTag)
    if (lang == tag) return code;
  return "EN";
}

bool LngKit::SetLng(const std::string& lng) {
  if (lng == State().current) return false;
  if (!IsLanguageCode(lng)) {
    eng::LogError("LngKit: \"{}\" is not a language code", lng);
    return false;
  }
  State().current = lng;
  store().WriteString(KEY_LNG, lng);
  return true;
}

const std::string& LngKit::GetCurrentLanguage() { return Msg::Get(0); }

}  // namespace game
