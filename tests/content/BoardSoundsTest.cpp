/*
 * Checks the board sound table against the files it loads, then how loading and playing behave
 * when files are missing. The first test loads the full table through a headless mixer; the second
 * loads a small table of its own into an AudioAssistant and reads the mixer's records to see what
 * was played.
 */
#include "content/level/BoardSounds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "game/audio/AudioAssistant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

TEST(BoardSoundTable, EveryTakeIsAShortFileAndTheFolderHoldsNoOthers) {
  eng::LogCapture log;
  eng::HeadlessMixer mixer;
  const auto table = content::BoardSounds();
  const auto sounds = content::LoadBoardSounds(mixer);
  // Stops here on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(sounds.size(), table.size());
  std::set<std::string> names, files;
  for (size_t i = 0; i < table.size(); ++i) {
    // A set's insert reports false for a name it already holds, which exposes duplicates.
    EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name << " twice";
    EXPECT_EQ(sounds[i].name, table[i].name);
    ASSERT_EQ(sounds[i].clips.size(), static_cast<size_t>(table[i].takes)) << table[i].name;
    for (const eng::AudioClipHandle& clip : sounds[i].clips) {
      EXPECT_FALSE(clip->placeholder) << clip->path;
      EXPECT_GT(clip->length, 0.03f) << clip->path;
      EXPECT_LT(clip->length, 1.0f) << clip->path << ": a board sound is a short one";
      files.insert(fs::path(clip->path).filename().string());
    }
  }
  EXPECT_EQ(log.Count(spdlog::level::err), 0);
  // The generator and the table agree: no take on disk that the level never loads.
  std::set<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(fs::path(MORVANE_ASSETS_DIR) / content::kBoardAudio))
    onDisk.insert(entry.path().filename().string());
  // Equality works both ways: an unused file in the folder fails the test just as an unlisted one
  // would.
  EXPECT_EQ(onDisk, files);
}

TEST(BoardSoundTable, AMissingTakeIsOneErrorNamingItsFileAndItsNameKeepsTheOthers) {
  eng::HeadlessHost host;
  eng::GameObject* go = host.world().CreateObject("AudioAssistant");
  go->AddComponent<eng::AudioSource>()->loop = true;
  go->AddComponent<eng::AudioSource>();
  auto* board = go->AddComponent<AudioAssistant>();
  board->Init();

  // Capture starts after the setup, so the error count covers only the loading below.
  eng::LogCapture log;
  // ChipCrush asks for one take more than exists and NoSuchSound for one that does not, hence two
  // errors, with three clips and none.
  const content::BoardSound table[] = {{"ChipCrush", 4}, {"NoSuchSound", 1}};
  board->sounds = content::LoadBoardSounds(eng::Presentation::Of(host.world()).audio(), table);
  EXPECT_EQ(log.Count(spdlog::level::err), 2);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "Audio/Board/ChipCrush4.wav"));
  EXPECT_TRUE(log.Contains(spdlog::level::err, "Audio/Board/NoSuchSound1.wav"));
  ASSERT_EQ(board->sounds.size(), 2u);
  EXPECT_EQ(board->sounds[0].clips.size(), 3u);
  EXPECT_TRUE(board->sounds[1].clips.empty());

  eng::HeadlessMixer& recorder = *eng::Presentation::Of(host.world()).recorder();
  AudioAssistant::Shot("NoSuchSound");
  // A name without clips plays nothing, so the single record further down must come from
  // ChipCrush.
  EXPECT_TRUE(recorder.Records().empty());
  AudioAssistant::Shot("ChipCrush");
  ASSERT_EQ(recorder.Records().size(), 1u);
  // Only the start of the path is compared, so whichever of the loaded takes was played passes.
  EXPECT_EQ(recorder.Records()[0].path.rfind("Audio/Board/ChipCrush", 0), 0u) << recorder.Records()[0].path;
}

}  // namespace
}  // namespace game::test
