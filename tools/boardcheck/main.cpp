// Answers one board file with the game's own match analysis, search, pick and scoring.
//   boardcheck BOARD.json [-o OUT.json]     "-" reads standard input
// A bad board file, or one that needs pieces the game does not have yet, is one line on
// stderr and exit code 3.

#include "tools/boardcheck/BoardCheck.h"

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

int main(int argc, char** argv) {
  CLI::App app{"Answers a board file with the game's own match analysis"};
  std::string input;
  std::string output;
  app.add_option("board", input, "board file (board/1), or - for standard input")->required();
  app.add_option("-o,--output", output, "answer file (board-answer/1); standard output by default");
  CLI11_PARSE(app, argc, argv);
  spdlog::set_level(spdlog::level::warn);

  std::string text;
  if (input == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      std::cerr << "boardcheck: " << input << ": cannot be read\n";
      return 3;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  boardcheck::Outcome out = boardcheck::CheckBoard(text);
  if (out.exitCode != 0) {
    std::cerr << "boardcheck: " << input << ": " << out.error << "\n";
    return out.exitCode;
  }
  const std::string answer = out.answer.dump(1) + "\n";
  if (output.empty()) {
    std::cout << answer;
    return 0;
  }
  std::ofstream file(output, std::ios::binary);
  file << answer;
  if (!file.flush()) {
    std::cerr << "boardcheck: " << output << ": cannot be written\n";
    return 1;
  }
  return 0;
}
