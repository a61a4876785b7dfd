#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor };

enum class SystemLanguage {
  Unknown,
  English,
  Korean,
  Japanese,
  Chinese,  // Chinese with no script or region given
  ChineseSimplified,
  ChineseTraditional,
  German,
  Italian,
  Spanish,
  French,
  Indonesian,
  Portuguese,
  Vietnamese,
  Turkish,
  Thai,
  Hindi,
  Russian,
};

// Reads the language from locale variables (LC_ALL, LC_MESSAGES, LANG, then the first
// entry of LANGUAGE), such as "ko_KR.UTF-8" or "zh_TW". "C" and "POSIX" read as English.
SystemLanguage LanguageFromLocale(std::string_view locale);
using EnvLookup = std::function<const char*(const char*)>;
SystemLanguage DetectSystemLanguage(const EnvLookup& env);

// The folder for the save file and settings: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
std::filesystem::path DefaultDataDir(const EnvLookup& env, std::string_view app);

// What the game asks of the application: where its data lives, the language, the platform,
// its identifier, the frame-rate target, and the requests to quit or open a link.
class AppFacts {
 public:
  std::filesystem::path dataDir;  // empty: nothing is written to disk
  SystemLanguage systemLanguage = SystemLanguage::English;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string identifier = "com.morvane.game";
  std::string version = MORVANE_VERSION;
  bool isEditor = false;
  bool runInBackground = true;
  int targetFrameRate = -1;      // -1: the host's own pace
  int sleepTimeout = -2;         // -1 never sleep, -2 system setting
  int screenWidth = 720;         // the virtual phone screen (portrait)
  int screenHeight = 1280;

  bool isMobilePlatform() const { return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer; }

  // Asks the host to end after this frame; the process then exits with `exitCode`.
  void Quit(int exitCode = 0) {
    quitRequested_ = true;
    if (exitCode != 0) exitCode_ = exitCode;
  }
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  // Opens a web or store link through the host's opener (no shell in between); without
  // one (headless) the link is only recorded. Links that are not http(s) or market are refused.
  bool OpenUrl(const std::string& url);
  void SetUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  bool quitRequested_ = false;
  int exitCode_ = 0;
  std::function<bool(const std::string&)> opener_;
  std::vector<std::string> opened_;
};

}  // namespace eng
