#pragma once
// The save strings a chapter starts from (chapter one's is kNewGameSave).
namespace yh {

extern const char* const kChapter2Start;  // 1,834 characters
extern const char* const kChapter3Start;  // 3,700 characters

}  // namespace yh
