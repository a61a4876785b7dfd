/*
 * Tests the two sound players against the mixer's records: PSoundManager for music, effects and
 * clicks, and AudioAssistant for named board sounds. Time moves only when a test steps frames, so
 * fades and the repeat window can be checked at known points. Start replaces the host but keeps
 * the data folder, which is how the tests imitate closing and reopening the app. Relays are driven
 * as the game drives them, by a click or by a message sent by name.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/PSoundManager.h"
#include "game/audio/SoundRelays.h"
#include "game/audio/UiButtonSound.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Owns a host without any scene, since the players need just a world, a mixer and a data folder.
class SoundPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id, random seed and test name together keep runs that overlap out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("morvane-sound-" + std::to_string(::getpid()) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    Start();
  }
  void TearDown() override {
    // The world goes before its data folder is deleted.
    host.reset();
    fs::remove_all(dir);
  }
  // A fresh run of the app on the same data folder.
  void Start() {
    // The old world is destroyed before the new one is made. Pointers into it, manager included,
    // are dead from here on, and manager is set again below.
    host.reset();
    host = std::make_unique<eng::HeadlessHost>();
    world().SetDataDir(dir);
    manager = PSoundManager::Create(0.6f, 1.0f);
  }
  eng::World& world() { return host->world(); }
  eng::HeadlessMixer& mixer() { return *eng::Presentation::Of(world()).recorder(); }
  eng::AudioClipHandle Clip(const std::string& path) { return eng::AudioSource::LoadClip(world(), path); }
  // Tests pass bare file names such as Level.wav although clips carry a full path, so Find has to
  // match on part of the path.
  size_t Plays(const std::string& path) { return mixer().Find(eng::AudioRecord::Kind::Play, path).size(); }
  float MusicVolume() { return manager->audioBgm().volume(); }

  fs::path dir;
  std::unique_ptr<eng::HeadlessHost> host;
  PSoundManager* manager = nullptr;
};

TEST_F(SoundPlayers, CreateReturnsTheOneManagerUnchanged) {
  // A second Create hands back the existing manager and ignores the new volumes: 0.1 is passed,
  // yet 0.6 and 1.0 remain.
  EXPECT_EQ(PSoundManager::Create(0.1f, 0.1f), manager);
  EXPECT_FLOAT_EQ(manager->volumeBgm(), 0.6f);
  EXPECT_FLOAT_EQ(manager->volumeEffect(), 1.0f);
  EXPECT_EQ(manager->gameObject().name(), "PSoundManager");
}

TEST_F(SoundPlayers, MusicFadesInUnscaledTime) {
  // With game time stopped, a fade that still advances must be running on unscaled time.
  world().SetTimeScale(0);
  manager->PlayBgmFade(Clip("Audio/Test/Lobby.wav"));
  EXPECT_TRUE(manager->audioBgm().isPlaying());
  host->StepFrames(9);
  // Half of 0.6 after 9 frames means a full fade takes about 18. One frame then moves the volume
  // by roughly 0.033, so the tolerance of 0.04 allows for one frame of difference.
  EXPECT_NEAR(MusicVolume(), 0.3f, 0.04f);
  host->StepFrames(10);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
  EXPECT_FALSE(manager->isFading());

  // A change of music fades the old one out first, still in unscaled time.
  manager->PlayBgmFade(Clip("Audio/Test/Level.wav"));
  host->StepFrames(9);
  // Half way through the fade-out the old clip is still in the source; the swap waits until it is
  // silent.
  EXPECT_EQ(manager->audioBgm().clip->path, "Audio/Test/Lobby.wav");
  EXPECT_NEAR(MusicVolume(), 0.3f, 0.04f);
  // Together with the 9 frames above this makes 39, enough for about 18 out and 18 in.
  host->StepFrames(30);
  EXPECT_EQ(manager->audioBgm().clip->path, "Audio/Test/Level.wav");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
}

TEST_F(SoundPlayers, MusicFadesOutInScaledTime) {
  manager->PlayBgmFade(Clip("Audio/Test/Lobby.wav"));
  host->StepFrames(30);
  world().SetTimeScale(0);
  manager->FadeOutBgm();
  // Sixty frames are several times the length of a fade, so an unchanged volume shows that the
  // fade-out stands still while game time does.
  host->StepFrames(60);
  EXPECT_TRUE(manager->audioBgm().isPlaying());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
  world().SetTimeScale(1);
  host->StepFrames(9);
  EXPECT_NEAR(MusicVolume(), 0.3f, 0.04f);
  // Frame 21 of the running fade, a little past its end, where the music is stopped and not just
  // silent.
  host->StepFrames(12);
  EXPECT_FALSE(manager->audioBgm().isPlaying());
}

TEST_F(SoundPlayers, MutingStopsTheMusicAndUnmutingRestartsItsClip) {
  manager->PlayBgmFade(Clip("Audio/Test/Lobby.wav"));
  host->StepFrames(30);
  manager->SetMuteBgm(true);
  EXPECT_FALSE(manager->audioBgm().isPlaying());
  // While muted a change of music only sets the clip.
  manager->PlayBgmFade(Clip("Audio/Test/Level.wav"));
  host->StepFrames(30);
  EXPECT_FALSE(manager->audioBgm().isPlaying());
  // Counted while muted, so the one extra play below can come only from unmuting.
  size_t before = Plays("Level.wav");
  manager->SetMuteBgm(false);
  EXPECT_TRUE(manager->audioBgm().isPlaying());
  EXPECT_EQ(Plays("Level.wav"), before + 1);
  // Checked without stepping a frame: unmuting restores the full volume at once, with no fade.
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
}

TEST_F(SoundPlayers, MuteFlagsPersistAcrossARestart) {
  manager->SetMuteBgm(true);
  // Muting the music alone is enough for mute() to be true, and ToggleMute then turns everything
  // on rather than muting the rest.
  EXPECT_TRUE(manager->mute());
  Start();
  EXPECT_TRUE(manager->muteBgm());
  EXPECT_FALSE(manager->muteEffect());
  EXPECT_EQ(world().settings().GetInt(PSoundManager::keyBgm), 1);
  manager->ToggleMute();  // something muted: all on
  Start();
  EXPECT_FALSE(manager->muteBgm());
  EXPECT_FALSE(manager->muteEffect());
  manager->ToggleMute();  // nothing muted: all off
  Start();
  EXPECT_TRUE(manager->muteBgm());
  EXPECT_TRUE(manager->muteEffect());
  EXPECT_EQ(world().settings().GetInt(PSoundManager::keyEffect), 1);
}

TEST_F(SoundPlayers, MutedEffectsAreCutAndSilent) {
  manager->PlayEffectOneShot(Clip("Audio/Test/Long.wav"));
  manager->SetMuteEffect(true);
  // Muting cuts the effect that is already sounding, while an effect asked for afterwards is not
  // played at all.
  EXPECT_EQ(mixer().Find(eng::AudioRecord::Kind::Stop, "Long.wav").size(), 1u);
  manager->PlayEffectOneShot(Clip("Audio/Test/Hit.wav"));
  EXPECT_EQ(Plays("Hit.wav"), 0u);
}

TEST_F(SoundPlayers, ButtonClicksSoundOnceAFrameAtItsEndEvenWhenTheButtonHides) {
  eng::GameObject* a = world().CreateObject("ButtonA");
  auto* soundA = a->AddComponent<UiButtonSound>();
  soundA->clipThis = Clip("Audio/Test/ClickA.wav");
  auto* soundB = world().CreateObject("ButtonB")->AddComponent<UiButtonSound>();
  soundB->clipThis = Clip("Audio/Test/ClickB.wav");
  // Both clicks fall into one frame. The later one replaces the earlier, so ClickB sounds at the
  // frame's end and ClickA does not.
  soundA->OnClick();
  soundB->OnClick();
  a->SetActive(false);
  EXPECT_EQ(Plays("ClickB.wav"), 0u);
  host->StepFrame();
  EXPECT_EQ(Plays("ClickA.wav"), 0u);
  EXPECT_EQ(Plays("ClickB.wav"), 1u);
  // One more frame shows that the pending click was used up and does not repeat.
  host->StepFrame();
  EXPECT_EQ(Plays("ClickB.wav"), 1u);
}

TEST_F(SoundPlayers, AnimationKeysPlayEveryPairOfTheirKey) {
  auto* relay = world().CreateObject("Anvil")->AddComponent<AnimCallSnd>();
  // Hit appears twice with Ring in between, so stopping at the first match would miss Hit2.wav.
  relay->pairs = {{"Hit", Clip("Audio/Test/Hit1.wav")}, {"Ring", Clip("Audio/Test/Ring.wav")},
                  {"Hit", Clip("Audio/Test/Hit2.wav")}};
  world().SendMessage(relay->gameObject(), "PlayAudio", std::string("Hit"));
  EXPECT_EQ(Plays("Hit1.wav"), 1u);
  EXPECT_EQ(Plays("Hit2.wav"), 1u);
  EXPECT_EQ(Plays("Ring.wav"), 0u);
}

class BoardSounds : public SoundPlayers {
 protected:
  void SetUp() override {
    SoundPlayers::SetUp();
    eng::GameObject* go = world().CreateObject("AudioAssistant");
    // Two sources are added ahead of the board, the looping one first; Init is called by hand once
    // the sounds are in place.
    go->AddComponent<eng::AudioSource>()->loop = true;
    go->AddComponent<eng::AudioSource>();
    board = go->AddComponent<AudioAssistant>();
    board->sounds = {{"ChipCrush", {Clip("Audio/Test/Crush1.wav"), Clip("Audio/Test/Crush2.wav")}},
                     {"Shuffle", {}}};
    board->Init();
  }
  // Which of the two takes is played is a random pick, so only their sum can be predicted.
  size_t Crushes() { return Plays("Crush1.wav") + Plays("Crush2.wav"); }
  AudioAssistant* board = nullptr;
};

TEST_F(BoardSounds, TenChipsInOneFrameMakeOneSound) {
  for (int i = 0; i < 10; ++i) AudioAssistant::Shot("ChipCrush");
  EXPECT_EQ(Crushes(), 1u);
  host->StepFrame();
  AudioAssistant::Shot("ChipCrush");
  // One frame later the name is still inside its window; the four frames below bring the total to
  // five, which is past it.
  EXPECT_EQ(Crushes(), 1u);
  // Once the 0.05 s window has passed the name sounds again.
  host->StepFrames(4);
  AudioAssistant::Shot("ChipCrush");
  EXPECT_EQ(Crushes(), 2u);
}

TEST_F(BoardSounds, PickingAClipLeavesTheGameplayRollsAlone) {
  // Copies of both generators, taken before the sound. Drawing once from a copy and once from the
  // world's own stream shows whether the stream has moved in between.
  eng::Random gameplay = world().gameplayRandom();
  eng::Random cosmetic = world().cosmeticRandom();
  AudioAssistant::Shot("ChipCrush");
  ASSERT_EQ(Crushes(), 1u);
  EXPECT_EQ(world().gameplayRandom().NextU32(), gameplay.NextU32());
  EXPECT_NE(world().cosmeticRandom().NextU32(), cosmetic.NextU32()) << "the pick came from the cosmetic stream";
}

// Covers a name that is not in the table and one listed without clips. Neither may enter
// mixBuffer, where it would count as having sounded.
TEST_F(BoardSounds, AnUnknownOrEmptySoundIsSilentAndTakesNoPlaceInTheWindow) {
  AudioAssistant::Shot("Missing");
  AudioAssistant::Shot("Shuffle");
  EXPECT_TRUE(AudioAssistant::mixBuffer.empty());
  EXPECT_TRUE(mixer().Records().empty());
}

TEST_F(BoardSounds, TheMuteFlagIsKeptUnderItsKey) {
  EXPECT_FALSE(board->mute);
  board->MuteButton();
  EXPECT_EQ(world().settings().GetInt(AudioAssistant::kMuteKey), 1);
  // The board belongs to the world that Start destroys, so a new one is made and has to take its
  // flag from the settings during Init.
  Start();
  auto* again = world().CreateObject("AudioAssistant")->AddComponent<AudioAssistant>();
  again->Init();
  EXPECT_TRUE(again->mute);
}

TEST_F(BoardSounds, AnimationEventsPlayBoardSoundsByName) {
  auto* relay = world().CreateObject("Chip")->AddComponent<AudioEvent>();
  // The method is found by its name in text, as an animation event does it, so renaming SoundShot
  // would break this call without a compile error.
  world().SendMessage(relay->gameObject(), "SoundShot", std::string("ChipCrush"));
  EXPECT_EQ(Crushes(), 1u);
}

}  // namespace
}  // namespace game::test
