#pragma once

#include "game/data/DataError.h"
#include "game/data/ItemTables.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Resources;
}  // namespace eng

namespace game {

// Gives the text of a resource path such as "ItemInfo/arms", or nothing when it is missing.
using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

// Reads "<dir>/<path>.json".
TextSource DirectoryTextSource(std::filesystem::path dir);
// Text resources of a world ("ItemInfo/arms" finds ItemInfo/arms.json under its root).
TextSource ResourcesTextSource(eng::Resources& resources);
// The running world's resources, or the assets folder when no world runs (tools).
TextSource GameTextSource();

// Table names under the folder, in load order (the six hero level tables are heroes 1 to 6).
inline constexpr const char* kResourcesPath = "ItemInfo/";
inline constexpr const char* kHeroLevelTables[6] = {"violetability", "elability",   "aiyanability",
                                                     "emmaability",   "sansaability", "chloeability"};

// Loads every table into `out` in the game's order and checks what the game relies on: every
// column present, well-formed numbers, unique keys, stage codes that follow the level rule,
// heroes' weapons and stages' monsters present. On the first fault it stops and returns it;
// `out` is then left empty, never half-loaded.
std::optional<DataError> LoadItemTables(const TextSource& source, ItemTables& out);

}  // namespace game
