/*
 * Enters level 1 headless and checks the board sounds against the plays the mixer recorded. The
 * fixture reaches the level, steps past its opening sounds and then clears the records, so each
 * test counts from zero. One test compares the names scraped from the source tree with the level's
 * sound table. The others trigger sounds, directly or by making a piece, and count the takes that
 * were played.
 */
#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Every sound name the code plays through the board player, read from the sources.
std::set<std::string> NamesPlayedInCode() {
  // Finds only calls whose argument is a plain string literal: AudioAssistant::Shot("BombCrush")
  // yields BombCrush in group 1, while a name held in a variable is not seen.
  const std::regex call(R"re((?:AudioAssistant|SessionLinks)::Shot\("([^"]+)"\))re");
  const fs::path top = fs::path(MORVANE_ASSETS_DIR).parent_path();
  std::set<std::string> names;
  for (const char* dir : {"game", "content"}) {
    for (const auto& entry : fs::recursive_directory_iterator(top / dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      // Group 1 is the bare name, and the set folds repeated calls into one entry.
      for (std::sregex_iterator it(s.begin(), s.end(), call), end; it != end; ++it) names.insert((*it)[1]);
    }
  }
  return names;
}

class LevelSounds : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    ReachLobby();
    PlayFromStageInfo(1);
    ASSERT_TRUE(AudioAssistant::main);
    // Past the mix window of whatever the level's start sounded.
    host.StepFrames(5);
    // Cleared after the frames above, so sounds from the level's opening cannot enter a test's
    // count.
    recorder().ClearRecords();
  }
  eng::HeadlessMixer& recorder() { return *eng::Presentation::Of(world()).recorder(); }
  // Plays of the name's takes, Audio/Board/<name><n>.wav.
  size_t BoardPlays(const std::string& name) {
    // The whole path has to match and at least one digit is required, so CreateBomb counts
    // CreateBomb1.wav but not CreateCrossBomb1.wav.
    const std::regex take("Audio/Board/" + name + R"(\d+\.wav)");
    const auto& records = recorder().Records();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const eng::AudioRecord& r) {
      return r.kind == eng::AudioRecord::Kind::Play && std::regex_match(r.path, take);
    }));
  }
};

TEST_F(LevelSounds, EveryNameTheCodePlaysHasAClipInTheLevel) {
  const std::set<std::string> names = NamesPlayedInCode();
  // Without this floor a scan that matched nothing would let the loop below pass with no name
  // checked.
  ASSERT_GE(names.size(), 25u) << "the scan found the calls";
  for (const std::string& name : names) {
    const auto& sounds = AudioAssistant::main->sounds;
    auto sound = std::find_if(sounds.begin(), sounds.end(), [&](const AudioAssistant::Sound& s) { return s.name == name; });
    ASSERT_NE(sound, sounds.end()) << name;
    EXPECT_FALSE(sound->clips.empty()) << name;
    for (const eng::AudioClipHandle& clip : sound->clips) EXPECT_FALSE(clip->placeholder) << name;
  }
}

TEST_F(LevelSounds, ANameSoundsOnceInItsWindowThenAgain) {
  AudioAssistant::Shot("BombCrush");
  AudioAssistant::Shot("BombCrush");
  EXPECT_EQ(BoardPlays("BombCrush"), 1u);
  host.StepFrames(5);
  AudioAssistant::Shot("BombCrush");
  EXPECT_EQ(BoardPlays("BombCrush"), 2u);
}

TEST_F(LevelSounds, ANewPowerUpSoundsItsMaking) {
  const struct {
    std::string piece;
    const char* sound;
  } cases[] = {{"SimpleBomb" + Chip::chipTypes[0], "CreateBomb"},
               {"CrossBomb" + Chip::chipTypes[1], "CreateCrossBomb"},
               {"ColorBomb" + Chip::chipTypes[2], "CreateColorBomb"},
               {"UltraColorBomb", "CreateColorBomb"}};
  for (const auto& c : cases) {
    // Two cases share CreateColorBomb, so a fixed count would fail on the second of them; the
    // difference from the count before holds for both.
    const size_t before = BoardPlays(c.sound);
    eng::GameObject* piece = ContentAssistant::main->GetItem(c.piece);
    ASSERT_TRUE(piece) << c.piece;
    host.StepFrames(5);
    EXPECT_EQ(BoardPlays(c.sound), before + 1) << c.piece;
    world().Destroy(piece);
    host.StepFrame();
  }
}

}  // namespace
}  // namespace game::test
