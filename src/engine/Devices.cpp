// The devices the game reaches by free functions, chosen where the engine is
// put together: the folders that declare them (engine/audio) know no backend.
#include "engine/audio/Audio.h"
#include "engine/null/NullAudio.h"

namespace yh {

namespace {
AudioDevice* gInstalled = nullptr;
}

AudioDevice& Audio() {
  if (gInstalled) return *gInstalled;
  static NullAudio silent;
  return silent;
}

void SetAudio(AudioDevice* device) { gInstalled = device; }

}  // namespace yh
