/*
 * Plays music, pooled sound effects, one loop, one voice and crossfading ambience beds through
 * SDL_mixer. The constructor opens the device and sets `open`, and the playing calls test that
 * flag first, so without a device they return at once. An effect gets a handle tied to its mixer
 * channel, and later calls act only while that channel still belongs to the handle. Loudness is a
 * sound's own volume times its group's gain, worked out again in OnGroupGainChanged. Music and
 * short clips stay cached by path until the destructor, while ambience beds are loaded and freed
 * per channel.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/log/Log.h"

namespace yh {

namespace {
// Four channels are kept out of the effect pool: the loop, the voice and the
// ambience's two, which take turns so one can fade out as the other fades in.
constexpr int kLoopChannel = 0;
constexpr int kVoiceChannel = 1;
constexpr int kAmbienceChannels[2] = {2, 3};
// Must equal the number of fixed channels above. The mixer skips these when asked for any free
// channel, and the loops over effect channels start here.
constexpr int kReserved = 4;
constexpr int kInitialChannels = 32;
// The pool doubles up to this limit (32, 64, 128, 256). Past it, PlayEffect gives up and returns
// 0.
constexpr int kMaxChannels = 256;

// Turns a 0 to 1 gain into the mixer's integer scale of 0 to 128, rounding to nearest: 0.3 gives
// 38.4, so 38.
int MixVolume(float gain) {
  gain = std::clamp(gain, 0.f, 1.f);  // the mixer cannot amplify
  return static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f);
}
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

struct SdlAudio::Impl {
  bool open = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::string, Mix_Music*> music;
  // Shared by Chunk and Music. A path in here is not tried again for as long as the device lives.
  std::set<std::string> failed;  // paths that did not load (logged once)
  // Effect channels: who plays there now and at which own volume.
  std::vector<EffectHandle> owner;
  // Indexed by channel and kept the same length as `owner`. Holds the volume before the group
  // gain, so a gain change can be applied without losing it.
  std::vector<float> volume;
  // The reverse of `owner`. The two must change together, as Owns accepts a handle only when both
  // agree.
  std::map<EffectHandle, int> channelOf;
  // Starts at 1 because 0 means "no effect" to callers and "free channel" in `owner`.
  EffectHandle nextHandle = 1;
  // The ambience: which of its two channels holds the current bed, and the
  // clip path on each. Beds are long, so their decoded sound is kept only
  // while a channel holds it (not in `chunks`).
  int ambienceSide = 0;
  std::string ambiencePath[2];
  Mix_Chunk* ambienceChunk[2] = {nullptr, nullptr};

  // Halts before freeing, so the mixer is no longer reading the samples when they go. Works on an
  // empty side too.
  void ReleaseAmbience(int side) {
    Mix_HaltChannel(kAmbienceChannels[side]);
    if (ambienceChunk[side]) Mix_FreeChunk(ambienceChunk[side]);
    ambienceChunk[side] = nullptr;
    ambiencePath[side].clear();
  }

  // Returns the cached sound, loading it on first use. The map keeps ownership, so callers must
  // not free the result; nullptr means it could not be loaded.
  Mix_Chunk* Chunk(const AudioClip& clip) {
    if (auto it = chunks.find(clip.path); it != chunks.end()) return it->second;
    if (failed.count(clip.path)) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
    if (!c) {
      failed.insert(clip.path);
      Log::Warning("audio: cannot load \"" + clip.name + "\" (" + clip.path + "): " + Mix_GetError());
      return nullptr;
    }
    chunks[clip.path] = c;
    return c;
  }

  Mix_Music* Music(const AudioClip& clip) {
    if (auto it = music.find(clip.path); it != music.end()) return it->second;
    if (failed.count(clip.path)) return nullptr;
    Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
    if (!m) {
      failed.insert(clip.path);
      Log::Warning("audio: cannot load music \"" + clip.name + "\" (" + clip.path + "): " + Mix_GetError());
      return nullptr;
    }
    music[clip.path] = m;
    return m;
  }

  // Sets `ch` and returns true while the handle still has its channel. That does not mean it is
  // sounding: an effect that ended by itself keeps its entry until the channel is reused or
  // stopped.
  bool Owns(EffectHandle h, int& ch) const {
    auto it = channelOf.find(h);
    if (it == channelOf.end()) return false;
    ch = it->second;
    return ch < static_cast<int>(owner.size()) && owner[ch] == h;
  }

  // Unties a channel from its handle in both tables, so the old handle can no longer touch
  // whatever plays there next.
  void Forget(int ch) {
    if (ch < static_cast<int>(owner.size()) && owner[ch] != 0) {
      channelOf.erase(owner[ch]);
      owner[ch] = 0;
    }
  }
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no audio system (") + SDL_GetError() + "); the game runs silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("audio: no audio device could be opened (") + Mix_GetError() +
                 "); the game runs silently");
    // Undoes the steps so far. `open` stays false, so the destructor will not undo them a second
    // time.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Must come before the OnGroupGainChanged calls below, which do nothing while the device is not
  // open.
  impl_->open = true;
  Mix_AllocateChannels(kInitialChannels);
  Mix_ReserveChannels(kReserved);
  impl_->owner.assign(kInitialChannels, 0);
  impl_->volume.assign(kInitialChannels, 1.f);
  OnGroupGainChanged(MixerGroup::Music);
  OnGroupGainChanged(MixerGroup::Effects);
}

// Everything is halted and freed before the mixer closes, since chunks and music must not outlive
// it.
SdlAudio::~SdlAudio() {
  if (!impl_->open) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  impl_->ReleaseAmbience(0);
  impl_->ReleaseAmbience(1);
  for (auto& [path, c] : impl_->chunks) Mix_FreeChunk(c);
  for (auto& [path, m] : impl_->music) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::IsOpen() const { return impl_->open; }

void SdlAudio::PlayMusic(const AudioClip& clip, bool loop) {
  if (!impl_->open) return;
  Mix_Music* m = impl_->Music(clip);
  // A clip that cannot be loaded stops the old music instead of letting it run on.
  if (!m) {
    Mix_HaltMusic();
    return;
  }
  if (Mix_PlayMusic(m, loop ? -1 : 0) != 0)
    Log::Warning("audio: cannot play music \"" + clip.name + "\": " + Mix_GetError());
}

void SdlAudio::StopMusic() {
  if (impl_->open) Mix_HaltMusic();
}
void SdlAudio::PauseMusic() {
  if (impl_->open && Mix_PlayingMusic()) Mix_PauseMusic();
}
void SdlAudio::ResumeMusic() {
  if (impl_->open && Mix_PausedMusic()) Mix_ResumeMusic();
}
// The mixer counts paused music as playing, so the paused state has to be asked for separately.
bool SdlAudio::IsMusicPlaying() const {
  return impl_->open && Mix_PlayingMusic() && !Mix_PausedMusic();
}
bool SdlAudio::IsMusicPaused() const { return impl_->open && Mix_PlayingMusic() && Mix_PausedMusic(); }

// Takes any free channel outside the reserved ones and returns a new handle for it, or 0 when
// nothing plays.
EffectHandle SdlAudio::PlayEffect(const AudioClip& clip, float volume) {
  if (!impl_->open) return 0;
  Mix_Chunk* c = impl_->Chunk(clip);
  if (!c) return 0;
  int ch = Mix_PlayChannel(-1, c, 0);
  if (ch < 0 && static_cast<int>(impl_->owner.size()) < kMaxChannels) {
    // Every effect channel is busy: grow the pool and try once more.
    int n = std::min(kMaxChannels, static_cast<int>(impl_->owner.size()) * 2);
    Mix_AllocateChannels(n);
    // The mixer's channel number indexes both tables, so they must grow along with the channels.
    // Entries of effects still playing are kept.
    impl_->owner.resize(n, 0);
    impl_->volume.resize(n, 1.f);
    ch = Mix_PlayChannel(-1, c, 0);
  }
  if (ch < 0) {
    Log::Warning("audio: no free channel for \"" + clip.name + "\"");
    return 0;
  }
  // The channel may still carry the handle of an effect that ended by itself.
  impl_->Forget(ch);
  EffectHandle h = impl_->nextHandle++;
  impl_->owner[ch] = h;
  impl_->channelOf[h] = ch;
  impl_->volume[ch] = Clamp01(volume);
  // A channel keeps the volume of its last effect, so it is set for each new one. Volume 0.5 under
  // a group gain of 0.5 gives 0.25, which is 32 of 128.
  Mix_Volume(ch, MixVolume(impl_->volume[ch] * GroupGain(MixerGroup::Effects)));
  return h;
}

void SdlAudio::StopEffect(EffectHandle handle) {
  int ch;
  if (!impl_->open || !impl_->Owns(handle, ch)) return;
  Mix_HaltChannel(ch);
  impl_->Forget(ch);
}

bool SdlAudio::IsEffectPlaying(EffectHandle handle) const {
  int ch;
  return impl_->open && impl_->Owns(handle, ch) && Mix_Playing(ch);
}

void SdlAudio::SetEffectVolume(EffectHandle handle, float volume) {
  int ch;
  if (!impl_->open || !impl_->Owns(handle, ch)) return;
  impl_->volume[ch] = Clamp01(volume);
  Mix_Volume(ch, MixVolume(impl_->volume[ch] * GroupGain(MixerGroup::Effects)));
}

void SdlAudio::StopAllEffects() {
  if (!impl_->open) return;
  // Starts after the reserved channels, so the loop, the voice and the ambience keep playing.
  for (int ch = kReserved; ch < static_cast<int>(impl_->owner.size()); ++ch) {
    Mix_HaltChannel(ch);
    impl_->Forget(ch);
  }
}

void SdlAudio::PlayLoop(const AudioClip& clip) {
  if (!impl_->open) return;
  // Halting before the load means a clip that fails to load leaves silence, not the previous loop.
  Mix_HaltChannel(kLoopChannel);
  if (Mix_Chunk* c = impl_->Chunk(clip)) Mix_PlayChannel(kLoopChannel, c, -1);
}
void SdlAudio::StopLoop() {
  if (impl_->open) Mix_HaltChannel(kLoopChannel);
}
bool SdlAudio::IsLoopPlaying() const { return impl_->open && Mix_Playing(kLoopChannel); }

void SdlAudio::PlayVoice(const AudioClip& clip) {
  if (!impl_->open) return;
  Mix_HaltChannel(kVoiceChannel);
  if (Mix_Chunk* c = impl_->Chunk(clip)) Mix_PlayChannel(kVoiceChannel, c, 0);
}
void SdlAudio::StopVoice() {
  if (impl_->open) Mix_HaltChannel(kVoiceChannel);
}
bool SdlAudio::IsVoicePlaying() const { return impl_->open && Mix_Playing(kVoiceChannel); }

// Crossfades to a new bed: it is loaded on the idle side and faded in while the current side fades
// out. Asking for the bed already playing changes nothing.
void SdlAudio::PlayAmbience(const AudioClip& clip, float fadeSeconds) {
  if (!impl_->open) return;
  const int cur = impl_->ambienceSide;
  if (impl_->ambiencePath[cur] == clip.path && Mix_Playing(kAmbienceChannels[cur])) return;
  const int ms = static_cast<int>(std::clamp(fadeSeconds, 0.f, 30.f) * 1000.f);
  const int next = 1 - cur;
  impl_->ReleaseAmbience(next);  // a bed still fading out from two changes ago
  Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
  if (!c) {
    Log::Warning("audio: cannot load ambience \"" + clip.name + "\" (" + clip.path + "): " + Mix_GetError());
    // With no new bed to play, the old one still fades out.
    StopAmbience(fadeSeconds);
    return;
  }
  // The outgoing bed's samples must stay loaded while it fades. They are freed when its side is
  // next needed, or in the destructor.
  if (Mix_Playing(kAmbienceChannels[cur])) Mix_FadeOutChannel(kAmbienceChannels[cur], ms);
  impl_->ambienceChunk[next] = c;
  impl_->ambiencePath[next] = clip.path;
  impl_->ambienceSide = next;
  // Set before the fade starts, because the fade rises to the volume the channel has at that
  // moment.
  Mix_Volume(kAmbienceChannels[next], MixVolume(GroupGain(MixerGroup::Music)));
  Mix_FadeInChannel(kAmbienceChannels[next], c, -1, ms);
}

void SdlAudio::StopAmbience(float fadeSeconds) {
  if (!impl_->open) return;
  const int ms = static_cast<int>(std::clamp(fadeSeconds, 0.f, 30.f) * 1000.f);
  const int ch = kAmbienceChannels[impl_->ambienceSide];
  if (Mix_Playing(ch)) {
    if (ms > 0) Mix_FadeOutChannel(ch, ms); else Mix_HaltChannel(ch);
  }
  // Clearing the path makes IsAmbiencePlaying false at once, even during the fade, and lets
  // PlayAmbience start the same clip afresh on the other side.
  impl_->ambiencePath[impl_->ambienceSide].clear();
}

bool SdlAudio::IsAmbiencePlaying() const {
  return impl_->open && !impl_->ambiencePath[impl_->ambienceSide].empty() &&
         Mix_Playing(kAmbienceChannels[impl_->ambienceSide]);
}

// Falls back to decoding the clip, which also caches it, and returns 0 if that fails. Chunks are
// held in the device's format, so length is bytes over bytes per second: at 44100 Hz, stereo, 16
// bits, 352800 bytes / 176400 is 2 seconds.
float SdlAudio::ClipLength(const AudioClip& clip) const {
  if (clip.length > 0 || !impl_->open) return clip.length;
  Mix_Chunk* c = impl_->Chunk(clip);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<float>(c->alen) / static_cast<float>(freq * channels * std::max(bytes, 1));
}

// Ambience follows the Music gain together with the music itself. The loop, the voice and the
// pooled effects follow the other branch, where pooled effects also keep their own volume.
void SdlAudio::OnGroupGainChanged(MixerGroup group) {
  if (!impl_->open) return;
  float gain = GroupGain(group);
  if (group == MixerGroup::Music) {
    Mix_VolumeMusic(MixVolume(gain));
    for (int ch : kAmbienceChannels) Mix_Volume(ch, MixVolume(gain));
    return;
  }
  Mix_Volume(kLoopChannel, MixVolume(gain));
  Mix_Volume(kVoiceChannel, MixVolume(gain));
  for (int ch = kReserved; ch < static_cast<int>(impl_->owner.size()); ++ch)
    Mix_Volume(ch, MixVolume(impl_->volume[ch] * gain));
}

}  // namespace yh
