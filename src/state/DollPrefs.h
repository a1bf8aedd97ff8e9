#pragma once
// What the nesting dolls hold lives in preferences beside the save, not in
// it: "DollItem8" ... "DollItem12", the item inside each doll, -1 for none.
// A chapter's start state must begin with empty dolls, or a new game would
// find (and could take out again) what the last one left inside.
#include <string>

namespace yh {

class Prefs;

inline constexpr const char* kPrefDollItem = "DollItem";
inline constexpr int kFirstDoll = 8;
inline constexpr int kLastDoll = 12;

// "DollItem" followed by the doll's number.
std::string DollItemKey(int doll);
// Forgets every doll's contents (the panel then writes -1 for each).
void ClearDollItems(Prefs& prefs);
// Empties the first doll (8 to 12) that holds `item`; false when none does.
bool TakeItemFromDolls(Prefs& prefs, int item);

}  // namespace yh
