/*
 * Keeps constant tables of the numbers and names that code refers to: dialogue groups, items,
 * switches, variables, hint records, sounds, templates and scenes. Each row of these lists carries
 * a scope as its owner: every chapter, one chapter or one panel. The panel row list is expanded
 * twice, first into named numbers for the owner columns and then into the panel records, and
 * compile-time checks hold those records in number order so that a lookup is a plain index. The
 * functions at the end hand out read-only views of the tables, which are constants with static
 * storage, so a view stays valid for the whole run.
 */
#include "content/CodeConstants.h"

#include <iterator>

namespace yh::code {

namespace {

// Panel numbers by name, for the owner column of the lists below.
enum : int {
// Uses the first two columns of a row and lets the variadic part swallow the rest, so the same
// rows can feed the fuller macro further down. A row named WaterPipe becomes kWaterPipe. The
// enumerators share this namespace with the tables, so a panel named Items would clash with kItems
// and stop the build.
#define YH_PANEL_NUMBER(value, name, ...) k##name = value,
  // The enum is unscoped with int beneath it, which lets an enumerator go straight into P()
  // without a cast.
  YH_PANEL_ROWS(YH_PANEL_NUMBER)
#undef YH_PANEL_NUMBER
};

// Short names for the scopes keep the owner columns narrow enough to read as a table; they add no
// meaning of their own.
constexpr Scope kEvery = kEveryChapter;
constexpr Scope C1 = InChapter(1), C2 = InChapter(2), C3 = InChapter(3);
// Must stay constexpr, as the tables that call it in their initialisers are constexpr themselves.
// It takes any int and checks nothing, so pass the enumerators above rather than bare numbers: a
// misspelt name then fails to compile.
constexpr Scope P(int panel) { return OfPanel(panel); }

// Second expansion of the same rows, so a panel's number, name and details can't drift apart. The
// name is stored as text without the k prefix. The last field is derived from the opens column,
// true for Runner and false for any other value, and the setter and unit columns are dropped here.
// The array takes its length from the rows, which is why the count is checked separately below.
constexpr PanelInfo kPanels[] = {
#define YH_PANEL_INFO(value, name, templateName, hint, chapter, opens, setter, unit) \
  {value, #name, templateName, hint, chapter, PanelOpens::opens, PanelOpens::opens == PanelOpens::Runner},
    YH_PANEL_ROWS(YH_PANEL_INFO)
#undef YH_PANEL_INFO
};
// Runs at compile time only for the assertion below. It walks kPanelCount entries rather than the
// array's own length: with too few rows the read past the end is not a constant expression and the
// build stops, while surplus rows go unseen here and are left to the size check.
constexpr bool InValueOrder() {
  // Position i must hold number i + 1. For example, if the fourth row (i = 3) carried 5, the test
  // would compare 5 with 4 and the result would be false.
  for (int i = 0; i < kPanelCount; ++i)
    if (kPanels[i].value != i + 1) return false;
  return true;
}
// FindPanel turns a number into an index by subtracting one, so a gap, a duplicate or two swapped
// rows would make it return the wrong panel. Removing a row from the middle therefore means
// renumbering those after it.
static_assert(InValueOrder(), "the panel rows must hold the numbers 1, 2, ... in order");
// Catches rows added without raising kPanelCount, which the order check would pass over because it
// stops at that count.
static_assert(std::size(kPanels) == kPanelCount);

// clang-format off
// Dialogue groups by owner: a group several panels show is listed under each.
constexpr NumberNeed kDialogGroups[] = {
    {-1, kEvery},
    {1077, C1},
    {13, P(kProloguePanel)}, {14, P(kProloguePanel)}, {15, P(kProloguePanel)}, {16, P(kProloguePanel)},
    {17, P(kProloguePanel)},
    {1010, P(kWaterPipe)},
    {27, P(kDiary)}, {28, P(kDiary)}, {29, P(kDiary)}, {1024, P(kDiary)}, {1025, P(kDiary)},
    {1026, P(kDiary)}, {1027, P(kDiary)}, {1028, P(kDiary)}, {1029, P(kDiary)}, {1137, P(kDiary)},
    {1004, P(kRatHole)}, {1043, P(kRatHole)},
    {1045, P(kDesk)}, {1047, P(kDesk)}, {1064, P(kDesk)},
    {1024, P(kPasswordBox)}, {1208, P(kPasswordBox)},
    {1059, P(kWindowGame)}, {1060, P(kWindowGame)},
    {1065, P(kStrongBox)},
    {1068, P(kTemple)}, {1069, P(kTemple)},
    {1070, P(kScreeningRoom)},
    {1072, P(kEnding)}, {1073, P(kEnding)}, {1074, P(kEnding)},
    {1078, P(kCameraDiary)}, {1079, P(kCameraDiary)}, {1080, P(kCameraDiary)}, {1137, P(kCameraDiary)},
    {1107, P(kMaze)},
    {1087, P(kDistributionBox)}, {1088, P(kDistributionBox)}, {1089, P(kDistributionBox)},
    {1091, P(kChangingFace)}, {1092, P(kChangingFace)}, {1093, P(kChangingFace)}, {1094, P(kChangingFace)},
    {1095, P(kChangingFace)},
    {1101, P(kVasePicturePuzzle)}, {1104, P(kVasePicturePuzzle)},
    {1101, P(kChessGame)}, {1110, P(kChessGame)}, {1111, P(kChessGame)}, {1207, P(kChessGame)},
    {1109, P(kObjectSearch)},
    {1130, P(kVasesGame)}, {1162, P(kVasesGame)}, {1179, P(kVasesGame)}, {1180, P(kVasesGame)},
    {1185, P(kVasesGame)}, {1205, P(kVasesGame)},
    {1115, P(kBlessingGame)}, {1116, P(kBlessingGame)}, {1117, P(kBlessingGame)}, {1118, P(kBlessingGame)},
    {1119, P(kBlessingGame)}, {1120, P(kBlessingGame)}, {1121, P(kBlessingGame)}, {1122, P(kBlessingGame)},
    {1123, P(kBlessingGame)}, {1124, P(kBlessingGame)}, {1125, P(kBlessingGame)}, {1126, P(kBlessingGame)},
    {1133, P(kCatEyeGame)}, {1135, P(kCatEyeGame)}, {1136, P(kCatEyeGame)}, {1206, P(kCatEyeGame)},
    {1170, P(kChickenHeadGame)},
    {1144, P(kTelevision)}, {1145, P(kTelevision)}, {1146, P(kTelevision)}, {1147, P(kTelevision)},
    {1148, P(kTelevision)}, {1149, P(kTelevision)}, {1150, P(kTelevision)}, {1151, P(kTelevision)},
    {1184, P(kTelevision)},
    {1152, P(kLanternGame)}, {1154, P(kLanternGame)},
    {1155, P(kExhaustionGame)},
    {1156, P(kTheEightTrigrams)}, {1204, P(kTheEightTrigrams)},
    {1178, P(kMapGame)}, {1181, P(kMapGame)}, {1182, P(kMapGame)}, {1183, P(kMapGame)}, {1186, P(kMapGame)},
    {1157, P(kHangingPictures)}, {1158, P(kHangingPictures)}, {1159, P(kHangingPictures)},
    {1160, P(kHangingPictures)}, {1161, P(kHangingPictures)}, {1163, P(kHangingPictures)},
    {1164, P(kHangingPictures)}, {1165, P(kHangingPictures)}, {1166, P(kHangingPictures)},
    {1024, P(kCalculatorGame)}, {1029, P(kCalculatorGame)},
    {1137, P(kMagazineGame)},
    {1187, P(kEnding2)},
    {1188, P(kDaughterDiary)}, {1189, P(kDaughterDiary)}, {1190, P(kDaughterDiary)},
    {1191, P(kDaughterDiary)}, {1192, P(kDaughterDiary)}, {1193, P(kDaughterDiary)},
    {1236, P(kBagGame)}, {1237, P(kBagGame)}, {1239, P(kBagGame)},
    {1238, P(kTreeHole)}, {1240, P(kTreeHole)}, {1241, P(kTreeHole)}, {1242, P(kTreeHole)},
    {1243, P(kTreeHole)}, {1245, P(kTreeHole)},
    {1254, P(kToad)}, {1255, P(kToad)},
    {1249, P(kBottleGame)}, {1251, P(kBottleGame)}, {1252, P(kBottleGame)}, {1253, P(kBottleGame)},
    {1256, P(kBottleGame)}, {1257, P(kBottleGame)},
    {1258, P(kToadDoor)},
};

// Items by the panels that give, take or test for them.
constexpr NumberNeed kItems[] = {
    {2, P(kWaterPipe)}, {7, P(kDiary)}, {10, P(kDiary)}, {17, P(kPigHead)}, {100, P(kDesk)},
    {102, P(kRatHole)}, {104, P(kDesk)}, {104, P(kPasswordBox)}, {110, P(kDesk)}, {110, P(kMatryoshkaDoll)},
    {111, P(kRatHole)}, {113, P(kDesk)}, {114, P(kDesk)}, {114, P(kWindowGame)}, {115, P(kDesk)},
    {116, P(kHanoi)}, {120, P(kTemple)}, {120, P(kStrongBox)}, {121, P(kPigHead)}, {122, P(kHanoi)},
    {122, P(kTurntable)}, {123, P(kPasswordBox)}, {123, P(kTurntable)}, {124, P(kTurntable)},
    {125, P(kDesk)}, {126, P(kDesk)}, {127, P(kPasswordBox)}, {127, P(kWindowGame)}, {128, P(kStrongBox)},
    {128, P(kClockGame)}, {212, P(kProloguePanel)}, {213, P(kProloguePanel)}, {214, P(kProloguePanel)},
    {221, P(kVasesGame)}, {222, P(kChangingFace)}, {224, P(kChickenHeadGame)}, {225, P(kBlessingGame)},
    {225, P(kChickenHeadGame)}, {226, P(kBlessingGame)}, {227, P(kVasesGame)}, {227, P(kBlessingGame)},
    {230, P(kChessGame)}, {230, P(kTelevision)}, {231, P(kChangingFace)}, {232, P(kChessGame)},
    {233, P(kVasesGame)}, {233, P(kVasePicturePuzzle)}, {234, P(kMapGame)}, {234, P(kExhaustionGame)},
    {235, P(kMapGame)}, {236, P(kMaze)}, {237, P(kTelevision)}, {238, P(kVasesGame)},
    {238, P(kCalculatorGame)}, {239, P(kVasesGame)}, {240, P(kCatEyeGame)}, {240, P(kHangingPictures)},
    {241, P(kTheEightTrigrams)}, {241, P(kHangingPictures)}, {242, P(kTheEightTrigrams)}, {242, P(kMaze)},
    {243, P(kLanternGame)}, {244, P(kObjectSearch)}, {300, P(kToad)}, {302, P(kTreeHole)},
    {306, P(kBottleGame)}, {307, P(kBagGame)}, {308, P(kBagGame)}, {311, P(kBottleGame)},
    {312, P(kToadDoor)}, {313, P(kBagGame)}, {313, P(kTreeHole)}, {314, P(kBottleGame)}, {314, P(kTreeHole)},
    {315, P(kBottleGame)}, {315, P(kTreeHole)}, {316, P(kBottleGame)}, {317, P(kBottleGame)},
    {317, P(kToad)}, {318, P(kToad)},
};

// Switches by chapter; the two the stage reads in every chapter, and the ones
// the chapter endings set, by their owner.
constexpr NumberNeed kSwitches[] = {
    {121, C1}, {140, C1}, {154, C1}, {155, C1}, {204, C1}, {205, C1}, {206, C1}, {207, C1}, {209, C1},
    {210, C1}, {211, C1}, {266, C1}, {267, C1}, {280, C1}, {281, C1}, {287, C1}, {289, C1}, {290, C1},
    {291, C1}, {292, C1}, {294, C1}, {299, C1}, {303, C1}, {306, C1}, {308, C1}, {309, C1}, {311, C1},
    {312, C1}, {313, C1}, {314, C1}, {315, C1}, {319, C1}, {320, C1}, {321, C1}, {322, C1}, {327, C1},
    {334, C1}, {335, C1}, {338, C1}, {341, C1}, {344, C1}, {345, C1}, {346, C1}, {350, C1}, {351, C1},
    {353, C1}, {358, C1}, {359, C1}, {360, C1}, {361, C1}, {363, C1}, {367, C1}, {368, C1}, {369, C1},
    {370, C1}, {371, C1}, {372, C1}, {373, C1}, {374, C1}, {375, C1}, {376, C1}, {377, C1}, {378, C1},
    {379, C1}, {381, C1}, {382, C1}, {383, C1}, {400, C1}, {401, C1}, {402, C1}, {403, C1}, {404, C1},
    {405, C1}, {406, C1}, {411, C1}, {412, C1}, {413, C1}, {450, P(kEnding)}, {701, P(kEnding)}, {736, C1},
    {453, C2}, {454, C2}, {462, C2}, {465, C2}, {472, C2}, {478, C2}, {479, C2}, {480, C2}, {484, C2},
    {485, C2}, {494, C2}, {495, C2}, {501, C2}, {507, C2}, {509, C2}, {510, C2}, {511, C2}, {514, C2},
    {515, C2}, {516, C2}, {517, C2}, {521, C2}, {524, C2}, {525, C2}, {526, C2}, {527, C2}, {535, C2},
    {536, C2}, {537, C2}, {538, kEvery}, {539, C2}, {540, C2}, {541, C2}, {553, C2}, {560, C2}, {561, C2},
    {565, C2}, {568, C2}, {569, C2}, {570, C2}, {571, C2}, {572, C2}, {573, C2}, {574, C2}, {575, C2},
    {576, C2}, {577, C2}, {578, C2}, {584, C2}, {585, C2}, {586, C2}, {587, C2}, {588, C2}, {598, C2},
    {599, C2}, {600, C2}, {603, C2}, {652, C2}, {653, C2}, {654, C2}, {655, C2}, {656, C2}, {657, C2},
    {658, C2}, {660, C2}, {661, C2}, {662, C2}, {686, C2}, {687, C2}, {695, C2}, {702, C2}, {703, C2},
    {707, C2}, {708, C2}, {710, C2}, {711, C2}, {719, C2}, {721, C2}, {722, C2}, {723, C2}, {724, C2},
    {725, C2}, {726, C2}, {727, C2}, {1037, C2}, {460, C2}, {469, C2}, {493, C2}, {500, C2}, {508, C2},
    {519, C2}, {542, C2}, {544, C2}, {552, C2}, {554, C2}, {556, C2}, {557, C2}, {562, C2}, {563, C2},
    {564, C2}, {566, C2}, {567, C2}, {593, C2}, {605, C2}, {607, C2}, {609, C2}, {612, C2}, {613, C2},
    {615, C2}, {616, C2}, {618, C2}, {622, C2}, {623, C2}, {625, C2}, {626, C2}, {627, C2}, {634, C2},
    {635, C2}, {649, C2}, {650, C2}, {659, C2}, {668, C2}, {669, C2}, {672, C2}, {680, C2}, {681, C2},
    {682, C2}, {683, C2}, {685, C2}, {688, C2}, {714, C2}, {2008, C3}, {2034, P(kEnding2)}, {2056, C3},
    {2057, C3}, {2058, C3}, {2059, kEvery}, {2060, C3}, {2061, C3}, {2062, C3}, {2063, C3}, {2064, C3},
    {2065, C3}, {2067, C3}, {2068, C3}, {2069, C3}, {2070, C3}, {2071, C3}, {2077, C3},
};

// clang-format on

constexpr NumberNeed kVariables[] = {
    {kStoryVariable, kEvery},
    {kChapterThreeVariable, C3},
    // the cooking pots' three bowls
    {104, P(kBottleGame)},
    {105, P(kBottleGame)},
    {106, P(kBottleGame)},
};

// Map records whose pages a panel unlocks (highest page position + 1), and
// the turntable's own record. The panels' table records come from kPanels.
constexpr HintNeed kHints[] = {
    {40, 3, false, P(kChickenHeadGame)}, {40, 4, false, P(kVasesGame)},  {41, 2, false, P(kChangingFace)},
    {41, 3, false, P(kChessGame)},       {44, 2, false, P(kCatEyeGame)}, {44, 4, false, P(kTheEightTrigrams)},
    {45, 4, false, P(kCalculatorGame)},  {46, 1, false, P(kVasesGame)},  {46, 2, false, P(kTelevision)},
    {26, 1, true, P(kTurntable)},
};

// clang-format off
// Effects by owner; the stage and the interface play the ones for every chapter.
constexpr NameNeed kEffects[] = {
    {"获得道具", kEvery}, {"惊吓音效", kEvery}, {"照相机", kEvery},
    {"丢水里", P(kProloguePanel)}, {"走路", P(kProloguePanel)}, {"空灵声", P(kProloguePanel)},
    {"锁链", P(kWaterPipe)}, {"旋转", P(kWaterPipe)}, {"水管游戏结束", P(kWaterPipe)},
    {"女孩笑", P(kDiary)}, {"日记债字", P(kDiary)}, {"翻页声", P(kDiary)}, {"开锁", P(kDiary)},
    {"关门", P(kHanoi)},
    {"硬币", P(kRatHole)}, {"惊吓音效", P(kRatHole)},
    {"套娃", P(kMatryoshkaDoll)},
    {"小广告", P(kDesk)}, {"开锁", P(kDesk)}, {"抽屉", P(kDesk)},
    {"擦东西", P(kPigHead)},
    {"开锁", P(kPasswordBox)}, {"抽屉", P(kPasswordBox)},
    {"关门", P(kTurntable)}, {"开锁", P(kTurntable)},
    {"移动", P(kWindowGame)}, {"镜子碎裂", P(kWindowGame)},
    {"关门", P(kClockGame)}, {"移动", P(kClockGame)},
    {"保险箱密码", P(kStrongBox)}, {"开锁", P(kStrongBox)},
    {"移动", P(kTemple)},
    {"关门", P(kScreeningRoom)}, {"嘘声", P(kScreeningRoom)},
    {"放映机", P(kCameraGame)},
    {"惊吓音效", P(kEnding)}, {"灯闪烁", P(kEnding)},
    {"翻页声", P(kCameraDiary)},
    {"翻页声", P(kMagazineGame)},
    {"开局叹息", P(kMaze)}, {"怪物突脸", P(kMaze)}, {"铃铛", P(kMaze)},
    {"旋转", P(kDistributionBox)}, {"灯闪烁", P(kDistributionBox)},
    {"小鸡啄米", P(kChangingFace)}, {"开门音效", P(kChangingFace)}, {"脸谱", P(kChangingFace)},
    {"小鸡啄米", P(kVasePicturePuzzle)}, {"镜子碎裂", P(kVasePicturePuzzle)},
    {"套娃", P(kChessGame)}, {"象棋", P(kChessGame)},
    {"小鸡啄米", P(kObjectSearch)},
    {"套娃", P(kVasesGame)}, {"开门音效", P(kVasesGame)}, {"镜子碎裂", P(kVasesGame)},
    {"福字转动", P(kBlessingGame)}, {"空灵声", P(kBlessingGame)},
    {"惊吓音效", P(kCatEyeGame)},
    {"小鸡啄米", P(kChickenHeadGame)}, {"掉落", P(kChickenHeadGame)},
    {"爆炸", P(kTelevision)}, {"象棋", P(kTelevision)}, {"雪花屏", P(kTelevision)},
    {"小鸡啄米", P(kLanternGame)},
    {"旋转", P(kExhaustionGame)},
    {"旋转", P(kTheEightTrigrams)}, {"象棋", P(kTheEightTrigrams)},
    {"写字", P(kMapGame)},
    {"移动", P(kHangingPictures)},
    {"开锁", P(kCalculatorGame)},
    {"泪水", P(kDaughterDiary)}, {"翻页声", P(kDaughterDiary)},
    {"效果音2", P(kTreeHole)}, {"泼水声", P(kTreeHole)}, {"烧火", P(kTreeHole)}, {"移动", P(kTreeHole)},
    {"效果音5", P(kToad)},
    {"烧火", P(kBottleGame)}, {"落水", P(kBottleGame)},
    {"小鸡啄米", P(kToadDoor)}, {"效果音2", P(kToadDoor)},
};

// clang-format on

constexpr NameNeed kMusic[] = {
    {"titleBgm", kEvery}, {"sceneBgm", kEvery}, {"mazeBgm", P(kMaze)}, {"chapter03Bgm", C3}};

// Templates besides the panels' own.
constexpr NameNeed kTemplates[] = {
    {"SkipObj", kEvery},
    {"SmallMapObj", kEvery},
    {"MapEventObj", kEvery},
    {"SmallMapEventObj", kEvery},
    {"PipeObj", P(kWaterPipe)},
    {"ItemPrefab1", P(kDiary)},
    {"ItemPrefab1", P(kPasswordBox)},
    {"HellMoney02", P(kCameraGame)},
    // scenes
    {"Splash", kEvery},
    {"Title", kEvery},
    {"Game", kEvery},
};

}  // namespace

// The thousands of a map number give its chapter: 2034 / 1000 is 2. The result is 0 when the
// number belongs to no chapter, so callers must treat 0 as "none" and not as an index.
int ChapterOfMap(int map) {
  int chapter = map / 1000;
  // The lower bound matters for negative numbers: -5000 / 1000 is -5, which would pass the chapter
  // limit alone and be returned. Numbers from 0 to 999 give 0 either way.
  return map >= 1000 && chapter <= kChapterCount ? chapter : 0;
}

// Entries come in panel number order, so panel n sits at index n - 1.
std::span<const PanelInfo> Panels() { return kPanels; }

// Gives a pointer into the static table, which the caller must not free, or null when no panel has
// the number. Check for null before use.
const PanelInfo* FindPanel(int value) {
  // Zero and negative numbers are turned away first, since they would index before the array. The
  // size is cast to int to keep the comparison signed.
  if (value < 1 || value > static_cast<int>(std::size(kPanels))) return nullptr;
  // Panel 1 is at index 0. This holds only because of the order assertion above.
  return &kPanels[value - 1];
}

// A number may occur in several rows with different owners: 1024 is listed under kDiary,
// kPasswordBox and kCalculatorGame. Code asking who needs a group must look at all its rows and
// not stop at the first.
std::span<const NumberNeed> DialogGroups() { return kDialogGroups; }
// Every row here is owned by a panel, and an item shared by two panels has a row for each, as 110
// has for kDesk and kMatryoshkaDoll.
std::span<const NumberNeed> Items() { return kItems; }
// The rows are not sorted by number (736 comes before 453, and 1037 before 460), so search them
// linearly or sort a copy first.
std::span<const NumberNeed> Switches() { return kSwitches; }
std::span<const NumberNeed> Variables() { return kVariables; }
// A record can recur with a different page count for each owner: record 40 needs 3 pages for
// kChickenHeadGame and 4 for kVasesGame, the 4 meaning that the highest position used is 3. The
// full set of hint needs also takes the hint column of Panels().
std::span<const HintNeed> HintRecords() { return kHints; }
// A sound listed for every chapter can appear again under single panels, as 惊吓音效 does under
// kRatHole, kEnding and kCatEyeGame, so the row count is larger than the number of distinct
// sounds.
std::span<const NameNeed> Effects() { return kEffects; }
std::span<const NameNeed> MusicClips() { return kMusic; }
// Scene names share this list with the templates. The panels' own templates are absent and must be
// taken from Panels(), so a complete check needs both. ItemPrefab1 appears twice, once for each
// panel that uses it.
std::span<const NameNeed> Templates() { return kTemplates; }

}  // namespace yh::code
