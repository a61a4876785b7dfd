#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace datacheck {

// Loads every level layout under <assets>/levels and checks what loading alone does not:
// numbers run from 1 to `levels` without a gap, each file's level key is its number,
// teleports point at cells, and the first chips roll without cornering themselves.
// One message per finding, naming the file, the key and the cell.
std::vector<std::string> CheckLayouts(const std::filesystem::path& assets, int levels);

// Rows of the stage table, one per level; 0 when it cannot be read (its own check reports why).
int StageCount(const std::filesystem::path& assets);

}  // namespace datacheck
