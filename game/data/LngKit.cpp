/*
 * Keeps one current language code for the whole program and decides it at start-up. LngSetting
 * reads the stored code through the LngStore in use, falls back to the device language, and leaves
 * the result in a state object that Msg reads on each lookup. Later changes go through SetLng,
 * which updates that state first and the store second. A StaticReset callback replaces the whole
 * state, so a bound store is dropped along with the language.
 */
#include "game/data/LngKit.h"

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/data/Languages.h"
#include "game/data/Msg.h"

#include <utility>

namespace game {

namespace {

struct LngState {
  std::string current = "KO";
  std::shared_ptr<LngStore> store = std::make_shared<WorldLngStore>();
};

// Built on first use, so it is ready even for calls made while other statics are still being
// constructed.
LngState& State() {
  static LngState state;
  return state;
}

// Each world starts in the default language with texts read from its own settings.
const eng::StaticReset kReset([] { State() = LngState(); });

}  // namespace

std::string WorldLngStore::ReadString(std::string_view key) const {
  auto* world = eng::World::Current();
  return world ? world->settings().GetString(std::string(key)) : "";
}

void WorldLngStore::WriteString(std::string_view key, const std::string& value) {
  if (auto* world = eng::World::Current()) world->settings().SetString(std::string(key), value);
}

eng::SystemLanguage WorldLngStore::SystemLanguage() const {
  auto* world = eng::World::Current();
  return world ? world->app().systemLanguage : eng::SystemLanguage::English;
}

void LngKit::UseStore(std::shared_ptr<LngStore> store) {
  // Only the store changes; the current language stays until LngSetting or SetLng runs.
  State().store = store ? std::move(store) : std::make_shared<WorldLngStore>();
}

LngStore& LngKit::store() { return *State().store; }

const std::string& LngKit::currentLanguage() { return State().current; }

// The stored choice is left alone, so a later LngSetting can bring it back.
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
    // With "KO" already current on a Korean device, SetLng returns before writing; the key stays
    // empty and the next start asks the device again.
    SetLng(GetNaturalLng());
    return;
  }
  State().current = stored;
}

std::string LngKit::GetNaturalLng() { return GetNaturalLng(store().SystemLanguage()); }

std::string LngKit::GetNaturalLng(eng::SystemLanguage language) {
  using L = eng::SystemLanguage;
  // Each code returned here is in kLanguageCodes, so SetLng accepts it. "HI" is never returned and
  // has to come from a stored or explicit choice.
  switch (language) {
    case L::French: return "FR";
    case L::German: return "DE";
    case L::Indonesian: return "ID";
    case L::Italian: return "IT";
    case L::Japanese: return "JA";
    case L::Korean: return "KO";
    case L::Portuguese: return "PT-BR";
    case L::Russian: return "RU";
    case L::Spanish: return "ES";
    case L::Thai: return "TH";
    case L::Turkish: return "TR";
    case L::Vietnamese: return "VI";
    case L::ChineseSimplified: return "CS";
    case L::ChineseTraditional: return "CT";
    default: return "EN";
  }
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

// Unlike currentLanguage, which gives a code such as "DE", this gives translated text.
const std::string& LngKit::GetCurrentLanguage() { return Msg::Get(0); }

}  // namespace game
