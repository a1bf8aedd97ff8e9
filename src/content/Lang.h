#pragma once
// What the player reads of a content record, in the player's language: the
// translation by the record's number where there is one, else the record's
// own Chinese. Records stay as the data files give them (the portrait of a
// speaker is still found by the Chinese name).
#include <string>

#include "content/Records.h"
#include "engine/lang/Strings.h"

namespace yh {

inline std::string ShownLine(const SingleDialogData& line) {
  return Strings::Instance().Content("DialogData", line.index, 0, line.dialogTxt);
}
inline std::string ShownSpeaker(const SingleDialogData& line) {
  return Strings::Instance().Content("speakers", line.talkName, 0, line.talkName);
}
inline std::string ShownItemName(const ItemData& item) {
  return Strings::Instance().Content("Item", item.index, 0, item.itemName);
}
inline std::string ShownItemDesc(const ItemData& item) {
  return Strings::Instance().Content("Item", item.index, 1, item.itemDesc);
}
inline std::string ShownItemTips(const ItemData& item) {
  return Strings::Instance().Content("Item", item.index, 2, item.itemTips);
}
// A hint page's caption; "" past the record's pages.
inline std::string ShownTipsTitle(const TipsData& tips, int page) {
  if (page < 0 || page >= static_cast<int>(tips.tipsTitle.size())) return "";
  return Strings::Instance().Content("Tips", tips.index, static_cast<std::size_t>(page), tips.tipsTitle[page]);
}

}  // namespace yh
