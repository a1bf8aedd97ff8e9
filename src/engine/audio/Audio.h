#pragma once
// The audio device the game talks to: one music track, any number of
// overlapping effects, one looping player, one voice player, and two mixer
// groups whose levels are set in decibels. Backends: SdlAudio (SDL2_mixer,
// engine/sdl) and NullAudio (records what was played, engine/null).
//
// Mixer parameters: "BGMVolume" drives the music group, which also holds the
// ambience (a room's bed of sound); "SEVolume" drives the effect group, which
// holds the effects, the loop player and the voice. Levels
// are decibels: 0 = full, -80 (or below) = silent, kept as set.
//
// Nothing here throws or fails hard: a clip that cannot be loaded plays
// nothing (and says so once in the log), a device that cannot be opened
// stays silent.
#include <cstdint>
#include <string_view>

namespace yh {

struct AudioClip;

// Linear gain of a level in decibels: 10^(db/20); at or below -80 dB it is 0.
float DecibelToGain(float db);

enum class MixerGroup { Music, Effects };

// Identifies one effect play. 0 is never a valid handle; a handle stays
// unique for the life of the device (a finished play's handle reports
// not playing, it is never reused for a later play).
using EffectHandle = std::uint32_t;

class AudioDevice {
 public:
  static constexpr float kSilentDb = -80.f;

  AudioDevice() = default;
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // --- music: one track at a time
  // Plays the clip from its start, replacing the current track.
  virtual void PlayMusic(const AudioClip& clip, bool loop = true) = 0;
  virtual void StopMusic() = 0;
  // Pause keeps the position; Resume continues from it. Resume without a
  // paused track does nothing.
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;  // playing and not paused
  virtual bool IsMusicPaused() const = 0;

  // --- effects: many at once; volume 0..1 on top of the effect group level.
  // Returns 0 when the clip cannot be played.
  virtual EffectHandle PlayEffect(const AudioClip& clip, float volume = 1.f) = 0;
  virtual void StopEffect(EffectHandle handle) = 0;
  virtual bool IsEffectPlaying(EffectHandle handle) const = 0;
  virtual void SetEffectVolume(EffectHandle handle, float volume) = 0;
  virtual void StopAllEffects() = 0;

  // --- the loop player: one clip repeated until stopped; playing another
  // clip replaces it.
  virtual void PlayLoop(const AudioClip& clip) = 0;
  virtual void StopLoop() = 0;
  virtual bool IsLoopPlaying() const = 0;

  // --- the voice player: one voice line at a time; playing another line
  // stops the current one.
  virtual void PlayVoice(const AudioClip& clip) = 0;
  virtual void StopVoice() = 0;
  virtual bool IsVoicePlaying() const = 0;

  // --- the ambience: one looping bed of sound at a time. Playing another
  // clip crossfades over `fadeSeconds` (the old one fades out while the new
  // one fades in); playing the clip already playing does nothing, so a map
  // entered twice does not restart its room. The level follows the music
  // group. A backend without an ambience channel plays none.
  virtual void PlayAmbience(const AudioClip& /*clip*/, float /*fadeSeconds*/) {}
  virtual void StopAmbience(float /*fadeSeconds*/) {}
  virtual bool IsAmbiencePlaying() const { return false; }

  // --- mixer. SetFloat/GetFloat accept "BGMVolume" and "SEVolume" only;
  // other names (and a NaN level) are refused with a warning and return false.
  bool SetFloat(std::string_view name, float db);
  bool GetFloat(std::string_view name, float& db) const;
  float GroupDb(MixerGroup group) const { return db_[Index(group)]; }
  float GroupGain(MixerGroup group) const { return DecibelToGain(GroupDb(group)); }

  // Length of the clip in seconds (what the clip says; a backend may measure
  // the decoded sound when the clip does not know).
  virtual float ClipLength(const AudioClip& clip) const;

  // Called once per frame with the frame's game time (the null backend ends
  // plays by it; the SDL one ignores it).
  virtual void Update(float /*dt*/) {}

 protected:
  // A group's level changed: apply the new gains to whatever plays.
  virtual void OnGroupGainChanged(MixerGroup group) = 0;

 private:
  static int Index(MixerGroup g) { return g == MixerGroup::Music ? 0 : 1; }
  float db_[2] = {0.f, 0.f};
};

// The device the game uses. Until one is installed it is a silent NullAudio,
// so callers never check for null. Installing does not take ownership; pass
// nullptr to go back to the silent device. (Defined in engine/Devices.cpp,
// where the engine is assembled: this folder knows no backend.)
AudioDevice& Audio();
void SetAudio(AudioDevice* device);

}  // namespace yh
