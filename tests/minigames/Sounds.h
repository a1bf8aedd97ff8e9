#pragma once
// Whether a sound effect was asked of the headless audio device.
#include <string>

#include "engine/null/NullAudio.h"

namespace yh::test {

inline bool EffectPlayed(const NullAudio& audio, const std::string& name) {
  for (const auto& r : audio.Requests())
    if (r.clip == name || r.clip == name + "_audio") return true;
  return false;
}

}  // namespace yh::test
