// The chapter start strings against the lists they were made from. The lists
// are written here as ranges, independently of the stored strings.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "state/ChapterStarts.h"
#include "state/DataLoader.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh {
namespace {

// "0-22, 95, 100-102" -> {0..22, 95, 100, 101, 102}
std::set<int> Ranges(const std::string& text) {
  // Numbers must be non-negative: a leading minus would be taken for the range dash and leave
  // std::stoi nothing to parse. Blanks after commas are harmless, since std::stoi skips them, and
  // empty text gives an empty set.
  std::set<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    // For "95" no dash is found, so substr(0, npos) is the whole piece and b equals a; for "
    // 100-102" a is 100 and b is 102.
    auto dash = part.find('-');
    int a = std::stoi(part.substr(0, dash));
    int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
    for (int i = a; i <= b; ++i) out.insert(i);
  }
  return out;
}

// Adjacent literals are joined as they stand, so the comma closing a row matters: without it 165
// and 167 would become 165167.
const char* kC2On =
    "0-22, 95-98, 100, 103, 106, 109-112, 115-116, 123-131, 133, 135, 137, 140-146, 148, 154, 159, 161, 163, 165, "
    "167, 169, 171, 174-177, 179, 181, 183-185, 187-190, 192, 194, 196, 198, 200, 202, 204-212, 219-227, 229, "
    "231-232, 234-240, 243-244, 246, 250-252, 254, 256, 258, 260, 268-269, 271, 273-279, 281, 284-286, 289, "
    "291-292, 294, 297-299, 301-303, 306, 308-309, 311-315, 320-323, 325-327, 341, 344-345, 351-353, 355-361, "
    "365-373, 375-384, 402-403, 405-409, 413, 450, 701";
// Switches stored with the value false, which differs from absent: a number in neither list must
// not appear in the parsed state.
const char* kC2Off =
    "99, 101-102, 104-105, 108, 113-114, 117-121, 132, 134, 136, 138, 149-153, 155-158, 160, 162, 164, 166, 168, "
    "170, 172-173, 178, 180, 182, 191, 193, 195, 197, 199, 201, 203, 214-215, 218, 233, 241-242, 245, 247, 253, "
    "255, 257, 259, 261-263, 265-267, 270, 272, 280, 282, 287-288, 290, 296, 300, 318-319, 324, 334-335, 338, 346, "
    "350, 362-364, 374, 385, 400-401, 404, 410-412, 530-531, 594-595";
// Added on top of the chapter-two lists. It overlaps kC2Off at 411, 530, 531, 594 and 595, which
// Chapter3 moves across.
const char* kC3OnExtra =
    "411, 451-452, 455-457, 459, 461, 463-464, 466-467, 470-471, 473, 475, 477-481, 483-484, 486-492, 494-498, 503, "
    "505, 509-517, 522-526, 528-542, 547, 552-553, 555-556, 560-564, 566-570, 573, 575-576, 578-580, 584-588, "
    "590-600, 603-604, 606, 608-614, 616-623, 627-631, 633-634, 637-642, 644, 648-650, 652-660, 662, 664, 666-669, "
    "671-673, 681-682, 684, 686-689, 692-694, 696-699, 702-734, 736, 1000-1006, 1008, 1010-1017, 1020-1029, "
    "1032-1033, 1036-1037, 1042-1045, 1048-1049, 2034, 2059";
const char* kC3OffExtra =
    "413, 453-454, 458, 460, 462, 465, 468-469, 472, 474, 476, 482, 485, 493, 499-502, 504, 506-508, 518-521, 527, "
    "543-546, 548-551, 554, 557-559, 565, 577, 589, 601-602, 605, 607, 615, 625-626, 632, 635-636, 643, 645-647, "
    "663, 665, 670, 680, 683, 685, 690-691, 695, 700, 735, 737, 1092-1093, 1096-1097, 2006-2007";

// Chapter2 and Chapter3 fill this by position, so the three ints must keep the order map, hp,
// phone: a swap would still compile.
struct Expected {
  std::set<int> on, off;
  std::map<int, int> variables;
  int map, hp, phone;
  size_t length;
};

Expected Chapter2() {
  return {Ranges(kC2On), Ranges(kC2Off), {{5, 38}, {7, 10}, {1, 5}, {13, 1}, {6, 4}}, 2020, 5, 1004, 1834};
}

Expected Chapter3() {
  Expected e{Ranges(kC2On), Ranges(kC2Off), {{5, 48}, {1, 5}, {13, 1}, {6, 4}, {7, 10}}, 3000, 3, 1007, 3700};
  // merge adds to one set without touching the other, so switches that change sides must leave
  // their old set first or they would sit in both. The off count works out as 94 - 5 + 75 = 164.
  e.on.erase(413);
  for (int n : {411, 530, 531, 594, 595}) e.off.erase(n);
  e.on.merge(Ranges(kC3OnExtra));
  e.off.merge(Ranges(kC3OffExtra));
  return e;
}

void ExpectChapter(const std::string& text, const Expected& e, size_t onCount, size_t offCount) {
  // A mistyped list stops the helper here, before it can be mistaken for a wrong string. ASSERT
  // returns from this function alone; the calling test carries on.
  ASSERT_EQ(e.on.size(), onCount);  // the lists themselves, as published
  ASSERT_EQ(e.off.size(), offCount);
  EXPECT_EQ(text.size(), e.length);

  SaveData s;
  std::string error;
  ASSERT_TRUE(ReadSaveString(text, s, error, SaveLog::Quiet)) << error;
  std::set<int> on, off;
  // Splitting by value compares membership whatever the stored order; the round trip at the end is
  // what pins the order.
  for (const auto& [n, v] : s.switchList) (v ? on : off).insert(n);
  EXPECT_EQ(on, e.on);
  EXPECT_EQ(off, e.off);
  std::map<int, int> vars(s.variableList.begin(), s.variableList.end());
  EXPECT_EQ(vars, e.variables);
  EXPECT_TRUE(s.itemList.empty());
  EXPECT_EQ(s.mapIndex, e.map);
  EXPECT_EQ(s.selfHp, e.hp);
  EXPECT_EQ(s.showMessage, e.phone);
  // Saving the state again reproduces the string exactly.
  EXPECT_EQ(WriteSaveString(s, SaveLog::Quiet), text);
}

TEST(ChapterStarts, ChapterTwoMatchesItsLists) { ExpectChapter(kChapter2Start, Chapter2(), 202, 94); }

TEST(ChapterStarts, ChapterThreeMatchesItsLists) {
  ExpectChapter(kChapter3Start, Chapter3(), 443, 164);
  SaveData s;
  std::string error;
  ASSERT_TRUE(ReadSaveString(kChapter3Start, s, error, SaveLog::Quiet));
  EXPECT_TRUE(*s.switchList.Find(2059));  // the chapter-three music
}

TEST(ChapterStarts, ChapterNumberSelectsTheString) {
  EXPECT_EQ(DataLoader::ChapterStartString(1), kNewGameSave);
  EXPECT_EQ(DataLoader::ChapterStartString(2), kChapter2Start);
  EXPECT_EQ(DataLoader::ChapterStartString(3), kChapter3Start);
  for (int other : {0, 4, -1}) EXPECT_EQ(DataLoader::ChapterStartString(other), kNewGameSave);
}

}  // namespace
}  // namespace yh
