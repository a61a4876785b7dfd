// What one save of a long-played record costs: encode, write, flush, rename.
#include "game/player/PlayerSave.h"
#include "game/player/SaveCodec.h"
#include "tests/game/player/FullRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void SaveUserDataFullRecord(benchmark::State& state) {
  // The process id keeps two runs at once out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("morvane-savebench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  game::SaveFile file(dir / "braskleth016.dat");
  // The decoder passed here returns no record whatever it is given; the data to save comes from
  // FullRecord instead.
  file.Load([](auto, game::SaveReadError&) { return std::optional<game::UserData>(); });
  game::UserData record = game::testing::FullRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The record's own time is passed instead of the clock's, so the time does not depend on when
    // the benchmark runs.
    if (!game::SavePlayer(file, record, record.lastPlayedTime)) {
      state.SkipWithError("save failed");
      // SkipWithError does not leave a range-based loop by itself.
      break;
    }
  }
  // The size has to be read before remove_all deletes the file.
  state.SetLabel(std::to_string(fs::file_size(file.MainPath())) + " bytes");
  fs::remove_all(dir);
}
// The argument reaches FullRecord through range(0); the 200 case matches the other benchmarks
// here.
BENCHMARK(SaveUserDataFullRecord)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The encoding alone, to tell it from the disk's share.
void EncodeFullRecord(benchmark::State& state) {
  game::UserData record = game::testing::FullRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(game::EncodeUserData(record));
}
BENCHMARK(EncodeFullRecord)->Arg(200)->Unit(benchmark::kMicrosecond);

void DecodeFullRecord(benchmark::State& state) {
  // Encoded once before the loop, so that only decoding is timed.
  const auto bytes = game::EncodeUserData(game::testing::FullRecord(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    game::SaveReadError error;
    auto record = game::DecodeUserData(bytes, error);
    if (!record) state.SkipWithError("the save did not read back");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(DecodeFullRecord)->Arg(200)->Unit(benchmark::kMicrosecond);

// The figure to set beside the .NET serialiser's (tools/nrbf-golden/TimeSave.cs).
void EncodeDecodeFullRecord(benchmark::State& state) {
  const game::UserData record = game::testing::FullRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    game::SaveReadError error;
    // The encoded bytes are a temporary, made and dropped within each run, so their allocation is
    // part of the figure.
    auto back = game::DecodeUserData(game::EncodeUserData(record), error);
    if (!back) state.SkipWithError("the save did not read back");
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(EncodeDecodeFullRecord)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
