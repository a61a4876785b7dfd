#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

// A sound loaded from assets by path (WAV or OGG). A path with no file gives a silent
// placeholder of a fifth of a second, reported once.
struct AudioClip {
  std::string path;
  float length = 0;  // seconds
  bool placeholder = false;
  std::shared_ptr<Mix_Chunk> chunk;  // null when nothing can be played
};
using AudioClipHandle = std::shared_ptr<const AudioClip>;

using VoiceId = uint64_t;

// What the headless mixer heard: every start, stop and volume change, with the time.
struct AudioRecord {
  enum class Kind { Play, Stop, Volume };
  Kind kind = Kind::Play;
  double time = 0;
  std::string path;
  float volume = 1;
  bool loop = false;
  VoiceId voice = 0;
};

// Plays clips on voices. The base keeps the voices and their state; the device mixer adds
// sound, the headless one adds a record. Volumes are 0..1; a voice plays once or loops.
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;

  AudioClipHandle Load(const std::string& path);
  VoiceId Play(const AudioClipHandle& clip, float volume, bool loop);
  void Stop(VoiceId voice);
  void StopAll();
  void SetVolume(VoiceId voice, float volume);
  bool IsPlaying(VoiceId voice) const;
  // Advances the mixer's clock (seconds of real time since start); ends finished voices.
  void Update(double now);
  double Now() const { return now_; }
  virtual bool HasDevice() const { return false; }
  // Folder relative paths are read from (assets/ by default).
  void SetRoot(std::string root) { root_ = std::move(root); }

 protected:
  struct Voice {
    AudioClipHandle clip;
    float volume = 1;
    bool loop = false;
    double start = 0;
    int channel = -1;
  };
  virtual void OnPlay(VoiceId, Voice&) {}
  virtual void OnStop(VoiceId, Voice&) {}
  virtual void OnVolume(VoiceId, Voice&) {}
  // Whether the device still plays the voice; the base goes by the clip's length.
  virtual bool StillPlaying(const Voice& v) const;
  virtual std::shared_ptr<Mix_Chunk> LoadChunk(const std::string&) { return nullptr; }

  std::map<VoiceId, Voice> voices_;
  double now_ = 0;

 private:
  std::string Resolve(const std::string& path) const;
  std::map<std::string, AudioClipHandle> clips_;
  std::set<std::string> reported_;
  std::string root_;
  VoiceId next_ = 1;
};

// Silent and keeps a record of what would have played, for tests and headless runs.
class HeadlessMixer : public AudioMixer {
 public:
  const std::vector<AudioRecord>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // Records of one kind for one clip path (by its end, so "click.wav" matches any folder).
  std::vector<AudioRecord> Find(AudioRecord::Kind kind, const std::string& pathSuffix) const;

 protected:
  void OnPlay(VoiceId id, Voice& v) override;
  void OnStop(VoiceId id, Voice& v) override;
  void OnVolume(VoiceId id, Voice& v) override;

 private:
  std::vector<AudioRecord> records_;
};

// Plays through SDL_mixer; without an audio device it stays silent instead of failing.
class DeviceMixer : public AudioMixer {
 public:
  DeviceMixer();
  ~DeviceMixer() override;
  bool HasDevice() const override { return open_; }

 protected:
  void OnPlay(VoiceId id, Voice& v) override;
  void OnStop(VoiceId id, Voice& v) override;
  void OnVolume(VoiceId id, Voice& v) override;
  bool StillPlaying(const Voice& v) const override;
  std::shared_ptr<Mix_Chunk> LoadChunk(const std::string& file) override;

 private:
  bool open_ = false;
  bool ownsAudio_ = false;
};

}  // namespace eng
