#pragma once

#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/TableLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace game::test {

inline std::filesystem::path DataFixtures() { return std::filesystem::path(MORVANE_TEST_FIXTURES) / "data"; }

// The small coherent table set.
inline TextSource GoodTables() { return DirectoryTextSource(DataFixtures() / "good"); }

// The good tables with one case's files laid over them; "<name>.missing" hides a table.
inline TextSource BrokenTables(const std::string& kase) {
  auto dir = DataFixtures() / "broken" / kase;
  auto over = DirectoryTextSource(dir);
  auto good = GoodTables();
  return [dir, over, good](const std::string& path) -> std::optional<std::string> {
    if (std::filesystem::exists(dir / (path + ".missing"))) return std::nullopt;
    if (auto text = over(path)) return text;
    return good(path);
  };
}

// The good tables with one of the data checker's cases laid over them.
inline TextSource UncheckedTables(const std::string& kase) {
  auto over = DirectoryTextSource(DataFixtures() / "unchecked" / kase);
  auto good = GoodTables();
  return [over, good](const std::string& path) {
    auto text = over(path);
    return text ? text : good(path);
  };
}

// A language store for tests: what is stored and what the device speaks are set by hand.
class FakeLngStore : public LngStore {
 public:
  std::string ReadString(std::string_view key) const override { return key == LngKit::KEY_LNG ? stored : ""; }
  void WriteString(std::string_view key, const std::string& value) override {
    if (key == LngKit::KEY_LNG) {
      stored = value;
      ++writes;
    }
  }
  eng::SystemLanguage SystemLanguage() const override { return eng::LanguageFromLocale(system); }

  std::string stored;
  std::string system = "en_US.UTF-8";  // a locale, read as the engine reads the environment
  int writes = 0;
};

// Loads the good fixture tables into ItemDic, with the language back at "KO".
class LoadedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemDic::Reset();
    LngKit::Reset();
    store = std::make_shared<FakeLngStore>();
    LngKit::UseStore(store);
    auto error = ItemDic::Init(GoodTables());
    ASSERT_FALSE(error) << error->Message();
  }
  void TearDown() override {
    ItemDic::Reset();
    LngKit::Reset();
    LngKit::UseStore(nullptr);
  }

  std::shared_ptr<FakeLngStore> store;
};

}  // namespace game::test
