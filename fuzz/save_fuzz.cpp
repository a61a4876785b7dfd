// Feeds arbitrary bytes to the whole save reader: bytes -> the 19 streams -> record -> JSON ->
// record. A record read from any bytes must dump as JSON that reads back as the same record,
// and must write bytes that read back as it too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <spdlog/spdlog.h>

#include "game/player/SaveCodec.h"
#include "game/player/SaveJson.h"

namespace {

// Two records are the same when their dumps are: the dump walks every stored field.
std::string Dump(const game::UserData& r) { return game::UserDataToJson(r).dump(); }

}  // namespace

// Allocation stacks are for finding leaks and misuse after the fact; without them each run is quicker.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Damaged input warns on almost every run; the lines would only slow the fuzzer down.
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::SaveReadError error;
  auto record = game::DecodeUserData(std::span<const std::uint8_t>(data, size), error);
  if (!record) {
    if (error.offset > size || error.what.empty()) std::abort();
    return 0;
  }
  const std::string dump = Dump(*record);
  std::string jsonError;
  auto fromJson = game::UserDataFromJson(nlohmann::json::parse(dump), jsonError);
  if (!fromJson || Dump(*fromJson) != dump) std::abort();
  game::SaveReadError again;
  auto reread = game::DecodeUserData(game::EncodeUserData(*record), again);
  if (!reread || Dump(*reread) != dump) std::abort();
  return 0;
}
