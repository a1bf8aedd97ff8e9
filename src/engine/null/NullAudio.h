#pragma once
// The headless audio device: plays nothing, remembers everything. Plays end
// on the simulated clock (Update(dt)) once their clip length has passed, so
// "is it still playing" behaves as it would with sound. Tests read the
// record of requests and the current state.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace yh {

class NullAudio : public AudioDevice {
 public:
  enum class Player { Music, Effect, Loop, Voice, Ambience };
  struct Request {
    Player player;
    std::string clip;  // the clip's name
    float volume = 1;  // effects: the requested volume
    EffectHandle handle = 0;
  };

  void PlayMusic(const AudioClip& clip, bool loop = true) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  bool IsMusicPlaying() const override { return music_.active && !musicPaused_; }
  bool IsMusicPaused() const override { return music_.active && musicPaused_; }

  EffectHandle PlayEffect(const AudioClip& clip, float volume = 1.f) override;
  void StopEffect(EffectHandle handle) override;
  bool IsEffectPlaying(EffectHandle handle) const override;
  void SetEffectVolume(EffectHandle handle, float volume) override;
  void StopAllEffects() override;

  void PlayLoop(const AudioClip& clip) override;
  void StopLoop() override { loop_.active = false; }
  bool IsLoopPlaying() const override { return loop_.active; }

  void PlayVoice(const AudioClip& clip) override;
  void StopVoice() override { voice_.active = false; }
  bool IsVoicePlaying() const override { return voice_.active; }

  void PlayAmbience(const AudioClip& clip, float fadeSeconds) override;
  void StopAmbience(float fadeSeconds) override;
  bool IsAmbiencePlaying() const override { return ambience_.active; }

  void Update(float dt) override;

  // --- for tests
  const std::vector<Request>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }
  const std::string& MusicClip() const { return music_.clip; }  // "" when none
  bool MusicLoops() const { return musicLoop_; }
  const std::string& LoopClip() const { return loop_.clip; }
  const std::string& VoiceClip() const { return voice_.clip; }
  // The ambience playing ("" when none) and the fade its last change asked for.
  const std::string& AmbienceClip() const { return ambience_.active ? ambience_.clip : kNone; }
  float AmbienceFade() const { return ambienceFade_; }
  int PlayingEffectCount() const;
  // Volume the listener would hear: own volume times the group gain
  // (0 when the handle is not playing).
  float EffectiveEffectVolume(EffectHandle handle) const;

 protected:
  void OnGroupGainChanged(MixerGroup) override {}

 private:
  struct Play {
    std::string clip;
    float remaining = 0;  // seconds left; ignored for looping players
    bool active = false;
    float volume = 1;
    EffectHandle handle = 0;
  };
  static inline const std::string kNone;
  Play music_, loop_, voice_, ambience_;
  float ambienceFade_ = 0;
  bool musicLoop_ = true;
  bool musicPaused_ = false;
  std::vector<Play> effects_;
  std::vector<Request> requests_;
  EffectHandle nextHandle_ = 1;
};

}  // namespace yh
