/*
 * Checks the mixers first, then an AudioSource that plays through a world. The headless mixer
 * makes no sound: Update sets its clock, and its plays, volume changes and stops become timed
 * records that the tests look up by kind and file name. The device mixer runs on SDL's dummy
 * driver. The last test reads the same kind of records from the world's presentation.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace eng {
namespace {

TEST(Audio, HeadlessMixerRecordsOneShotsAndLoops) {
  HeadlessMixer m;
  auto click = m.Load("Sample/Audio/click.wav");
  auto music = m.Load("Sample/Audio/loop.wav");
  ASSERT_FALSE(click->placeholder);
  EXPECT_NEAR(click->length, 0.05f, 0.01f);
  // Update takes the time now, not a step. The click starts at 1.0 and lasts about 0.05 s, so it
  // is over by 1.1.
  m.Update(1.0);
  VoiceId shot = m.Play(click, 0.8f, false);
  VoiceId loop = m.Play(music, 0.6f, true);
  EXPECT_TRUE(m.IsPlaying(shot));
  m.Update(1.1);  // the click has ended, the music goes on
  EXPECT_FALSE(m.IsPlaying(shot));
  EXPECT_TRUE(m.IsPlaying(loop));
  m.Update(30);
  EXPECT_TRUE(m.IsPlaying(loop));
  m.SetVolume(loop, 0);
  m.Stop(loop);
  EXPECT_FALSE(m.IsPlaying(loop));

  // Records are found by the bare file name, though the sounds were loaded by their full path.
  auto plays = m.Find(AudioRecord::Kind::Play, "click.wav");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_DOUBLE_EQ(plays[0].time, 1.0);
  EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
  EXPECT_FALSE(plays[0].loop);
  auto loops = m.Find(AudioRecord::Kind::Play, "loop.wav");
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_TRUE(loops[0].loop);
  EXPECT_FLOAT_EQ(loops[0].volume, 0.6f);
  // The starting volume is part of the Play record, so the single Volume record comes from
  // SetVolume.
  ASSERT_EQ(m.Find(AudioRecord::Kind::Volume, "loop.wav").size(), 1u);
  auto stops = m.Find(AudioRecord::Kind::Stop, "loop.wav");
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_DOUBLE_EQ(stops[0].time, 30.0);
}

TEST(Audio, MissingSoundIsASilentPlaceholderReportedOnce) {
  LogCapture log;
  HeadlessMixer m;
  auto a = m.Load("Sample/Audio/nothing-here.wav");
  auto b = m.Load("Sample/Audio/nothing-here.wav");
  EXPECT_TRUE(a->placeholder);
  // The placeholder is kept like a loaded sound. The second Load returns the same one, which is
  // why just one warning is logged.
  EXPECT_EQ(a, b);
  EXPECT_EQ(log.Count(spdlog::level::warn), 1);
  VoiceId v = m.Play(a, 1, false);
  // A voice ends only when Update moves the clock, so even a placeholder plays until then.
  EXPECT_TRUE(m.IsPlaying(v));
  m.Update(1);
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_EQ(m.Find(AudioRecord::Kind::Play, "nothing-here.wav").size(), 1u);
}

TEST(Audio, DeviceMixerWithoutARealDeviceStillRuns) {
  // SDL reads this variable when its audio starts, so it must be set before the mixer is built.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  DeviceMixer m;
  auto clip = m.Load("Sample/Audio/chime.wav");
  VoiceId v = m.Play(clip, 1, false);
  m.Update(0.01);
  m.SetVolume(v, 0.5f);
  m.Stop(v);
  EXPECT_FALSE(m.IsPlaying(v));
  // A looping voice does not end by itself, so StopAll has something to stop.
  m.Play(clip, 1, true);
  m.StopAll();
}


TEST(AudioSourceTest, MusicLoopsOneShotsRecordAndHidingStops) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* o = w.CreateObject("Sound");
  auto* src = o->AddComponent<AudioSource>();
  src->clip = AudioSource::LoadClip(w, "Sample/Audio/loop.wav");
  src->loop = true;
  src->SetVolume(0.6f);
  src->Play();
  host.StepFrames(10);
  src->PlayOneShot(AudioSource::LoadClip(w, "Sample/Audio/hit.wav"), 0.5f);
  host.StepFrames(120);
  EXPECT_TRUE(src->isPlaying());
  src->SetMute(true);
  o->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  HeadlessMixer* rec = Presentation::Of(w).recorder();
  ASSERT_NE(rec, nullptr);
  auto music = rec->Find(AudioRecord::Kind::Play, "loop.wav");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].loop);
  EXPECT_FLOAT_EQ(music[0].volume, 0.6f);
  auto hits = rec->Find(AudioRecord::Kind::Play, "hit.wav");
  ASSERT_EQ(hits.size(), 1u);
  // A one-shot's volume is multiplied by the source's: 0.5 * 0.6 = 0.3.
  EXPECT_FLOAT_EQ(hits[0].volume, 0.3f);
  // Ten frames of 1/60 s ran before the call.
  EXPECT_NEAR(hits[0].time, 10.0 / 60.0, 1e-6);
  // Muting and then hiding leave one Stop record between them, not two.
  EXPECT_EQ(rec->Find(AudioRecord::Kind::Stop, "loop.wav").size(), 1u);
}

}  // namespace
}  // namespace eng
