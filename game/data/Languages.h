#pragma once

#include <array>
#include <string_view>

namespace game {

// The 16 language codes, in the translation table's column order.
inline constexpr std::array<const char*, 16> kLanguageCodes = {
    "KO", "EN", "JA", "CS", "CT", "DE", "IT", "ES", "FR", "ID", "PT-BR", "VI", "TR", "TH", "HI", "RU"};

inline bool IsLanguageCode(std::string_view code) {
  for (const char* c : kLanguageCodes)
    if (code == c) return true;
  return false;
}

}  // namespace game
