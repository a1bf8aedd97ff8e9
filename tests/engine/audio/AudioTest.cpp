/*
 * Checks the audio layer at three levels: the decibel conversion and the named mixer levels,
 * NullAudio with its simulated clock, and SdlAudio opened on SDL's dummy driver or on none.
 * NullAudio moves only when Update is called, so its tests can state exactly when a clip ends. The
 * SdlAudio tests play short WAV files that WriteWav generates, and look at state right after each
 * call. The process-wide device behind Audio() is covered too, including its silent fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/null/NullAudio.h"
#include "engine/sdl/SdlAudio.h"

namespace yh {
namespace {

// The gain is 10^(dB/20), so -20 gives 0.1 and +6.0206 gives 2; positive levels are not clamped.
// At -80 the curve would still give 0.0001, but the result must drop to 0, as it must for NaN. For
// those cases the tolerance shrinks to 1e-7, so a leftover 0.0001 would fail.
TEST(DecibelToGain, FollowsTheTwentyLogRuleAndSilencesAtMinusEighty) {
  struct Case { float db, gain; };
  const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-79.9f, 1.0116e-4f},
                        {-80, 0}, {-120, 0}, {6.0206f, 2}, {NAN, 0}};
  for (auto c : cases) EXPECT_NEAR(DecibelToGain(c.db), c.gain, c.gain * 1e-3f + 1e-7f) << c.db;
}

TEST(AudioMixer, ExposesTheTwoGroupLevelsByName) {
  NullAudio audio;
  ScopedLogCapture log;
  // Starts at a value other than the expected 0, so the first read proves that GetFloat wrote to
  // it.
  float db = 1;
  EXPECT_TRUE(audio.GetFloat("BGMVolume", db));
  EXPECT_EQ(db, 0);  // full volume until set
  EXPECT_TRUE(audio.SetFloat("BGMVolume", -40));
  EXPECT_TRUE(audio.SetFloat("SEVolume", -80));
  EXPECT_TRUE(audio.GetFloat("BGMVolume", db));
  EXPECT_EQ(db, -40);
  EXPECT_TRUE(audio.GetFloat("SEVolume", db));
  EXPECT_EQ(db, -80);  // read back exactly: the settings panel compares with -80
  EXPECT_EQ(audio.GroupGain(MixerGroup::Effects), 0);

  // Three refusals, each with its own warning: an unknown name, a name in the wrong case, and a
  // level that is not a number. The last must leave the stored -80 untouched.
  EXPECT_FALSE(audio.SetFloat("MasterVolume", -10));
  EXPECT_FALSE(audio.GetFloat("bgmvolume", db));
  EXPECT_FALSE(audio.SetFloat("SEVolume", NAN));
  EXPECT_EQ(log->Count(LogLevel::Warning), 3);
  EXPECT_TRUE(audio.GetFloat("SEVolume", db));
  EXPECT_EQ(db, -80);
}

// Clips are given as name, path and length in seconds; the lengths are what Update counts against.
// The files are not needed, since nothing is decoded here.
TEST(NullAudio, RecordsPlaysAndEndsThemOnTheSimulatedClock) {
  NullAudio audio;
  AudioClip door{"开门音效_audio", "door.ogg", 0.5f};
  AudioClip bell{"铃铛_audio", "bell.ogg", 0.2f};
  AudioClip voice1{"v1", "v1.ogg", 1.0f}, voice2{"v2", "v2.ogg", 1.0f};
  AudioClip bgm{"BGM01", "bgm01.ogg", 3.0f};

  EffectHandle a = audio.PlayEffect(door, 0.5f);
  EffectHandle b = audio.PlayEffect(door);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // Set after the effect has started, yet it applies: the effect's own 0.5 times the group's 0.5
  // gives 0.25.
  audio.SetFloat("SEVolume", -6.0206f);
  EXPECT_NEAR(audio.EffectiveEffectVolume(a), 0.25f, 1e-4);
  audio.StopEffect(b);
  EXPECT_FALSE(audio.IsEffectPlaying(b));
  EXPECT_TRUE(audio.IsEffectPlaying(a));

  audio.PlayLoop(bell);
  audio.PlayVoice(voice1);
  audio.PlayVoice(voice2);  // replaces the first line
  EXPECT_EQ(audio.VoiceClip(), "v2");
  audio.PlayMusic(bgm, true);
  audio.PauseMusic();
  EXPECT_TRUE(audio.IsMusicPaused());
  // A paused track counts as not playing, so the two states exclude each other.
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.ResumeMusic();

  // At 0.6 s the 0.5 s door clip is over while the 1 s voice still runs; the next step brings the
  // voice to 1.2 s and ends it.
  audio.Update(0.6f);
  EXPECT_FALSE(audio.IsEffectPlaying(a));  // its clip is over
  EXPECT_TRUE(audio.IsLoopPlaying());      // loops never end by themselves
  EXPECT_TRUE(audio.IsVoicePlaying());
  audio.Update(0.6f);
  EXPECT_FALSE(audio.IsVoicePlaying());
  audio.Update(10);
  EXPECT_TRUE(audio.IsMusicPlaying());  // looping track

  // The same track without looping, so 3.1 s is enough to end its 3 s.
  audio.PlayMusic(bgm, false);
  audio.Update(3.1f);
  EXPECT_FALSE(audio.IsMusicPlaying());

  // Door twice, bell, two voices and the music twice make seven. Stopping, pausing and resuming
  // add no entry, and the replaced voice keeps its own.
  ASSERT_EQ(audio.Requests().size(), 7u);
  EXPECT_EQ(audio.Requests()[0].player, NullAudio::Player::Effect);
  EXPECT_EQ(audio.Requests()[0].clip, "开门音效_audio");
  // The volume as requested, without the group level that was lowered later.
  EXPECT_EQ(audio.Requests()[0].volume, 0.5f);
  EXPECT_EQ(audio.Requests()[2].player, NullAudio::Player::Loop);
}

TEST(AudioInstance, FallsBackToASilentDevice) {
  SetAudio(nullptr);
  AudioClip clip{"x", "x.ogg", 1};
  Audio().PlayEffect(clip);  // must not crash
  NullAudio mine;
  SetAudio(&mine);
  Audio().PlayEffect(clip);
  // One and not two: the first effect went to the fallback device.
  EXPECT_EQ(mine.PlayingEffectCount(), 1);
  // mine is a local object, so it must be uninstalled before it goes out of scope.
  SetAudio(nullptr);
  EXPECT_NE(&Audio(), &mine);
}

// A mono 16-bit WAV of `seconds` of a quiet tone.
std::string WriteWav(const std::string& name, float seconds) {
  auto path = (std::filesystem::temp_directory_path() / ("youhe_audio_" + name + ".wav")).string();
  const int rate = 22050;
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::ofstream f(path, std::ios::binary);
  // Copies the integer as it lies in memory, which matches the little-endian fields of a WAV on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so it is 36 header bytes plus 2 bytes per
  // frame. Half a second is 11025 frames, giving 22086.
  u32(36 + frames * 2);
  f.write("WAVEfmt ", 8);
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  f.write("data", 4);
  u32(frames * 2);
  // The sample goes through int16_t first, because converting a negative floating-point value
  // straight to an unsigned type is undefined.
  for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(800 * std::sin(i * 0.06))));
  return path;
}

TEST(SdlAudio, PlaysThroughTheDummyDriver) {
  // The driver has to be chosen by whoever starts the test program; otherwise the test stops here
  // instead of opening real hardware.
  ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
  ScopedLogCapture log;
  SdlAudio audio;
  ASSERT_TRUE(audio.IsOpen());
  AudioClip tick{"tick_audio", WriteWav("tick", 0.5f), 0};
  AudioClip missing{"gone_audio", "/nonexistent/gone.wav", 0};

  EXPECT_NEAR(audio.ClipLength(tick), 0.5f, 0.02f);  // measured when the clip does not know
  // A length stored in the clip wins over the file, which really lasts 0.5 s.
  EXPECT_EQ(audio.ClipLength(AudioClip{"k", tick.path, 2.5f}), 2.5f);

  EffectHandle a = audio.PlayEffect(tick, 0.5f);
  EffectHandle b = audio.PlayEffect(tick);
  ASSERT_NE(a, 0u);
  EXPECT_TRUE(audio.IsEffectPlaying(a));
  EXPECT_TRUE(audio.IsEffectPlaying(b));
  // Both handles play the same clip, so stopping one must not touch the other.
  audio.StopEffect(a);
  EXPECT_FALSE(audio.IsEffectPlaying(a));
  EXPECT_TRUE(audio.IsEffectPlaying(b));
  // More effects than the initial channel pool: the pool grows.
  for (int i = 0; i < 40; ++i) EXPECT_NE(audio.PlayEffect(tick), 0u);
  audio.StopAllEffects();
  EXPECT_FALSE(audio.IsEffectPlaying(b));

  audio.PlayLoop(tick);
  audio.PlayVoice(tick);
  EXPECT_TRUE(audio.IsLoopPlaying());
  EXPECT_TRUE(audio.IsVoicePlaying());
  audio.StopLoop();
  audio.StopVoice();
  EXPECT_FALSE(audio.IsLoopPlaying());
  EXPECT_FALSE(audio.IsVoicePlaying());

  audio.PlayMusic(tick, true);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.PauseMusic();
  EXPECT_TRUE(audio.IsMusicPaused());
  audio.ResumeMusic();
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_TRUE(audio.SetFloat("BGMVolume", -80));
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());

  EXPECT_EQ(audio.PlayEffect(missing), 0u);
  EXPECT_EQ(audio.PlayEffect(missing), 0u);
  EXPECT_EQ(log->Count(LogLevel::Warning), 1);  // a missing file is reported once
  EXPECT_TRUE(log->Contains("gone_audio"));
}

// The ambience needs channels of its own, two of them during a crossfade. The loop and the voice
// are started first, and 40 effects follow, to show that neither side takes the other's channel.
TEST(SdlAudio, AmbienceCrossfadesOnItsOwnChannelsAndLeavesTheOthersAlone) {
  ScopedLogCapture log;
  SdlAudio audio;
  ASSERT_TRUE(audio.IsOpen());
  AudioClip river{"AmbRiver", WriteWav("river", 2.0f), 0};
  AudioClip wind{"AmbWind", WriteWav("wind", 2.0f), 0};
  AudioClip tick{"tick_audio", WriteWav("tick", 0.5f), 0};

  audio.PlayLoop(tick);
  audio.PlayVoice(tick);
  audio.PlayAmbience(river, 0.5f);
  EXPECT_TRUE(audio.IsAmbiencePlaying());
  audio.PlayAmbience(river, 0.5f);  // the same room: nothing restarts
  audio.PlayAmbience(wind, 0.5f);   // the next room fades in while the first fades out
  audio.PlayAmbience(river, 0.f);   // and a third change before the fades end
  EXPECT_TRUE(audio.IsAmbiencePlaying());
  EXPECT_TRUE(audio.IsLoopPlaying()) << "the ambience does not take the loop's channel";
  EXPECT_TRUE(audio.IsVoicePlaying()) << "nor the voice's";
  for (int i = 0; i < 40; ++i) EXPECT_NE(audio.PlayEffect(tick), 0u);
  audio.StopAllEffects();
  EXPECT_TRUE(audio.IsAmbiencePlaying()) << "stopping every effect leaves the room";
  // A fade of zero stops at once, so the next line can check without waiting.
  audio.StopAmbience(0.f);
  EXPECT_FALSE(audio.IsAmbiencePlaying());

  AudioClip missing{"AmbGone", "/nonexistent/gone.ogg", 0};
  audio.PlayAmbience(missing, 0.5f);
  EXPECT_FALSE(audio.IsAmbiencePlaying());
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "AmbGone"));
}

TEST(SdlAudio, GoesOnSilentlyWithoutAnyDevice) {
  // Copied into a string before setenv, which may invalidate the pointer getenv returned. The test
  // for null is needed because a std::string cannot be built from a null pointer.
  std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    // The inner block destroys the device before the driver setting is put back.
    ScopedLogCapture log;
    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "silently"));
    AudioClip tick{"tick_audio", WriteWav("tick2", 0.1f), 0.1f};
    EXPECT_EQ(audio.PlayEffect(tick), 0u);
    // These calls have no result to check; they only have to return without a device.
    audio.PlayMusic(tick);
    audio.PlayLoop(tick);
    audio.PlayVoice(tick);
    audio.PauseMusic();
    audio.ResumeMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.SetFloat("SEVolume", -20));  // the mixer levels still work
    EXPECT_EQ(audio.ClipLength(tick), 0.1f);
  }
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace yh
