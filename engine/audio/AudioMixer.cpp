/*
 * Caches clips by path and tracks playing voices by id, leaving the actual output to hooks. Load
 * gives a clip, Play makes a voice from it, and Update sets the clock and drops voices that have
 * ended. HeadlessMixer writes each hook call to a list, while DeviceMixer drives SDL_mixer
 * channels and falls back on the clock for voices without one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

namespace eng {
namespace {

constexpr float kPlaceholderLength = 0.2f;
constexpr int kChannels = 32;

// Length of a WAV without opening a device; other formats read their length from the chunk.
float WavLength(const std::string& file) {
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &wavFormat, &buf, &len)) return 0;
  SDL_FreeWAV(buf);
  // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
  // 44100 Hz last 1 second.
  int bytesPerFrame = int(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
  return bytesPerFrame > 0 && wavFormat.freq > 0 ? float(len) / float(bytesPerFrame) / float(wavFormat.freq) : 0;
}

}  // namespace

std::string AudioMixer::Resolve(const std::string& path) const {
  namespace fs = std::filesystem;
  fs::path p(path);
  if (p.is_absolute()) return p.string();
  std::string root = root_.empty() ? std::string(MORVANE_ASSETS_DIR) : root_;
  return (fs::path(root) / p).string();
}

AudioClipHandle AudioMixer::Load(const std::string& path) {
  // The key is the path as given, before Resolve. Missing files are cached too, so a file that
  // appears later is not picked up under the same path.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  std::string file = Resolve(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    clip->placeholder = true;
    // A placeholder still has a length, so its voice ends on its own like a real one.
    clip->length = kPlaceholderLength;
    if (reported_.insert(path).second) LogWarn("audio: no sound file {}; playing silence in its place", file);
  } else {
    clip->chunk = LoadChunk(file);
    clip->length = WavLength(file);
    if (clip->length <= 0 && clip->chunk) {
      int freq = 0, channels = 0;
      Uint16 format = 0;
      // SDL_mixer converts chunks to the device's format on loading, so the byte count is divided
      // by the device's frame size and rate, not the file's.
      if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0)
        clip->length = float(clip->chunk->alen) / float((SDL_AUDIO_BITSIZE(format) / 8) * channels) / float(freq);
    }
    if (clip->length <= 0) clip->length = 1;  // unknown (OGG without a device): a nominal second
  }
  clips_[path] = clip;
  return clip;
}

VoiceId AudioMixer::Play(const AudioClipHandle& clip, float volume, bool loop) {
  // Id 0 tells the caller that no voice was started.
  if (!clip) return 0;
  VoiceId id = next_++;
  Voice& v = voices_[id];
  v.clip = clip;
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.loop = loop;
  // Starts count from the time given to the last Update, not from a clock read here.
  v.start = now_;
  OnPlay(id, v);
  return id;
}

void AudioMixer::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // The hook runs before the erase because it still needs the voice's channel and clip.
  OnStop(voice, it->second);
  voices_.erase(it);
}

void AudioMixer::StopAll() {
  // Stop erases from voices_, so the ids are copied first rather than erasing from the map being
  // walked.
  std::vector<VoiceId> ids;
  for (auto& [id, v] : voices_) ids.push_back(id);
  for (VoiceId id : ids) Stop(id);
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  float v = std::clamp(volume, 0.0f, 1.0f);
  // Compared after clamping, so asking for 1.5 on a voice already at 1 does not call the hook.
  if (v == it->second.volume) return;
  it->second.volume = v;
  OnVolume(voice, it->second);
}

bool AudioMixer::IsPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

bool AudioMixer::StillPlaying(const Voice& v) const {
  return v.loop || now_ < v.start + double(v.clip ? v.clip->length : 0);
}

void AudioMixer::Update(double now) {
  now_ = now;
  // Voices that end by themselves go without OnStop, so HeadlessMixer records a Stop only for
  // explicit stops.
  std::erase_if(voices_, [&](const auto& kv) { return !StillPlaying(kv.second); });
}

// Matches the end of the path: "click.wav" finds "sfx/click.wav".
std::vector<AudioRecord> HeadlessMixer::Find(AudioRecord::Kind kind, const std::string& suffix) const {
  std::vector<AudioRecord> out;
  for (auto& r : records_)
    if (r.kind == kind && r.path.size() >= suffix.size() &&
        r.path.compare(r.path.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(r);
  return out;
}

void HeadlessMixer::OnPlay(VoiceId id, Voice& v) {
  records_.push_back({AudioRecord::Kind::Play, now_, v.clip->path, v.volume, v.loop, id});
}
void HeadlessMixer::OnStop(VoiceId id, Voice& v) {
  records_.push_back({AudioRecord::Kind::Stop, now_, v.clip->path, v.volume, v.loop, id});
}
void HeadlessMixer::OnVolume(VoiceId id, Voice& v) {
  records_.push_back({AudioRecord::Kind::Volume, now_, v.clip->path, v.volume, v.loop, id});
}

// On failure open_ stays false: the hooks then make no sound, but voices still run and end by clip
// length.
DeviceMixer::DeviceMixer() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogWarn("audio: no audio device ({}); the game plays silently", SDL_GetError());
      return;
    }
    // Remembered so that the destructor shuts the audio subsystem down only if this mixer started
    // it.
    ownsAudio_ = true;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarn("audio: cannot open the audio device ({}); the game plays silently", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

DeviceMixer::~DeviceMixer() {
  if (open_) {
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Mix_Chunk> DeviceMixer::LoadChunk(const std::string& file) {
  if (!open_) return nullptr;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) {
    LogError("audio: cannot read {}: {}", file, Mix_GetError());
    return nullptr;
  }
  // Frees the chunk through SDL_mixer once the last clip or other holder lets go of it.
  return std::shared_ptr<Mix_Chunk>(c, &Mix_FreeChunk);
}

void DeviceMixer::OnPlay(VoiceId, Voice& v) {
  if (!open_ || !v.clip->chunk) return;
  // Channel -1 asks for any free one, and a loop count of -1 repeats forever. If all channels are
  // busy the result is -1 and the voice runs silently on the clock.
  v.channel = Mix_PlayChannel(-1, v.clip->chunk.get(), v.loop ? -1 : 0);
  // Rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.7 gives 89.6 and becomes 90.
  if (v.channel >= 0) Mix_Volume(v.channel, int(v.volume * MIX_MAX_VOLUME + 0.5f));
}

void DeviceMixer::OnStop(VoiceId, Voice& v) {
  if (open_ && v.channel >= 0) Mix_HaltChannel(v.channel);
  v.channel = -1;
}

void DeviceMixer::OnVolume(VoiceId, Voice& v) {
  if (open_ && v.channel >= 0) Mix_Volume(v.channel, int(v.volume * MIX_MAX_VOLUME + 0.5f));
}

bool DeviceMixer::StillPlaying(const Voice& v) const {
  if (!open_ || v.channel < 0) return AudioMixer::StillPlaying(v);
  // A busy channel is not enough: SDL_mixer may have given it to a newer voice, so the chunk must
  // also be this voice's.
  return Mix_Playing(v.channel) != 0 && Mix_GetChunk(v.channel) == v.clip->chunk.get();
}

}  // namespace eng
