// The save string: writer and reader against hand-written strings, the
// failures that must trigger recovery, and random states round-tripped.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/log/Log.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh {
namespace {

// The state has one entry or more in every section, including a negative variable, so each kind of
// field appears in kExample.
SaveData ExampleState() {
  SaveData s;
  s.switchList.Set(12, true);
  s.variableList.Set(5, 38);
  s.variableList.Set(6, -3);
  s.itemList.push_back({7, 2, false});
  s.mapIndex = 1004;
  s.selfHp = 4;
  s.showMessage = 1002;
  return s;
}

// In order: 1 switch (00012, flag 0 = on); 2 variables (00005 = 38, 00006 = -03); 1 item (007,
// count 02, flag 1 = locked); map 1004, hp 04, phone 1002. Both flags are inverted, with 0 meaning
// on or unlocked.
constexpr const char* kExample = "00001" "000120" "00002" "0000538" "00006-03" "001" "007021" "1004" "04" "1002";

TEST(SaveString, NewGameStringIsTheDefaultStateBothWays) {
  SaveData read;
  std::string error;
  ASSERT_TRUE(ReadSaveString(kNewGameSave, read, error)) << error;
  EXPECT_EQ(read, SaveData{});
  EXPECT_EQ(read.mapIndex, 1000);
  EXPECT_EQ(read.selfHp, 5);
  EXPECT_EQ(read.showMessage, 1001);
  EXPECT_EQ(WriteSaveString(SaveData{}), kNewGameSave);
  // The three counts take 5+5+3 characters, and map, hp and phone take 4+2+4, which makes 23 with
  // no entries.
  EXPECT_EQ(std::string(kNewGameSave).size(), 23u);
}

TEST(SaveString, ExampleStateWritesAndReadsBack) {
  EXPECT_EQ(WriteSaveString(ExampleState()), kExample);
  SaveData read;
  std::string error;
  ASSERT_TRUE(ReadSaveString(kExample, read, error)) << error;
  EXPECT_EQ(read, ExampleState());
}

TEST(SaveString, EntriesKeepInsertionOrderNotNumberOrder) {
  SaveData s;
  s.switchList.Set(30, false);
  s.switchList.Set(4, true);
  s.switchList.Set(30, true);  // an update keeps the original place
  // Switch 30 was first set to off and then on, so its entry reads 00030 with flag 0 and still
  // precedes switch 4. Order is part of the saved text, so sorting the list would change existing
  // strings.
  EXPECT_EQ(WriteSaveString(s), std::string("00002") + "000300" + "000040" + "00000" + "000" + "1000051001");
}

struct ReadCase {
  const char* name;
  std::string text;
  bool ok;
  const char* errorFragment;  // for failures: a piece of the message
};

// Builds a string from the example with one part replaced.
std::string Example(std::string_view from, std::string_view to) {
  std::string s = kExample;
  // Only the first match is replaced, so the piece passed in must not occur earlier in the
  // example. The callers swap in text of equal length, which keeps all later fields at their
  // places and confines the damage to one field.
  auto at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

class SaveStringRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SaveStringRead, AcceptsOrRefuses) {
  const ReadCase& c = GetParam();
  SaveData read;
  std::string error;
  EXPECT_EQ(ReadSaveString(c.text, read, error, SaveLog::Quiet), c.ok) << c.text;
  if (!c.ok) {
    // The fragment names the field or the reason, which shows that the reader stopped where the
    // case intended and not at some other fault.
    EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
  }
}

// The fields have no separators, so a cut is noticed only when a field runs out of characters.
// "00001" "00012" has a whole switch number but no flag; the item cut keeps "007" and loses the
// count; the phone cut leaves three of four digits. Extra text after the phone field is accepted.
// A repeated switch or variable is refused even when its value differs, and a count of 3 with two
// entries fails on the third.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStringRead,
    ::testing::Values(
        ReadCase{"ExtraCharactersIgnored", std::string(kExample) + "99999xyz", true, ""},
        ReadCase{"Empty", "", false, "开关数量"},
        ReadCase{"CutInSwitchCount", "0000", false, "开关数量"},
        ReadCase{"CutInSwitchEntry", "00001" "00012", false, "开关状态"},
        ReadCase{"CutInItemSection", std::string(kExample).substr(0, std::string(kExample).find("007021") + 3), false, "物品数量"},
        ReadCase{"CutBeforePhone", std::string(kExample).substr(0, std::string(kExample).size() - 1), false, "短信进度"},
        ReadCase{"LetterInCount", "0000a000000000001000051001", false, "不是数字"},
        ReadCase{"SpaceInField", Example("1004", " 004"), false, "不是数字"},
        ReadCase{"PlusSign", Example("1004", "+004"), false, "不是数字"},
        ReadCase{"MinusAlone", Example("000120", "00012-"), false, "不是数字"},
        ReadCase{"MinusInsideField", Example("1004", "10-4"), false, "不是数字"},
        ReadCase{"DoubleMinus", Example("-03", "--3"), false, "不是数字"},
        ReadCase{"NonDigitFlag", Example("000120", "00012x"), false, "不是数字"},
        ReadCase{"DuplicateSwitch", "00002" "000120" "000121" "00000" "000" "1000051001", false, "开关12重复"},
        ReadCase{"DuplicateVariable", "00000" "00002" "0000501" "0000502" "000" "1000051001", false, "变量5重复"},
        ReadCase{"CountLargerThanEntries", "00003" "000120" "000130", false, "开关"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every field is a decimal integer with an optional leading minus sign, not
// only the variable values the writer signs: such a save reads instead of
// sending the player to recovery. Outside a variable value the number is
// held at zero, as the writer would write it, so it writes back as read.
TEST(SaveString, MinusSignReadsInEveryField) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const SaveData&)> check;
  };
  // Hp "-4", map "-004" and phone "-002" all read as 0. In "-00120" the switch number is -0012,
  // held at 0, so the check looks for switch 0. In "007-21" the item is 007, its count -2 and its
  // flag 1. A section count below zero skips that section, and the fields after it must still be
  // read correctly.
  const Case cases[] = {
      {"hp", Example("100404", "1004-4"), [](const SaveData& r) { EXPECT_EQ(r.selfHp, 0); }},
      {"map", Example("1004", "-004"), [](const SaveData& r) { EXPECT_EQ(r.mapIndex, 0); }},
      {"phone", Example("041002", "04-002"), [](const SaveData& r) { EXPECT_EQ(r.showMessage, 0); }},
      {"switch number", Example("000120", "-00120"), [](const SaveData& r) { EXPECT_TRUE(r.switchList.Find(0)); }},
      {"item count",  Example("007021", "007-21"), [](const SaveData& r) { EXPECT_EQ(r.itemList.at(0).itemCount, 0); }},
      {"negative entry count reads as none", "-0001" "00000" "000" "1000051001",
       [](const SaveData& r) { EXPECT_EQ(r.switchList.size(), 0u); EXPECT_EQ(r.mapIndex, 1000); }},
      {"negative item count reads as none", "00000" "00000" "-01" "1000051001",
       [](const SaveData& r) { EXPECT_TRUE(r.itemList.empty()); EXPECT_EQ(r.selfHp, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData read;
    std::string error;
    ASSERT_TRUE(ReadSaveString(c.text, read, error, SaveLog::Quiet)) << c.text << ": " << error;
    c.check(read);
    // Written back, it reads as the same state (the save fuzzer's rule).
    const std::string written = WriteSaveString(read, SaveLog::Quiet);
    SaveData again;
    ASSERT_TRUE(ReadSaveString(written, again, error, SaveLog::Quiet)) << written << ": " << error;
    EXPECT_EQ(again, read) << written;
    // The second writing must match the first, though neither need match c.text: hp "-4" is
    // written back as "00".
    EXPECT_EQ(WriteSaveString(again, SaveLog::Quiet), written);
  }
}

TEST(SaveString, ANegativeMapFromTheFuzzerWritesBackAsRead) {
  // Found by the save fuzzer: a map read as -38 was written as 0000.
  SaveData read;
  std::string error;
  // The thirteen zeros are the three empty section counts (5+5+3). The map field is then "-038",
  // hp "90" and phone "0302", and the last five digits are ignored as extra text.
  ASSERT_TRUE(ReadSaveString("0000000000000-03890030274855", read, error, SaveLog::Quiet)) << error;
  EXPECT_EQ(read.mapIndex, 0);
  SaveData again;
  ASSERT_TRUE(ReadSaveString(WriteSaveString(read, SaveLog::Quiet), again, error, SaveLog::Quiet)) << error;
  EXPECT_EQ(again, read);
}

TEST(SaveString, ReadValuesAtTheEdgesOfTheirFields) {
  // Any non-zero flag digit means off / locked; "-00" is zero.
  const std::string text = std::string("00002") + "999990" + "000017" + "00003" + "0000100" + "00002-99" + "00003-00" +
                           "002" + "999990" + "000007" + "9999" + "99" + "0000";
  SaveData read;
  std::string error;
  ASSERT_TRUE(ReadSaveString(text, read, error, SaveLog::Quiet)) << error;
  // The same six characters "999990" are cut differently by section: here switch 99999 with flag
  // 0, so on, and further down item 999, count 99, flag 0, so unlocked.
  EXPECT_EQ(*read.switchList.Find(99999), true);
  EXPECT_EQ(*read.switchList.Find(1), false);
  EXPECT_EQ(*read.variableList.Find(1), 0);
  EXPECT_EQ(*read.variableList.Find(2), -99);
  EXPECT_EQ(*read.variableList.Find(3), 0);
  EXPECT_EQ(read.itemList[0], (ItemState{999, 99, true}));
  EXPECT_EQ(read.itemList[1], (ItemState{0, 0, false}));
  EXPECT_EQ(read.mapIndex, 9999);
  EXPECT_EQ(read.selfHp, 99);
  EXPECT_EQ(read.showMessage, 0);
}

// A value from 0 to 99 takes two characters, a negative one three: the sign and two digits.
// Variable entries are thus 7 or 8 characters long, and the reader has to look for the sign to
// know where the next entry starts.
TEST(SaveString, NegativeAndZeroVariablesUseTheirWidths) {
  SaveData s;
  s.variableList.Set(3, -5);
  s.variableList.Set(4, 0);
  const std::string text = WriteSaveString(s, SaveLog::Quiet);
  EXPECT_NE(text.find("00003-05"), std::string::npos) << text;
  EXPECT_NE(text.find("0000400"), std::string::npos) << text;
  SaveData read;
  std::string error;
  ASSERT_TRUE(ReadSaveString(text, read, error, SaveLog::Quiet)) << error;
  EXPECT_EQ(read, s);
}

TEST(SaveString, ValuesOutsideTheirFieldsAreClampedAndLogged) {
  struct Case {
    const char* name;
    void (*mutate)(SaveData&);
    void (*expect)(const SaveData&);
  };
  // Values go to the nearest end of their field: 150 becomes 99, -1000 becomes -99, hp -1 becomes
  // 0. INT32_MIN has its own case because negating it overflows an int, so the writer must clamp
  // before it drops the sign.
  const Case cases[] = {
      {"variable too big", [](SaveData& s) { s.variableList.Set(5, 150); },
       [](const SaveData& r) { EXPECT_EQ(*r.variableList.Find(5), 99); }},
      {"variable too small", [](SaveData& s) { s.variableList.Set(5, -1000); },
       [](const SaveData& r) { EXPECT_EQ(*r.variableList.Find(5), -99); }},
      {"variable INT_MIN", [](SaveData& s) { s.variableList.Set(5, INT32_MIN); },
       [](const SaveData& r) { EXPECT_EQ(*r.variableList.Find(5), -99); }},
      {"item count", [](SaveData& s) { s.itemList.push_back({3, 250, false}); },
       [](const SaveData& r) { EXPECT_EQ(r.itemList.at(0).itemCount, 99); }},
      {"negative item count", [](SaveData& s) { s.itemList.push_back({3, -2, false}); },
       [](const SaveData& r) { EXPECT_EQ(r.itemList.at(0).itemCount, 0); }},
      {"item number", [](SaveData& s) { s.itemList.push_back({1234, 1, true}); },
       [](const SaveData& r) { EXPECT_EQ(r.itemList.at(0).itemIndex, 999); }},
      {"map", [](SaveData& s) { s.mapIndex = 12345; }, [](const SaveData& r) { EXPECT_EQ(r.mapIndex, 9999); }},
      {"hp", [](SaveData& s) { s.selfHp = -1; }, [](const SaveData& r) { EXPECT_EQ(r.selfHp, 0); }},
      {"phone", [](SaveData& s) { s.showMessage = 10000; }, [](const SaveData& r) { EXPECT_EQ(r.showMessage, 9999); }},
      {"switch number", [](SaveData& s) { s.switchList.Set(123456, true); },
       [](const SaveData& r) { EXPECT_TRUE(*r.switchList.Find(99999)); }},
      // Two numbers clamping onto one would make the string unreadable: the
      // second is dropped.
      {"clamped switch collides", [](SaveData& s) { s.switchList.Set(99999, false); s.switchList.Set(100000, true); },
       [](const SaveData& r) {
         // 100000 clamps to 99999, which is already written as off. The earlier entry wins, so the
         // switch stays off.
         EXPECT_EQ(r.switchList.size(), 1u);
         EXPECT_FALSE(*r.switchList.Find(99999));
       }},
      {"clamped variable collides", [](SaveData& s) { s.variableList.Set(-1, 1); s.variableList.Set(0, 2); },
       [](const SaveData& r) {
         // -1 clamps to 0 and is written first with value 1; the real variable 0, with value 2,
         // comes second and is dropped. Insertion order decides, not which number was in range.
         EXPECT_EQ(r.variableList.size(), 1u);
         EXPECT_EQ(*r.variableList.Find(0), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData s;
    c.mutate(s);
    // The capture starts anew for each case, so one case's error can't hide the lack of one in the
    // next.
    ScopedLogCapture log;
    const std::string text = WriteSaveString(s, SaveLog::Quiet);
    // The write is quiet, yet the error must appear: Quiet silences the progress lines, not the
    // report of a changed value.
    EXPECT_GE(log->Count(LogLevel::Error), 1);
    SaveData read;
    std::string error;
    // This also proves that collisions were resolved, since the reader refuses a string with a
    // repeated switch or variable.
    ASSERT_TRUE(ReadSaveString(text, read, error, SaveLog::Quiet)) << text << ": " << error;
    c.expect(read);
  }
}

TEST(SaveString, WriterLogsEachItemAndReaderLogsTheSections) {
  ScopedLogCapture log;
  SaveData s = ExampleState();
  s.itemList.push_back({123, 99, true});
  const std::string text = WriteSaveString(s);
  // Item numbers and counts are padded to at least two digits, so 7 prints as 07 while 123 stays
  // whole. The last word is the unlocked flag as held in the state, not the inverted digit of the
  // string.
  EXPECT_TRUE(log->Contains("ID+07,Count+02,False"));
  EXPECT_TRUE(log->Contains("ID+123,Count+99,True"));
  log->Clear();
  SaveData read;
  std::string error;
  ASSERT_TRUE(ReadSaveString(text, read, error));
  for (const char* line : {"玩家当前使用了1个开关", "玩家当前使用了2个变量", "玩家共有2个物品，其中",
                           "玩家当前所在的地图是1004", "玩家当前的hp是4点", "玩家当前的短信进度是1002"})
    EXPECT_TRUE(log->Contains(line)) << line;
  log->Clear();
  WriteSaveString(s, SaveLog::Quiet);
  ReadSaveString(text, read, error, SaveLog::Quiet);
  // Every value here fits its field, so with Quiet there is no clamping error either and the log
  // stays empty.
  EXPECT_TRUE(log->Lines().empty());
}

TEST(SaveString, RandomStatesRoundTrip) {
  // A fixed seed makes a failing round repeat on the same build.
  std::mt19937 rng(20240611);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 300; ++round) {
    SaveData s;
    // The ranges are exactly what each field can hold, so nothing is clamped and the state must
    // come back equal. Set updates a number drawn twice, which keeps switches and variables
    // unique; items are pushed without such a check, so a repeated item number must survive the
    // round trip too.
    for (int i = pick(0, 40); i > 0; --i) s.switchList.Set(pick(0, 99999), pick(0, 1) == 1);
    for (int i = pick(0, 20); i > 0; --i) s.variableList.Set(pick(0, 99999), pick(-99, 99));
    for (int i = pick(0, 12); i > 0; --i) s.itemList.push_back({pick(0, 999), pick(0, 99), pick(0, 1) == 1});
    s.mapIndex = pick(0, 9999);
    s.selfHp = pick(0, 99);
    s.showMessage = pick(0, 9999);
    const std::string text = WriteSaveString(s, SaveLog::Quiet);
    SaveData read;
    std::string error;
    ASSERT_TRUE(ReadSaveString(text, read, error, SaveLog::Quiet)) << text << ": " << error;
    ASSERT_EQ(read, s) << text;
    ASSERT_EQ(WriteSaveString(read, SaveLog::Quiet), text);
  }
}

}  // namespace
}  // namespace yh
