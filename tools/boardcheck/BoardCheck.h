#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace boardcheck {

// What one board file gives: the answer, or exit code 3 and one line naming the key and cell.
struct Outcome {
  int exitCode = 0;
  std::string error;
  nlohmann::json answer;
};

// Builds the board of a "board/1" text with the game's own cells and chips and answers it
// with the game's own match search, pick and scoring.
Outcome CheckBoard(const std::string& text);

}  // namespace boardcheck
