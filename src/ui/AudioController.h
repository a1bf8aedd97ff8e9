#pragma once
// Everything audible: one music track at a time, throw-away sound effects
// (many may overlap), one looping sound and the voice of dialogue lines, over
// the engine's audio device (yh::Audio()). Volumes are the device mixer's
// "BGMVolume" and "SEVolume" in decibels.
//
// The effect named N is the clip "N_audio". Each effect play is a small
// "SEPlayer" node under the engine root that destroys itself (stopping its
// sound) once the clip's length has passed, timed by a SelfTimer. A rapidly
// repeated effect does not stack: in lock mode one effect starts at most once
// per lockDuration; in count mode at most maxSePlayerCount + 1 plays of one
// effect overlap, sharing the loudness.
//
// The ambience is a room's bed of sound (river, wind, the house creaking): the
// `ambience` table names one clip per map ("1000-1001:AmbRiver|1004:AmbHouse");
// entering a map (the MapShown message) crossfades to its bed over
// `ambienceFade` seconds, a map the table does not name fades to silence, and
// the title stops it. It sits under the music slider.
//
// Every effect, voice, music track and ambience that starts is named in the
// log at information level ("播放音效 开门音效"), so a run can list what it heard.
//
// One instance lives from the title through the game scene (Instance()); a
// second copy destroys itself when created. A missing clip plays nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/bus/Bus.h"
#include "engine/scene/Component.h"

namespace yh {

class Routine;
class SelfTimer;
class TemplateRegistry;
struct AudioClip;

class AudioController : public Component {
 public:
  // The live instance, or nullptr.
  static AudioController* Instance();
  // Plays the effect through the live instance; nothing when there is none
  // (what the state's UiLink::PlayEffect forwards to).
  static void PlayEffect(const std::string& seName);
  // Registers "AudioController" (fields: lockMode, lockDuration,
  // maxSePlayerCount, seVolume and the clip names titleBgm, sceneBgm,
  // mazeBgm, chapter03Bgm, and the ambience table and fade).
  static void Register(TemplateRegistry& registry);
  // The clip of that name through the content registry's asset loader, else
  // the current engine's; nullptr when there is none.
  static std::shared_ptr<const AudioClip> FindClip(const std::string& name);

  bool lockMode = true;
  float lockDuration = 0.1f;
  int maxSePlayerCount = 5;
  float seVolume = 1;  // the effect player's own volume before the count-mode share
  std::shared_ptr<const AudioClip> titleBgm;
  std::shared_ptr<const AudioClip> sceneBgm;  // the event runner swaps in "BGMnn" tracks
  std::shared_ptr<const AudioClip> mazeBgm;
  std::shared_ptr<const AudioClip> chapter03Bgm;
  float ambienceFade = 1.5f;  // seconds of crossfade between two rooms

  struct AmbienceRange {
    int first = 0, last = 0;  // map numbers, inclusive
    std::string clip;
  };
  // Reads "first[-last]:Clip|..."; a malformed entry is skipped and described
  // in `errors` (one text each).
  static std::vector<AmbienceRange> ParseAmbience(const std::string& table, std::vector<std::string>& errors);
  std::vector<AmbienceRange> ambience;
  // The bed of a map by the table ("" when none; the first matching entry wins).
  std::string AmbienceFor(int mapIndex) const;

  bool IsMusicOn() const { return isMusicOn_; }
  bool IsAudioOn() const { return isAudioOn_; }

  // --- music
  void PlayBGMMusic();  // continues the current clip unless the music is on
  void StopBGMMusic();  // pauses it
  void ToggleBGMMusic();
  void PlayTitleSceneBGM();
  // The chapter-three track while code::kChapterThreeSwitch is on, else sceneBgm.
  void PlaySceneBGM();
  void PlayMazeBGM();

  // --- mixer, decibels: 0 full, -80 silent
  void SetBGMVolume(float volume);
  void SetSEVolume(float volume);

  // --- effects (sound effects only: music, loop and voice are not affected)
  void SetAudioOn() { isAudioOn_ = true; }
  void SetAudioOff() { isAudioOn_ = false; }
  void ToggleAudio() { isAudioOn_ = !isAudioOn_; }
  void PlaySe(const std::string& seName, std::optional<float> liveTime = {}, std::optional<float> volume = {});

  // --- voice and loop
  void PlayDubbing(std::shared_ptr<const AudioClip> audioClip);
  void StopDubbing();
  void PlayLoopSe(const std::string& seName);
  void StopLoopSe();

  // --- ambience
  void SetAmbienceForMap(int mapIndex);
  void StopAmbience();

  void Awake() override;
  void OnDestroy() override;

 private:
  // clipName already ends in "_audio".
  void PlayAudio(const std::string& clipName, std::optional<float> liveTime, std::optional<float> volume);
  Routine ReleaseSe(std::string clipName, float lifeTime, bool countMode);
  void PlayMusicClip(const std::shared_ptr<const AudioClip>& clip);

  std::shared_ptr<const AudioClip> bgmClip_;     // what the music player holds
  std::shared_ptr<const AudioClip> pausedClip_;  // paused by StopBGMMusic
  bool isMusicOn_ = false;
  bool isAudioOn_ = true;
  bool duplicate_ = false;
  std::map<std::string, int> sePlayerDic;
  std::map<std::string, bool> sePlayerLock;
  std::string ambienceClip_;  // what the ambience channel was last asked to play
  Subscription mapShown_;
};

// The audio source of one effect play: stops its sound when its node goes.
class SePlayerSource : public Component {
 public:
  EffectHandle handle = 0;
  void OnDestroy() override;
};

// Destroys its node after liveTime seconds (fixed steps, via a "Timer" child).
class ParticleDeleteSelf : public Component {
 public:
  float liveTime = 0.5f;
  void SetLiveTime(float liveTime);

 private:
  SelfTimer* timer = nullptr;
};

}  // namespace yh
