#pragma once
// The audio device over SDL2_mixer. If no audio device can be opened (no
// sound card, no driver) it logs one warning and stays silent: every call
// is then harmless and nothing fails. Decoded clips are cached by file path
// for the life of the device. Main thread only.
#include <memory>

#include "engine/audio/Audio.h"

namespace yh {

class SdlAudio : public AudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;

  // False when running silently.
  bool IsOpen() const;

  void PlayMusic(const AudioClip& clip, bool loop = true) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  bool IsMusicPlaying() const override;
  bool IsMusicPaused() const override;

  EffectHandle PlayEffect(const AudioClip& clip, float volume = 1.f) override;
  void StopEffect(EffectHandle handle) override;
  bool IsEffectPlaying(EffectHandle handle) const override;
  void SetEffectVolume(EffectHandle handle, float volume) override;
  void StopAllEffects() override;

  void PlayLoop(const AudioClip& clip) override;
  void StopLoop() override;
  bool IsLoopPlaying() const override;

  void PlayVoice(const AudioClip& clip) override;
  void StopVoice() override;
  bool IsVoicePlaying() const override;

  void PlayAmbience(const AudioClip& clip, float fadeSeconds) override;
  void StopAmbience(float fadeSeconds) override;
  bool IsAmbiencePlaying() const override;

  // The clip's own length, or (when it does not know) the decoded length.
  float ClipLength(const AudioClip& clip) const override;

 protected:
  void OnGroupGainChanged(MixerGroup group) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace yh
