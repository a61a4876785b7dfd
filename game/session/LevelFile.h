#pragma once

#include "game/session/LevelProfile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Level layouts as plain text, one file per level (assets/levels/levelNNN.txt):
//
//   level 1
//   size 9 9                 width, then height
//   chipCount 6
//   ...                      every other profile field, one "key value..." line each
//   chip                     a grid key, then one line per layout row (top row first),
//    0  0 -1  9 ...          width values each
//
// Blank lines and lines starting with '#' are skipped. Every key must appear exactly once.
struct LevelLayoutResult {
  std::shared_ptr<LevelProfile> profile;  // null on error
  std::string error;                      // "file: key 'k', cell (x, row r): why"
  explicit operator bool() const { return profile != nullptr; }
};

class LevelFile {
 public:
  // Reads and validates one layout; `where` names the file in errors.
  static LevelLayoutResult Parse(std::string_view text, const std::string& where);
  static std::string Write(const LevelProfile& p);
  // The rules a layout must keep; empty when it keeps them.
  static std::string Validate(const LevelProfile& p, const std::string& where);

  // "levels/level007" for level 7 (resource path without extension).
  static std::string ResourcePath(int level);
  static std::string FileName(int level);
  // The number in a layout file name ("level007.txt" -> 7), or 0.
  static int NumberOfFile(std::string_view fileName);

  // Reads one layout file; errors name it as "levels/<file name>".
  static LevelLayoutResult ReadFile(const std::filesystem::path& path);
  // The layout files of a folder by level number; a folder that cannot be read is an error.
  static std::map<int, std::filesystem::path> List(const std::filesystem::path& dir, std::string* error = nullptr);

  // The grid keys in file order.
  static const std::vector<std::string>& GridKeys();
};

}  // namespace game
