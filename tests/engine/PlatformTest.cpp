/*
 * Covers the parts that touch the system around the game: stored settings, file writing, clocks,
 * and facts such as language, data folder and opening links. The file tests run in a temporary
 * folder of their own and mostly write through one object, then read back through a fresh one, so
 * that only what reached the disk counts. Time, environment variables and the link opener are
 * passed in, which keeps results independent of the machine. Failures are checked by return
 * values, by the log and by what is left on disk.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/AppFacts.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

namespace {

namespace fs = std::filesystem;

// The folder name joins the process id and the test name, so tests running side by side in several
// processes do not share files.
class TempDir : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("morvane_platform_" + std::to_string(::getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again after a run that ended before TearDown, so old contents
    // are cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

using SettingsStore = TempDir;

TEST_F(SettingsStore, RoundTripThroughTheFile) {
  fs::path file = dir / "settings.json";
  {
    eng::Settings s(file);
    s.SetString("Key_Lng", "KO");
    s.SetInt("Profile_score", 1200);
    // A whole value is the hard case: written as a bare 1 it could come back as an int, so the
    // type has to be stored with it.
    s.SetFloat("Mute", 1.0f);
    s.SetInt("Rated", 1);
    s.DeleteKey("Rated");
    EXPECT_TRUE(s.dirty());
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(s.dirty());
  }
  eng::Settings again(file);
  EXPECT_EQ(again.GetString("Key_Lng"), "KO");
  EXPECT_EQ(again.GetInt("Profile_score"), 1200);
  EXPECT_FLOAT_EQ(again.GetFloat("Mute"), 1.0f) << "a whole float stays a float";
  EXPECT_FALSE(again.HasKey("Rated"));
  // The key exists, but as a float. Reads do not convert between types and fall back to the
  // caller's default.
  EXPECT_EQ(again.GetInt("Mute", -1), -1) << "another type reads as the default";
  EXPECT_EQ(again.GetString("Profile_score", "none"), "none");
  EXPECT_EQ(again.GetInt("Nothing", 7), 7);
  again.DeleteAll();
  again.Save();
  // Deleting everything must reach the file as well; a fresh store reads it to prove that.
  EXPECT_FALSE(eng::Settings(file).HasKey("Key_Lng"));
  for (auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename(), "settings.json") << "no temporary file is left behind";
}

TEST_F(SettingsStore, CorruptFileIsSetAsideNotFatal) {
  fs::path file = dir / "settings.json";
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before Settings opens the file.
  std::ofstream(file) << "{\"Key_Lng\": {\"string\": \"KO\"";  // cut short
  eng::LogCapture capture;
  eng::Settings s(file);
  EXPECT_FALSE(s.HasKey("Key_Lng"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "settings.json"));
  bool setAside = false;
  // The name ends in the current time, so only its fixed beginning can be compared.
  for (auto& e : fs::directory_iterator(dir))
    setAside |= e.path().filename().string().starts_with("settings.json.bad-");
  EXPECT_TRUE(setAside) << "named as a damaged save is";
  // With the damaged file moved away, its name is free again and the same store can go on saving.
  s.SetString("Key_Lng", "EN");
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(eng::Settings(file).GetString("Key_Lng"), "EN");
}

TEST_F(SettingsStore, UnreadableEntriesAreDroppedOthersKept) {
  fs::path file = dir / "settings.json";
  // Four entries are good (a, d, f, i) and six are dropped, one warning each: b is no typed value,
  // c exceeds 2147483647, e exceeds the float limit of about 3.4e38, g is null, and h and j exceed
  // even a double, whose limit is about 1.8e308.
  std::ofstream(file) << R"({"a": {"int": 3}, "b": [1, 2], "c": {"int": 99999999999}, "d": {"string": "x"},
                              "e": {"float": 1e39}, "f": {"float": -2.5}, "g": {"float": null}, "h": {"float": 1e400},
                              "i": {"string": "1e400 -1e999"}, "j": {"int": -1e999}})";
  eng::LogCapture capture;
  eng::Settings s(file);
  EXPECT_EQ(s.GetInt("a"), 3);
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c")) << "out of range for an int";
  EXPECT_EQ(s.GetString("d"), "x");
  EXPECT_FALSE(s.HasKey("e")) << "out of range for a float";
  EXPECT_EQ(s.GetFloat("f"), -2.5f);
  EXPECT_FALSE(s.HasKey("g"));
  EXPECT_FALSE(s.HasKey("h")) << "past the double range: the entry goes, not the file";
  EXPECT_EQ(s.GetString("i"), "1e400 -1e999") << "numbers inside texts are left alone";
  EXPECT_FALSE(s.HasKey("j"));
  EXPECT_EQ(capture.Count(spdlog::level::warn), 6);
  EXPECT_EQ(capture.Count(spdlog::level::err), 0) << "nothing is set aside";
}

TEST_F(SettingsStore, ANonFiniteFloatIsRefusedAndTheOldValueKept) {
  fs::path file = dir / "settings.json";
  eng::LogCapture capture;
  eng::Settings s(file);
  s.SetFloat("Volume", 0.5f);
  // Refusing leaves the 0.5 in place, while the NaN below creates no key at all. JSON has no way
  // to write either value.
  s.SetFloat("Volume", std::numeric_limits<float>::infinity());
  s.SetFloat("Other", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(capture.Count(spdlog::level::warn), 2);
  ASSERT_TRUE(s.Save());
  eng::Settings again(file);
  EXPECT_EQ(again.GetFloat("Volume"), 0.5f);
  EXPECT_FALSE(again.HasKey("Other"));
}

TEST_F(SettingsStore, WorldSavesSettingsWhenTheAppQuits) {
  {
    // The test never calls Save itself. The inner scope ends the host before the file is read
    // back.
    eng::HeadlessHost host;
    host.world().SetDataDir(dir);
    host.world().settings().SetInt("PackageStep", 2);
    host.world().NotifyApplicationQuit();
  }
  EXPECT_EQ(eng::Settings(dir / eng::kSettingsFileName).GetInt("PackageStep"), 2);
}

using AtomicFiles = TempDir;

TEST_F(AtomicFiles, WriteReplacesWholeAndMakesFolders) {
  fs::path file = dir / "a" / "b" / "save.dat";
  // The length is given because the text holds a NUL; without it only "one" would be written.
  // Neither folder on the path exists yet.
  ASSERT_TRUE(eng::WriteFileAtomic(file, std::string("one\0two", 7)));
  EXPECT_EQ(eng::ReadFile(file), std::string("one\0two", 7));
  // The new text is shorter than the old one, so any bytes left over from the first write would
  // show.
  ASSERT_TRUE(eng::WriteFileAtomic(file, "x"));
  EXPECT_EQ(eng::ReadFile(file), "x");
  EXPECT_FALSE(eng::ReadFile(dir / "missing"));
}

TEST_F(AtomicFiles, FailedWriteLeavesTheTargetAlone) {
  fs::path blocker = dir / "file";
  std::ofstream(blocker) << "keep";
  std::string error;
  // A regular file stands where a folder is needed, so the path cannot be created and the reason
  // is put into error.
  EXPECT_FALSE(eng::WriteFileAtomic(blocker / "child.dat", "data", &error));
  EXPECT_FALSE(error.empty());
  fs::path target = dir / "target";
  std::ofstream(target) << "old";
  // A folder takes the name the writer uses for its temporary file, target.tmp- and the process
  // id. The write fails before the target is touched, and the old text stays.
  fs::create_directories(dir / ("target.tmp-" + std::to_string(::getpid())));  // the temporary cannot be made
  EXPECT_FALSE(eng::WriteFileAtomic(target, "new", &error));
  EXPECT_EQ(eng::ReadFile(target), "old");
}

TEST_F(AtomicFiles, DamagedFilesAreSetAsideUnderTheirTimeNeverOverEachOther) {
  const auto utc = std::chrono::sys_days{std::chrono::December / 26 / 2026} + std::chrono::hours(11);
  fs::path file = dir / "state.json";
  std::ofstream(file) << "one";
  EXPECT_EQ(eng::SetFileAside(file, utc), dir / "state.json.bad-20261226T110000Z");
  std::ofstream(file) << "two";
  // Both files are set aside under the same time, so the second gets "-2" and the first keeps its
  // content.
  EXPECT_EQ(eng::SetFileAside(file, utc), dir / "state.json.bad-20261226T110000Z-2");
  EXPECT_EQ(eng::ReadFile(dir / "state.json.bad-20261226T110000Z"), "one");
  std::string error;
  // Nothing to move gives an empty path along with an error text.
  EXPECT_EQ(eng::SetFileAside(dir / "missing", utc, &error), fs::path());
  EXPECT_FALSE(error.empty());
}

TEST(WallClockTest, FixedClockAndTicks) {
  using namespace std::chrono;
  eng::CivilTime c{2024, 2, 29, 23, 59, 58, 250};
  eng::SystemTime t = eng::FromCivil(c);
  EXPECT_EQ(eng::ToCivil(t), c);
  eng::FixedClock clock(t, hours(9));
  clock.Advance(seconds(2));
  // Two seconds from 23:59:58.250 cross midnight out of a leap day, so day and month both change
  // while the 250 milliseconds stay.
  EXPECT_EQ(eng::ToCivil(clock.UtcNow()), (eng::CivilTime{2024, 3, 1, 0, 0, 0, 250}));
  // UTC stands at midnight, so the offset of 9 hours gives hour 9.
  EXPECT_EQ(eng::ToCivil(clock.LocalNow()).hour, 9);
  EXPECT_EQ(eng::ToTicks(eng::SystemTime{}), eng::kUnixEpochTicks);
  EXPECT_EQ(eng::FromTicks(eng::ToTicks(t)), t);
  // A tick is 100 nanoseconds, counted from the start of year 1: 730,119 days of 864,000,000,000
  // ticks each.
  EXPECT_EQ(eng::ToTicks(eng::FromCivil({2000, 1, 1})), 630'822'816'000'000'000);
  EXPECT_EQ(eng::FromTicks(0), eng::SystemTime::min()) << "the zero date clamps instead of overflowing";
  eng::HeadlessHost host;
  auto fixed = std::make_shared<eng::FixedClock>(t);
  host.world().SetClock(fixed);
  EXPECT_EQ(host.world().clock().UtcNow(), t);
}

TEST(AppFactsTest, LanguageFromTheEnvironment) {
  struct Case {
    const char* locale;
    eng::SystemLanguage want;
  };
  // Region or script decides between the Chinese variants, a bare "zh" stays general, and both "_"
  // and "-" separate the parts. An encoding suffix is ignored.
  for (const Case& c : {Case{"ko_KR.UTF-8", eng::SystemLanguage::Korean}, Case{"en_US", eng::SystemLanguage::English},
                        Case{"zh_TW.UTF-8", eng::SystemLanguage::ChineseTraditional},
                        Case{"zh-Hant", eng::SystemLanguage::ChineseTraditional},
                        Case{"zh_CN", eng::SystemLanguage::ChineseSimplified}, Case{"zh", eng::SystemLanguage::Chinese},
                        Case{"pt_BR", eng::SystemLanguage::Portuguese}, Case{"C", eng::SystemLanguage::English},
                        Case{"xx_YY", eng::SystemLanguage::Unknown}, Case{"", eng::SystemLanguage::Unknown}})
    EXPECT_EQ(eng::LanguageFromLocale(c.locale), c.want) << c.locale;

  std::map<std::string, std::string> env{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP"}};
  // Answers like getenv, with null for an unset name. The pointer belongs to the map's string, so
  // it holds only until that entry changes.
  auto lookup = [&env](const char* k) -> const char* {
    auto it = env.find(k);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(eng::DetectSystemLanguage(lookup), eng::SystemLanguage::Japanese) << "LC_MESSAGES before LANG";
  env.clear();
  // With no variable set at all, detection falls back to English instead of Unknown.
  EXPECT_EQ(eng::DetectSystemLanguage(lookup), eng::SystemLanguage::English);
  // The value is a list in order of preference, and its first entry wins.
  env["LANGUAGE"] = "de:en";
  EXPECT_EQ(eng::DetectSystemLanguage(lookup), eng::SystemLanguage::German);

  // The XDG folder is preferred and gets just the app name added; without it the path is built
  // under HOME in .local/share.
  env = {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}};
  EXPECT_EQ(eng::DefaultDataDir(lookup, "morvane"), fs::path("/x/data/morvane"));
  env.erase("XDG_DATA_HOME");
  EXPECT_EQ(eng::DefaultDataDir(lookup, "morvane"), fs::path("/home/p/.local/share/morvane"));
}

TEST(AppFactsTest, OpenUrlOnlyForWebAndStoreLinks) {
  eng::AppFacts app;
  std::vector<std::string> opened;
  // Stands in for the system's opener and records each link, so refused links can be shown never
  // to have reached it: four calls, two entries.
  app.SetUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  EXPECT_TRUE(app.OpenUrl("market://details?id=com.morvane.game"));
  EXPECT_TRUE(app.OpenUrl("https://example.org/store/apps/dev?id=1"));
  EXPECT_FALSE(app.OpenUrl("file:///etc/passwd"));
  // The scheme is an accepted one, so it is the line break and spaces in the rest that must get
  // this refused.
  EXPECT_FALSE(app.OpenUrl("https://x\n; rm -rf /"));
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_FALSE(app.isMobilePlatform());
  // Quitting only raises a request that the host can read; the call itself returns.
  app.Quit();
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
