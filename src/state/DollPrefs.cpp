#include "state/DollPrefs.h"

#include "engine/prefs/Prefs.h"

namespace yh {

std::string DollItemKey(int doll) { return kPrefDollItem + std::to_string(doll); }

void ClearDollItems(Prefs& prefs) {
  for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) prefs.DeleteKey(DollItemKey(doll));
}

}  // namespace yh
