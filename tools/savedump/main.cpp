// Shows a save file as JSON, or makes a save file from such JSON.
//   savedump FILE               print FILE as JSON
//   savedump --from JSON FILE   write FILE from JSON ("-" reads standard input)
// A file that cannot be read prints the reader's error and exits with 1.

#include "game/player/SaveCodec.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveJson.h"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

int Dump(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string readError;
  if (!game::ReadWholeFile(path, bytes, readError, game::kMaxSaveBytes)) {
    std::cerr << path << ": " << readError << "\n";
    return 1;
  }
  game::SaveReadError error;
  auto record = game::DecodeUserData(bytes, error);
  if (!record) {
    std::cerr << path << ": unreadable at byte " << error.offset << ": " << error.what << "\n";
    return 1;
  }
  std::cout << game::UserDataToJson(*record).dump(2) << "\n";
  return 0;
}

int Make(const std::string& jsonPath, const std::string& path) {
  nlohmann::json json;
  try {
    if (jsonPath == "-") {
      json = nlohmann::json::parse(std::cin);
    } else {
      std::ifstream in(jsonPath);
      if (!in) {
        std::cerr << jsonPath << ": cannot open\n";
        return 1;
      }
      json = nlohmann::json::parse(in);
    }
  } catch (const nlohmann::json::exception& e) {
    std::cerr << jsonPath << ": " << e.what() << "\n";
    return 1;
  }
  std::string error;
  auto record = game::UserDataFromJson(json, error);
  if (!record) {
    std::cerr << jsonPath << ": " << error << "\n";
    return 1;
  }
  game::SaveFile file(path);
  if (!file.Write(game::EncodeUserData(*record))) {
    std::cerr << path << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shows a save file as JSON, or makes one from JSON."};
  std::string file;
  std::string from;
  app.add_option("file", file, "the save file")->required();
  app.add_option("--from", from, "JSON to write the save file from (- for standard input)");
  CLI11_PARSE(app, argc, argv);
  // Standard output carries the JSON; log lines go to the error stream.
  spdlog::set_default_logger(spdlog::stderr_color_mt("savedump"));
  return from.empty() ? Dump(file) : Make(from, file);
}
