// Feeds arbitrary text to the data-table loader as one of its tables, the others being the good
// test tables. Every load must end in the tables or in an error naming a table; never a crash,
// never an exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "game/data/TableLoader.h"

namespace {

const char* const kTables[] = {"herodefault", "armor",  "arms",         "accessary",    "morvanestagesetup",
                               "normalmob",   "violetability", "elability", "aiyanability", "emmaability",
                               "sansaability", "chloeability", "smithgacha", "strengthen",  "goodsdefault",
                               "translation"};

std::map<std::string, std::string>& GoodTexts() {
  static std::map<std::string, std::string> texts;
  return texts;
}

}  // namespace

// Allocation stacks are for finding leaks and misuse after the fact; without them each run is quicker.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  auto good = game::DirectoryTextSource(MORVANE_TEST_FIXTURES "/data/good");
  for (const char* name : kTables) {
    const std::string path = std::string(game::kResourcesPath) + name;
    if (auto text = good(path)) GoodTexts()[path] = *text;
  }
  if (GoodTexts().size() != std::size(kTables)) std::abort();
  // Tables no other table points into are cut to their first rows: the good tables are read on
  // every run, and their full length would only slow each one.
  for (const char* name : {"translation", "strengthen", "accessary", "smithgacha", "goodsdefault", "morvanestagesetup"}) {
    auto& text = GoodTexts()[std::string(game::kResourcesPath) + name];
    auto rows = nlohmann::json::parse(text);
    if (rows.size() > 1) rows.erase(rows.begin() + 1, rows.end());
    text = rows.dump();
  }
  return 0;
}

// The first byte picks the table the rest stands in for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string replaced = std::string(game::kResourcesPath) + kTables[data[0] % std::size(kTables)];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  game::TextSource source = [&](const std::string& path) -> std::optional<std::string> {
    if (path == replaced) return text;
    auto it = GoodTexts().find(path);
    if (it == GoodTexts().end()) return std::nullopt;
    return it->second;
  };
  game::ItemTables tables;
  auto error = game::LoadItemTables(source, tables);
  if (error && (error->table.empty() || error->Message().empty())) std::abort();
  return 0;
}
