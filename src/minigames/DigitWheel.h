#pragma once
// The digit dials of the combination locks: an endless WheelList whose item
// at list position p shows the digit p mod `count` (0..count-1, negative
// positions wrapping: -1 shows count-1). Items are made from the template
// "ItemPrefab1" and carry their digit as their text. Every lock panel sets
// its dials up through here so the wheels behave the same everywhere.
#include <functional>

namespace yh {

class WheelList;

// The digit an item at list position `position` shows on a dial of `count`
// digits; 0 for a count below 1.
int DialDigit(int position, int count);

// Fills `wheel` with digit items and calls `onDigit` with the digit of the
// item it snaps to after a drag, only when that item is in view. False (and
// an error naming `what`) when the wheel is missing.
bool SetUpDigitWheel(WheelList* wheel, int count, std::function<void(int digit)> onDigit, const char* what);

}  // namespace yh
