/*
 * Plays the game's sound: music, voice, a loop, ambience and overlapping effects. A single live
 * instance registers itself in Awake, starts the title track and follows MapShown to pick the
 * ambience. An effect goes from PlaySe (subtitle, softened volume) to PlayAudio, which books the
 * clip name in the lock or the count, spawns a node that deletes itself after the effect's life,
 * and starts ReleaseSe to undo the booking. The music methods share bgmClip_, pausedClip_ and
 * isMusicOn_, which decide between resuming and starting again.
 */
#include "ui/AudioController.h"

#include <algorithm>

#include "content/CodeConstants.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/AudioClip.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/SelfTimer.h"
#include "ui/Subtitle.h"

namespace yh {

namespace {

AudioController* gInstance = nullptr;
LifeRef gInstanceLife;

// Switch on while chapter three runs: its own track replaces the scene music.
using code::kChapterThreeSwitch;

// Multiplies the given volume, or seVolume when none is given: a requested 0.8 becomes 0.36,
// before any division for overlapping plays.
constexpr float kSoftScareVolume = 0.45f;

}  // namespace

AudioController* AudioController::Instance() {
  return gInstance && gInstanceLife.Alive() ? gInstance : nullptr;
}

void AudioController::PlayEffect(const std::string& seName) {
  if (AudioController* a = Instance()) a->PlaySe(seName);
}

std::shared_ptr<const AudioClip> AudioController::FindClip(const std::string& name) {
  if (name.empty()) return nullptr;
  // When ResManager has assets its answer is final; the engine's loader is asked only when it has
  // none.
  if (ResManager::Instance().Assets()) return ResManager::Instance().GetAudio(name);
  if (Engine* e = Engine::Current(); e && e->Assets()) return e->Assets()->LoadClip(name);
  return nullptr;
}

void AudioController::Register(TemplateRegistry& registry) {
  registry.Register("AudioController", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<AudioController>();
    r.Read("lockMode", c->lockMode);
    r.Read("lockDuration", c->lockDuration);
    r.Read("maxSePlayerCount", c->maxSePlayerCount);
    r.Read("seVolume", c->seVolume);
    auto clip = [&r](const char* key, std::shared_ptr<const AudioClip>& out) {
      std::string name;
      r.Read(key, name);
      // A track left out of the template is accepted silently and stays unset; a name that finds
      // no clip is logged.
      if (name.empty()) return;
      out = FindClip(name);
      if (!out) Log::Warning(r.Where() + ": AudioController: no clip \"" + name + "\" for " + key);
    };
    clip("titleBgm", c->titleBgm);
    clip("sceneBgm", c->sceneBgm);
    clip("mazeBgm", c->mazeBgm);
    clip("chapter03Bgm", c->chapter03Bgm);
    r.Read("ambienceFade", c->ambienceFade);
    std::string table;
    r.Read("ambience", table);
    std::vector<std::string> errors;
    c->ambience = ParseAmbience(table, errors);
    for (const auto& e : errors) Log::Warning(r.Where() + ": AudioController: ambience: " + e);
    // A range whose clip is missing stays in the table; on its maps SetAmbienceForMap fades the
    // ambience out.
    for (const auto& range : c->ambience)
      if (!FindClip(range.clip))
        Log::Warning(r.Where() + ": AudioController: ambience: no clip \"" + range.clip + "\"");
    return c;
  });
}

void AudioController::Awake() {
  // The copy leaves before it touches the music, the bus or gInstance, and duplicate_ keeps its
  // OnDestroy from clearing the first one's registration.
  if (Instance() && Instance() != this) {
    duplicate_ = true;
    Log::Info("AudioController: an instance exists, this copy removes itself");
    if (Engine* e = GetEngine()) e->Destroy(GetNode());
    return;
  }
  gInstance = this;
  gInstanceLife = Life();
  sePlayerDic.clear();
  sePlayerLock.clear();
  bgmClip_ = titleBgm;
  PlayBGMMusic();
  mapShown_ = Bus::Instance().Subscribe<MapShown>([this](const MapShown& m) { SetAmbienceForMap(m.mapIndex); }, Life());
}

void AudioController::OnDestroy() {
  if (!duplicate_ && gInstance == this) {
    gInstance = nullptr;
    gInstanceLife = LifeRef();
  }
}

// ---------------------------------------------------------------- music

void AudioController::PlayMusicClip(const std::shared_ptr<const AudioClip>& clip) {
  bgmClip_ = clip;
  // Forgets any paused track, so a later PlayBGMMusic cannot resume one that has been replaced.
  pausedClip_.reset();
  if (clip) {
    Log::Info("播放音乐 " + clip->name);
    Audio().PlayMusic(*clip, true);
  } else {
    Audio().StopMusic();  // an unset track plays nothing, not the old one
  }
  isMusicOn_ = true;
}

void AudioController::PlayBGMMusic() {
  if (isMusicOn_) return;
  // Resumes only if the paused track is still the chosen one and the engine still holds it paused;
  // otherwise the chosen track is played anew.
  if (pausedClip_ && pausedClip_ == bgmClip_ && Audio().IsMusicPaused())
    Audio().ResumeMusic();
  else if (bgmClip_) {
    Log::Info("播放音乐 " + bgmClip_->name);
    Audio().PlayMusic(*bgmClip_, true);
  }
  pausedClip_.reset();
  isMusicOn_ = true;
  Log::Info("play");
}

void AudioController::StopBGMMusic() {
  if (!isMusicOn_) return;
  Audio().PauseMusic();
  pausedClip_ = bgmClip_;
  isMusicOn_ = false;
}

void AudioController::ToggleBGMMusic() {
  if (isMusicOn_)
    StopBGMMusic();
  else
    PlayBGMMusic();
}

void AudioController::PlayTitleSceneBGM() {
  // PlayMusicClip leaves the ambience alone, so the last map's sound would otherwise go on under
  // the title track.
  StopAmbience();
  PlayMusicClip(titleBgm);
}

void AudioController::PlaySceneBGM() {
  bool chapterThree = false;
  // Without a GameManager the switch is read from the static player data; a switch that is not
  // there counts as off.
  if (GameManager* gm = GameManager::Instance)
    chapterThree = gm->GetSwitch(kChapterThreeSwitch);
  else if (const bool* on = GameManager::playerInfo.switchList.Find(kChapterThreeSwitch))
    chapterThree = *on;
  PlayMusicClip(chapterThree ? chapter03Bgm : sceneBgm);
}

void AudioController::PlayMazeBGM() { PlayMusicClip(mazeBgm); }

void AudioController::SetBGMVolume(float volume) { Audio().SetFloat("BGMVolume", volume); }

void AudioController::SetSEVolume(float volume) { Audio().SetFloat("SEVolume", volume); }

// ---------------------------------------------------------------- effects

void AudioController::PlaySe(const std::string& seName, std::optional<float> liveTime,
                             std::optional<float> volume) {
  const ReadingOptions& reading = ReadingOptions::Current();
  // Reduced motion softens the jump scares' shriek as it softens their picture.
  if (reading.reducedMotion && (seName == "惊吓音效" || seName == "怪物突脸"))
    volume = (volume ? *volume : seVolume) * kSoftScareVolume;
  // Shown before PlayAudio decides, so the subtitle appears even when effects are off or the clip
  // is locked or at its limit.
  if (reading.subtitles && !IsDestroyed())
    if (Engine* engine = GetEngine()) Subtitle::Show(*engine, seName);
  PlayAudio(seName + "_audio", liveTime, volume);
}

void AudioController::PlayAudio(const std::string& clipName, std::optional<float> liveTime,
                                std::optional<float> volume) {
  if (!isAudioOn_ || IsDestroyed()) return;
  Engine* engine = GetEngine();
  if (!engine) return;

  // The mode is read once so that a release matches the bookkeeping it undoes.
  const bool countMode = !lockMode;
  if (!countMode) {
    bool& locked = sePlayerLock[clipName];
    if (locked) return;
    locked = true;
  } else {
    auto it = sePlayerDic.find(clipName);
    if (it != sePlayerDic.end() && it->second > maxSePlayerCount) return;
    ++sePlayerDic[clipName];
  }

  // A missing clip still runs through the steps below, with a life of 0 unless liveTime is given,
  // so that ReleaseSe undoes the booking made above.
  std::shared_ptr<const AudioClip> clip = FindClip(clipName);
  if (!clip) Log::Info("缺少音效 " + clipName.substr(0, clipName.size() - std::string_view("_audio").size()));
  Node* player = engine->Root().CreateChild("SEPlayer");
  auto* source = player->AddComponent<SePlayerSource>();
  auto* deleter = player->AddComponent<ParticleDeleteSelf>();

  // The life sets both when the node is deleted and, in count mode, when the count drops. Deleting
  // the node stops the effect, so a liveTime shorter than the clip cuts it off.
  float life = liveTime ? *liveTime : (clip ? Audio().ClipLength(*clip) : 0.f);
  if (life < 0) life = 0;
  deleter->SetLiveTime(life);

  float playVolume = volume ? *volume : seVolume;
  // The count already includes this play: with seVolume 0.9, three overlapping plays of a clip
  // start at 0.9, 0.45 and 0.3.
  if (countMode) playVolume /= static_cast<float>(std::max(1, sePlayerDic[clipName]));
  if (clip) {
    Log::Info("播放音效 " + clipName.substr(0, clipName.size() - std::string_view("_audio").size()));
    source->handle = Audio().PlayEffect(*clip, playVolume);
  }

  StartRoutine(ReleaseSe(clipName, life, countMode));
}

// Takes the name by value because the routine outlives the caller's string across its wait.
Routine AudioController::ReleaseSe(std::string clipName, float lifeTime, bool countMode) {
  if (!countMode) {
    if (sePlayerLock[clipName]) {
      co_await Wait(lockDuration);
      sePlayerLock[clipName] = false;
    }
  } else if (sePlayerDic[clipName] > 0) {
    co_await Wait(lifeTime);
    if (sePlayerDic[clipName] > 0) --sePlayerDic[clipName];
  }
}

// ---------------------------------------------------------------- voice and loop

void AudioController::PlayDubbing(std::shared_ptr<const AudioClip> audioClip) {
  if (Audio().IsVoicePlaying()) {
    Log::Info("Stop");
    Audio().StopVoice();
  }
  if (audioClip) {
    Log::Info("播放语音 " + audioClip->name);
    Audio().PlayVoice(*audioClip);
  }
}

void AudioController::StopDubbing() {
  Log::Info("Stop");
  Audio().StopVoice();
}

void AudioController::PlayLoopSe(const std::string& seName) {
  if (Audio().IsLoopPlaying()) Audio().StopLoop();
  if (auto clip = FindClip(seName + "_audio")) {
    Log::Info("播放循环音效 " + seName);
    Audio().PlayLoop(*clip);
  }
}

void AudioController::StopLoopSe() { Audio().StopLoop(); }

// ---------------------------------------------------------------- ambience

std::vector<AudioController::AmbienceRange> AudioController::ParseAmbience(const std::string& table,
                                                                           std::vector<std::string>& errors) {
  // Entries are split at '|' and a bad one is reported without stopping the rest:
  // "3-5:river|7:rain" gives maps 3 to 5 and map 7, while "5-3:river" and "7:" land in errors.
  std::vector<AmbienceRange> out;
  auto number = [](std::string_view s, int& v) {
    // Nine digits at most, so the largest value, 999999999, fits in an int without overflow.
    if (s.empty() || s.size() > 9) return false;
    v = 0;
    for (char ch : s) {
      if (ch < '0' || ch > '9') return false;
      v = v * 10 + (ch - '0');
    }
    return true;
  };
  std::string_view rest = table;
  while (!rest.empty()) {
    const size_t bar = rest.find('|');
    std::string_view entry = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    if (entry.empty()) continue;
    const size_t colon = entry.find(':');
    AmbienceRange range;
    bool ok = colon != std::string_view::npos && colon + 1 < entry.size();
    if (ok) {
      std::string_view maps = entry.substr(0, colon);
      range.clip = std::string(entry.substr(colon + 1));
      const size_t dash = maps.find('-');
      if (dash == std::string_view::npos) {
        ok = number(maps, range.first);
        range.last = range.first;
      } else {
        ok = number(maps.substr(0, dash), range.first) && number(maps.substr(dash + 1), range.last) &&
             range.first <= range.last;
      }
    }
    if (ok)
      out.push_back(std::move(range));
    else
      errors.push_back("\"" + std::string(entry) + "\" is not MAP[-MAP]:CLIP");
  }
  return out;
}

std::string AudioController::AmbienceFor(int mapIndex) const {
  // Both ends count and the first match wins, so where ranges overlap the earlier entry is played.
  for (const auto& range : ambience)
    if (mapIndex >= range.first && mapIndex <= range.last) return range.clip;
  return {};
}

void AudioController::SetAmbienceForMap(int mapIndex) {
  const std::string name = AmbienceFor(mapIndex);
  // Moving between maps that share a clip leaves it running; if it has stopped playing it is
  // started again.
  if (name == ambienceClip_ && (name.empty() || Audio().IsAmbiencePlaying())) return;
  auto clip = name.empty() ? nullptr : FindClip(name);
  if (!clip) {
    StopAmbience();
    return;
  }
  ambienceClip_ = name;
  Log::Info("播放环境声 " + name);
  Audio().PlayAmbience(*clip, ambienceFade);
}

void AudioController::StopAmbience() {
  // Cleared so that the next map wanting the same clip starts it again instead of taking it as
  // still running during the fade.
  ambienceClip_.clear();
  Audio().StopAmbience(ambienceFade);
}

// ---------------------------------------------------------------- effect players

void SePlayerSource::OnDestroy() {
  if (handle) Audio().StopEffect(handle);
  handle = 0;
}

void ParticleDeleteSelf::SetLiveTime(float seconds) {
  liveTime = seconds;
  timer = SelfTimer::createTimer("Timer", GetNode());
  if (!timer) return;
  // The callback checks the captured lifetime before it uses this, in case the timer fires after
  // the component is gone.
  LifeRef life = Life();
  timer->startTiming(
      liveTime,
      [this, life] {
        if (!life.Alive()) return;
        if (Engine* e = GetEngine()) e->Destroy(GetNode());
      },
      {}, true, false, true, true, false);
}

}  // namespace yh
