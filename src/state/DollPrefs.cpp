/*
 * Keeps each doll's contents as one integer preference, outside the save string.
 */
#include "state/DollPrefs.h"

#include "engine/prefs/Prefs.h"

namespace yh {

std::string DollItemKey(int doll) { return kPrefDollItem + std::to_string(doll); }

void ClearDollItems(Prefs& prefs) {
  for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) prefs.DeleteKey(DollItemKey(doll));
}

bool TakeItemFromDolls(Prefs& prefs, int item) {
  // An empty doll is stored as -1, so without this a search for -1 would match one.
  if (item < 0) return false;
  for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) {
    const std::string key = DollItemKey(doll);
    if (prefs.HasKey(key) && prefs.GetInt(key, -1) == item) {
      // Stops at the first match; a later doll holding the same item keeps it.
      prefs.SetInt(key, -1);
      return true;
    }
  }
  return false;
}

}  // namespace yh
