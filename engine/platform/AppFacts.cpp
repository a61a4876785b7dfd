/*
 * Turns environment strings into a system language and a data folder, and vets links before they
 * are handed to the host. The environment is read through a lookup passed in by the caller, and a
 * null or empty variable counts as unset. Detection hands the chosen variable to the locale
 * parser, so both share one set of matching rules.
 */
#include "engine/platform/AppFacts.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for negative values, which plain
  // char can give for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  std::string l = Lower(locale);
  // Drop the encoding and modifier: "zh_tw.utf-8@x" -> "zh_tw".
  l = l.substr(0, l.find_first_of(".@"));
  if (l.empty()) return SystemLanguage::Unknown;
  if (l == "c" || l == "posix") return SystemLanguage::English;
  // Accepts both separators: "zh-Hant-HK" becomes "zh_hant_hk", giving lang "zh" and rest
  // "hant_hk", which reads as Traditional.
  std::replace(l.begin(), l.end(), '-', '_');
  std::string lang = l.substr(0, l.find('_'));
  std::string rest = l.find('_') == std::string::npos ? "" : l.substr(l.find('_') + 1);
  if (lang == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"en", SystemLanguage::English},    {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},
      {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},    {"es", SystemLanguage::Spanish},
      {"fr", SystemLanguage::French},     {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
      {"pt", SystemLanguage::Portuguese}, {"vi", SystemLanguage::Vietnamese}, {"tr", SystemLanguage::Turkish},
      {"th", SystemLanguage::Thai},       {"hi", SystemLanguage::Hindi},      {"ru", SystemLanguage::Russian},
  };
  for (auto& [code, language] : table)
    if (lang == code) return language;
  return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage(const EnvLookup& env) {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = env(var);
    // The first variable with text decides, even if its language is not in the table: LC_ALL
    // "pl_PL" gives Unknown and LANG is not consulted.
    if (v && *v) return LanguageFromLocale(v);
  }
  if (const char* v = env("LANGUAGE"); v && *v) {
    std::string_view s(v);
    return LanguageFromLocale(s.substr(0, s.find(':')));
  }
  return SystemLanguage::English;
}

std::filesystem::path DefaultDataDir(const EnvLookup& env, std::string_view app) {
  // A relative XDG_DATA_HOME is ignored, so the folder does not depend on the working directory
  // while HOME is set.
  if (const char* xdg = env("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/') return std::filesystem::path(xdg) / app;
  if (const char* home = env("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / app;
  return std::filesystem::current_path() / (std::string(app) + "-data");
}

bool AppFacts::OpenUrl(const std::string& url) {
  std::string l = Lower(url);
  // The lowercase copy serves the scheme test alone; the opener gets the link with its case
  // intact.
  bool allowed = l.rfind("https://", 0) == 0 || l.rfind("http://", 0) == 0 || l.rfind("market://", 0) == 0;
  if (!allowed || url.find_first_of("\r\n") != std::string::npos) {
    LogWarn("link refused: '{}'", url);
    return false;
  }
  // Recorded before the opener runs, so a link the opener fails on is listed too.
  opened_.push_back(url);
  if (!opener_) {
    LogInfo("link to open: {}", url);
    return true;
  }
  return opener_(url);
}

}  // namespace eng
