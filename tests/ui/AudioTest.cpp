// The audio controller over the null audio device with the game's real clips:
// the single instance, music switching, the two repeat limits of effects,
// the self-destroying effect players, the loop and voice players, the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/bus/Bus.h"
#include "engine/null/NullAudio.h"
#include "engine/scene/Template.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "support/Harness.h"
#include "ui/AudioController.h"

namespace yh {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : h(YOUHE_SOURCE_DIR "/assets") {
    SetAudio(&audio);
    GameManager::ResetStatics();
    AudioController::Register(h.GetEngine().Templates());
  }
  ~AudioTest() override {
    SetAudio(nullptr);
    GameManager::ResetStatics();
  }

  AudioController* Create() {
    Node* n = h.Instantiate("AudioController");
    return n ? n->Get<AudioController>() : nullptr;
  }
  int Plays(const std::string& clip, NullAudio::Player player = NullAudio::Player::Effect) const {
    const auto& r = audio.Requests();
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const NullAudio::Request& q) { return q.player == player && q.clip == clip; }));
  }
  std::vector<float> EffectVolumes(const std::string& clip) const {
    std::vector<float> v;
    for (const auto& q : audio.Requests())
      if (q.player == NullAudio::Player::Effect && q.clip == clip) v.push_back(q.volume);
    return v;
  }
  int LivePlayers() {
    int n = 0;
    for (auto& c : h.Root().Children())
      if (c->Name() == "SEPlayer" && !c->IsDestroyed()) ++n;
    return n;
  }

  NullAudio audio;
  test::Harness h;
};

TEST_F(AudioTest, CreationPlaysTheTitleMusicAndASecondCopyRemovesItself) {
  AudioController* first = Create();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AudioController::Instance(), first);
  EXPECT_EQ(audio.MusicClip(), "titleBgm");
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_TRUE(first->IsMusicOn());

  EXPECT_EQ(h.GetEngine().Templates().Instantiate("AudioController", nullptr), nullptr)
      << "the copy removes itself";
  EXPECT_EQ(AudioController::Instance(), first);
  EXPECT_EQ(Plays("titleBgm", NullAudio::Player::Music), 1) << "the copy must not restart the music";

  // One game after another in a process: a fresh controller takes over.
  h.GetEngine().Destroy(first->GetNode());
  h.Frame();
  EXPECT_EQ(AudioController::Instance(), nullptr);
  AudioController::PlayEffect("开锁");  // no instance: nothing, no crash
  AudioController* third = Create();
  EXPECT_EQ(AudioController::Instance(), third);
}

TEST_F(AudioTest, MusicSwitchingAndTheChapterThreeSwitch) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);

  a->PlaySceneBGM();
  EXPECT_EQ(audio.MusicClip(), "sceneBgm");
  // The event runner swaps in its own track.
  a->sceneBgm = AudioController::FindClip("BGM02");
  ASSERT_NE(a->sceneBgm, nullptr);
  a->PlaySceneBGM();
  EXPECT_EQ(audio.MusicClip(), "BGM02");

  GameManager::playerInfo.switchList.Set(2059, true);  // the chapter-three start state
  a->PlaySceneBGM();
  EXPECT_EQ(audio.MusicClip(), "chapter03Bgm");

  a->PlayMazeBGM();
  EXPECT_EQ(audio.MusicClip(), "mazeBgm");
  EXPECT_TRUE(audio.MusicLoops());
  a->PlayTitleSceneBGM();
  EXPECT_EQ(audio.MusicClip(), "titleBgm");
}

TEST_F(AudioTest, MusicOnOffPausesAndContinuesWithoutRestarting) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  const size_t before = audio.Requests().size();
  a->PlayBGMMusic();  // already on
  EXPECT_EQ(audio.Requests().size(), before);

  a->StopBGMMusic();
  EXPECT_FALSE(a->IsMusicOn());
  EXPECT_TRUE(audio.IsMusicPaused());
  a->ToggleBGMMusic();
  EXPECT_TRUE(a->IsMusicOn());
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.Requests().size(), before) << "continued, not started again";
  EXPECT_TRUE(h.Log().Contains("play"));

  // Stopped, then a new track: the new one plays from its start.
  a->ToggleBGMMusic();
  a->PlayMazeBGM();
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.MusicClip(), "mazeBgm");
}

TEST_F(AudioTest, LockModeStartsAnEffectAtMostOncePerLockDuration) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->PlaySe("开锁");
  h.Advance(0.05f);
  a->PlaySe("开锁");  // 0.05 s later: refused
  a->PlaySe("硬币");  // another effect is not locked by it
  EXPECT_EQ(Plays("开锁_audio"), 1);
  EXPECT_EQ(Plays("硬币_audio"), 1);
  h.Advance(0.1f);
  a->PlaySe("开锁");  // 0.15 s: plays
  EXPECT_EQ(Plays("开锁_audio"), 2);
}

TEST_F(AudioTest, CountModeLimitsOverlapsAndSharesTheLoudness) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->lockMode = false;
  ASSERT_EQ(a->maxSePlayerCount, 5);
  for (int i = 0; i < 7; ++i) a->PlaySe("开锁");
  const std::vector<float> v = EffectVolumes("开锁_audio");
  ASSERT_EQ(v.size(), 6u) << "the 7th overlapping request is refused";
  for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], 1.f / float(i + 1), 1e-5f) << i;

  // Once the clip's length (0.6 s) has passed the plays are released.
  h.Advance(0.7f);
  a->PlaySe("开锁");
  ASSERT_EQ(EffectVolumes("开锁_audio").size(), 7u);
  EXPECT_NEAR(EffectVolumes("开锁_audio").back(), 1.f, 1e-5f);
}

TEST_F(AudioTest, EffectPlayersLiveForTheClipAndStopTheirSoundWhenRemoved) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->PlaySe("开锁");  // 0.6 s
  ASSERT_EQ(LivePlayers(), 1);
  const EffectHandle handle = audio.Requests().back().handle;
  h.Advance(0.5f);
  EXPECT_EQ(LivePlayers(), 1);
  h.Advance(0.2f);
  EXPECT_EQ(LivePlayers(), 0);

  // A shorter lifetime cuts the sound off when the player goes.
  a->PlaySe("嘘声", 0.3f);  // a 1.9 s clip
  const EffectHandle cut = audio.Requests().back().handle;
  EXPECT_TRUE(audio.IsEffectPlaying(cut));
  h.Advance(0.4f);
  EXPECT_EQ(LivePlayers(), 0);
  EXPECT_FALSE(audio.IsEffectPlaying(cut));
  EXPECT_NE(handle, cut);

  // The volume option is the player's volume.
  a->PlaySe("硬币", std::nullopt, 0.25f);
  EXPECT_NEAR(EffectVolumes("硬币_audio").back(), 0.25f, 1e-5f);
}

TEST_F(AudioTest, MissingClipsAndDisabledEffectsPlayNothing) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  const size_t before = audio.Requests().size();
  a->PlaySe("没有这个声音");
  a->PlayLoopSe("没有这个声音");
  a->PlaySe("../titleBgm");  // not a plain name: refused by the loader
  EXPECT_EQ(audio.Requests().size(), before);
  h.Advance(0.1f);
  EXPECT_EQ(LivePlayers(), 0) << "a player without a clip removes itself at once";

  a->SetAudioOff();
  a->PlaySe("开锁");
  EXPECT_EQ(Plays("开锁_audio"), 0);
  // Music, loop and voice are not sound effects.
  a->PlayMazeBGM();
  a->PlayLoopSe("铃铛");
  a->PlayDubbing(AudioController::FindClip("空灵声_audio"));
  EXPECT_EQ(audio.MusicClip(), "mazeBgm");
  EXPECT_EQ(audio.LoopClip(), "铃铛_audio");
  EXPECT_TRUE(audio.IsVoicePlaying());
  a->ToggleAudio();
  a->PlaySe("开锁");
  EXPECT_EQ(Plays("开锁_audio"), 1);
}

TEST_F(AudioTest, LoopAndVoicePlayers) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->PlayLoopSe("铃铛");
  EXPECT_TRUE(audio.IsLoopPlaying());
  a->PlayLoopSe("雪花屏");
  EXPECT_EQ(audio.LoopClip(), "雪花屏_audio");
  a->StopLoopSe();
  EXPECT_FALSE(audio.IsLoopPlaying());

  a->PlayDubbing(AudioController::FindClip("嘘声_audio"));
  h.Log().Clear();
  a->PlayDubbing(AudioController::FindClip("女孩笑_audio"));
  EXPECT_TRUE(h.Log().Contains("Stop")) << "a voice still playing is stopped first";
  EXPECT_EQ(audio.VoiceClip(), "女孩笑_audio");
  a->StopDubbing();
  EXPECT_FALSE(audio.IsVoicePlaying());
  a->PlayDubbing(nullptr);  // a line without a voice
  EXPECT_FALSE(audio.IsVoicePlaying());
}

TEST_F(AudioTest, MixerVolumesInDecibels) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->SetBGMVolume(-40);
  a->SetSEVolume(-80);
  float db = 0;
  ASSERT_TRUE(audio.GetFloat("BGMVolume", db));
  EXPECT_FLOAT_EQ(db, -40);
  ASSERT_TRUE(audio.GetFloat("SEVolume", db));
  EXPECT_FLOAT_EQ(db, -80);
  a->PlaySe("硬币");
  EXPECT_FLOAT_EQ(audio.EffectiveEffectVolume(audio.Requests().back().handle), 0.f);
}

TEST_F(AudioTest, DestroyingTheControllerMidEffectLeavesNothingBehind) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->lockMode = false;
  a->PlaySe("开锁");
  a->PlaySe("嘘声");
  h.GetEngine().Destroy(a->GetNode());
  h.Advance(2.5f);  // release routines are dropped; the players still go
  EXPECT_EQ(LivePlayers(), 0);
  EXPECT_EQ(audio.PlayingEffectCount(), 0);
}

TEST_F(AudioTest, EachMapHasItsRoomCrossfadedAndTheTitleIsQuiet) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  ASSERT_FALSE(a->ambience.empty()) << "the shipped controller names the rooms";
  auto enter = [](int map) { Bus::Instance().Send(MapShown{map}); };

  enter(1000);
  EXPECT_EQ(audio.AmbienceClip(), "AmbRiver");
  EXPECT_FLOAT_EQ(audio.AmbienceFade(), a->ambienceFade);
  enter(1001);  // the same bed in the next map: it goes on, not from the start
  EXPECT_EQ(Plays("AmbRiver", NullAudio::Player::Ambience), 1);
  enter(1005);
  EXPECT_EQ(audio.AmbienceClip(), "AmbStove");
  enter(99999);  // a map the table does not name fades to silence
  EXPECT_EQ(audio.AmbienceClip(), "");
  enter(1011);
  EXPECT_EQ(audio.AmbienceClip(), "AmbTemple");
  EXPECT_TRUE(h.Log().Contains(LogLevel::Info, "播放环境声 AmbTemple"));

  a->PlayTitleSceneBGM();
  EXPECT_EQ(audio.AmbienceClip(), "") << "the title has its music and no room";
  EXPECT_EQ(audio.MusicClip(), "titleBgm");
  enter(1011);  // back into the game: the room comes back
  EXPECT_EQ(audio.AmbienceClip(), "AmbTemple");

  // The music slider carries the ambience; effects and music are untouched.
  EXPECT_EQ(audio.MusicClip(), "titleBgm");
}

TEST_F(AudioTest, TheAmbienceTableIsReadAndItsFaultsNamed) {
  struct Case {
    const char* table;
    std::vector<std::tuple<int, int, std::string>> ranges;
    size_t errors;
  };
  const Case cases[] = {
      {"", {}, 0},
      {"1000:AmbRiver", {{1000, 1000, "AmbRiver"}}, 0},
      {"1000-1003:AmbRiver|1004:AmbHouse|", {{1000, 1003, "AmbRiver"}, {1004, 1004, "AmbHouse"}}, 0},
      {"1003-1000:AmbRiver", {}, 1},            // backwards range
      {"x:AmbRiver|1001:|:AmbWind|1002", {}, 4},  // not a number, no clip, no map, no colon
      {"1000:AmbRiver|-5:AmbWind", {{1000, 1000, "AmbRiver"}}, 1},
      {"99999999999:AmbRiver", {}, 1},          // too long to be a map number
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    auto got = AudioController::ParseAmbience(c.table, errors);
    SCOPED_TRACE(c.table);
    ASSERT_EQ(got.size(), c.ranges.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, std::get<0>(c.ranges[i]));
      EXPECT_EQ(got[i].last, std::get<1>(c.ranges[i]));
      EXPECT_EQ(got[i].clip, std::get<2>(c.ranges[i]));
    }
    EXPECT_EQ(errors.size(), c.errors);
  }
}

TEST_F(AudioTest, TheLogNamesWhatWasHeard) {
  AudioController* a = Create();
  ASSERT_NE(a, nullptr);
  a->PlaySe("开锁");
  a->PlaySceneBGM();
  a->PlayLoopSe("铃铛");
  a->PlayDubbing(AudioController::FindClip("101202_audio"));
  a->PlaySe("没有这个声音");
  for (const char* line : {"播放音效 开锁", "播放音乐 sceneBgm", "播放循环音效 铃铛", "播放语音 101202_audio"})
    EXPECT_TRUE(h.Log().Contains(LogLevel::Info, line)) << line;
  EXPECT_FALSE(h.Log().Contains(LogLevel::Info, "播放音效 没有这个声音")) << "a missing clip is not heard";
}

}  // namespace
}  // namespace yh
