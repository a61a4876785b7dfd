#pragma once

#include "engine/platform/AppFacts.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

// Where the language choice is kept and what the device speaks.
class LngStore {
 public:
  virtual ~LngStore() = default;
  // The stored text under key, "" when absent.
  virtual std::string ReadString(std::string_view key) const = 0;
  virtual void WriteString(std::string_view key, const std::string& value) = 0;
  virtual eng::SystemLanguage SystemLanguage() const = 0;
};

// The running world's settings store and app facts; with no world, nothing is kept and the
// device speaks English.
class WorldLngStore : public LngStore {
 public:
  std::string ReadString(std::string_view key) const override;
  void WriteString(std::string_view key, const std::string& value) override;
  eng::SystemLanguage SystemLanguage() const override;
};

// The current language: chosen at start-up from the stored choice or the system language.
class LngKit {
 public:
  static constexpr const char* KEY_LNG = "Key_Lng";

  // Tests bind their own store; null goes back to the world's.
  static void UseStore(std::shared_ptr<LngStore> store);
  static LngStore& store();

  // "KO" until start-up sets it.
  static const std::string& currentLanguage();
  // The stored choice when it is one of the 16 codes, else the system language (which is then
  // stored). A stored value that is no code is logged and passed over.
  static void LngSetting();
  // The code of a system language; "EN" for every language the game has no own code for
  // (English, Chinese with no script, Hindi and all the rest).
  static std::string GetNaturalLng(eng::SystemLanguage language);
  static std::string GetNaturalLng();
  // False when lng is already current (or no language code); else sets and stores it.
  static bool SetLng(const std::string& lng);
  // The current language's own label (translation row 0).
  static const std::string& GetCurrentLanguage();
  // Back to "KO", for a fresh start.
  static void Reset();
};

}  // namespace game
