/*
 * Imitates a sound device by keeping a record of each play and counting down its remaining
 * seconds. Starting a play fills that record and logs a request; Update then takes time off, and
 * the stop and query methods work on the same records. Music, loop, voice and ambience have one
 * slot each, so a new clip replaces the old, while effects form a list addressed by handle.
 */
#include "engine/null/NullAudio.h"

#include <algorithm>

#include "engine/assets/AudioClip.h"

namespace yh {

namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

void NullAudio::PlayMusic(const AudioClip& clip, bool loop) {
  music_ = {clip.name, ClipLength(clip), true, 1, 0};
  musicLoop_ = loop;
  musicPaused_ = false;
  requests_.push_back({Player::Music, clip.name, 1, 0});
}

void NullAudio::StopMusic() {
  music_.active = false;
  musicPaused_ = false;
}

void NullAudio::PauseMusic() {
  if (music_.active) musicPaused_ = true;
}

void NullAudio::ResumeMusic() { musicPaused_ = false; }

EffectHandle NullAudio::PlayEffect(const AudioClip& clip, float volume) {
  // Handles start at 1, which leaves 0 free to mean no effect, as IsEffectPlaying expects.
  EffectHandle h = nextHandle_++;
  effects_.push_back({clip.name, ClipLength(clip), true, Clamp01(volume), h});
  requests_.push_back({Player::Effect, clip.name, Clamp01(volume), h});
  return h;
}

void NullAudio::StopEffect(EffectHandle handle) {
  std::erase_if(effects_, [&](const Play& p) { return p.handle == handle; });
}

bool NullAudio::IsEffectPlaying(EffectHandle handle) const {
  return handle != 0 && std::any_of(effects_.begin(), effects_.end(),
                                    [&](const Play& p) { return p.handle == handle; });
}

void NullAudio::SetEffectVolume(EffectHandle handle, float volume) {
  for (auto& p : effects_)
    if (p.handle == handle) p.volume = Clamp01(volume);
}

void NullAudio::StopAllEffects() { effects_.clear(); }

void NullAudio::PlayAmbience(const AudioClip& clip, float fadeSeconds) {
  // Asking again for the ambience already playing logs no request and keeps the earlier fade.
  if (ambience_.active && ambience_.clip == clip.name) return;
  ambience_ = {clip.name, 0, true, 1, 0};
  ambienceFade_ = fadeSeconds;
  requests_.push_back({Player::Ambience, clip.name, 1, 0});
}

void NullAudio::StopAmbience(float fadeSeconds) {
  if (!ambience_.active) return;
  ambience_.active = false;
  ambienceFade_ = fadeSeconds;
}

void NullAudio::PlayLoop(const AudioClip& clip) {
  loop_ = {clip.name, 0, true, 1, 0};
  requests_.push_back({Player::Loop, clip.name, 1, 0});
}

void NullAudio::PlayVoice(const AudioClip& clip) {
  voice_ = {clip.name, ClipLength(clip), true, 1, 0};
  requests_.push_back({Player::Voice, clip.name, 1, 0});
}

void NullAudio::Update(float dt) {
  // A play ends once its length has passed; a zero-length clip lasts until
  // the first update after it started.
  auto tick = [dt](Play& p) {
    // A clip of 1 second updated by 0.4 has 0.6, then 0.2, then -0.2 left, and ends on the third
    // update.
    p.remaining -= dt;
    return p.remaining <= 0;
  };
  std::erase_if(effects_, tick);
  if (voice_.active && tick(voice_)) voice_.active = false;
  // tick must stay last: it subtracts time as it tests, and the checks before it keep paused or
  // looping music from losing any.
  if (music_.active && !musicPaused_ && !musicLoop_ && tick(music_)) music_.active = false;
}

int NullAudio::PlayingEffectCount() const { return static_cast<int>(effects_.size()); }

float NullAudio::EffectiveEffectVolume(EffectHandle handle) const {
  for (auto& p : effects_)
    if (p.handle == handle) return p.volume * GroupGain(MixerGroup::Effects);
  return 0;
}

}  // namespace yh
