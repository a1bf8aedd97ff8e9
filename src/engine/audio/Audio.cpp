/*
 * Holds the mixer part shared by the audio backends: it maps parameter names to groups, keeps each
 * group's level in decibels and converts levels to linear gain.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/log/Log.h"

namespace yh {

float DecibelToGain(float db) {
  if (std::isnan(db) || db <= AudioDevice::kSilentDb) return 0.f;
  // -20 dB gives 10^-1 = 0.1. Levels above 0 give a gain over 1.
  return std::pow(10.f, db / 20.f);
}

namespace {
bool GroupOf(std::string_view name, MixerGroup& group) {
  if (name == "BGMVolume") {
    group = MixerGroup::Music;
    return true;
  }
  if (name == "SEVolume") {
    group = MixerGroup::Effects;
    return true;
  }
  return false;
}
}  // namespace

bool AudioDevice::SetFloat(std::string_view name, float db) {
  MixerGroup g;
  if (!GroupOf(name, g)) {
    Log::Warning("audio mixer: no parameter named \"" + std::string(name) + "\"");
    return false;
  }
  if (std::isnan(db)) {
    Log::Warning("audio mixer: refused a NaN level for \"" + std::string(name) + "\"");
    return false;
  }
  // Stored before the call, so a backend that asks for GroupGain there gets the new level.
  db_[Index(g)] = db;
  OnGroupGainChanged(g);
  return true;
}

bool AudioDevice::GetFloat(std::string_view name, float& db) const {
  MixerGroup g;
  // On an unknown name db is left as the caller set it.
  if (!GroupOf(name, g)) {
    Log::Warning("audio mixer: no parameter named \"" + std::string(name) + "\"");
    return false;
  }
  db = db_[Index(g)];
  return true;
}

float AudioDevice::ClipLength(const AudioClip& clip) const { return clip.length; }

}  // namespace yh
