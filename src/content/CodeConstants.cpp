#include "content/CodeConstants.h"

#include <iterator>

namespace yh::code {

namespace {

constexpr PanelInfo kPanels[] = {
    {1, "ProloguePanel", "PrologueObj", -1},
    {2, "WaterPipe", "WaterTankObj", -1},
    {3, "Diary", "DiaryObj", -1},
    {4, "Hanoi", "TowerOfHanoiObj", 16},
    {5, "RatHole", "RatHoleObj", 17},
    {6, "MatryoshkaDoll", "MatryoshkaDollObj", -1},
    {7, "Desk", "DeskObj", -1},
    {8, "PigHead", "PigHeadObj", -1},
    {9, "PasswordBox", "BoxObj", -1},
    {10, "Turntable", "TurntableObj", -1},  // the panel offers record 26 itself
    {11, "WindowGame", "WindowsGameObj", 21},
    {12, "ClockGame", "ClockObj", -1},
    {13, "StrongBox", "StrongBoxObj", -1},
    {14, "Temple", "TempleObj", -1},
    {15, "ScreeningRoom", "ScreeningRoomObj", -1},
    {16, "CameraGame", "CameraObj", -1},
    {17, "Ending", "EndingObj", -1},
    {18, "CameraDiary", "CameraDiary", -1},
    {19, "Maze", "MazeObj", 58},
    {20, "DistributionBox", "DistributionBoxObj", 55},
    {21, "ChangingFace", "ChangingFacesObj", -1},
    {22, "VasePicturePuzzle", "VasePicturePuzzleObj", 53},
    {23, "ChessGame", "ChessGameObj", 56},
    {24, "ObjectSearch", "ObjectSearchObj", -1},
    {25, "VasesGame", "VasesGameObj", 54},
    {26, "BlessingGame", "BlessingGameObj", 51},
    {27, "CatEyeGame", "CatEyeObj", -1},
    {28, "ChickenHeadGame", "ChickenHeadGameObj", 52},
    {29, "Television", "", -1},  // a copy of an object of the game scene
    {30, "LanternGame", "LanternGameObj", 57},
    {31, "ExhaustionGame", "ExhaustionGameObj", 60},
    {32, "TheEightTrigrams", "TheEightTrigrams", 59},
    {33, "MapGame", "MapGameObj", 61},
    {34, "HangingPictures", "HangingPicturesGame", -1},
    {35, "CalculatorGame", "CalculatorGame", -1},
    {36, "MagazineGame", "MagazineObj", -1},
    {37, "Ending2", "Ending2Obj", -1},
    {38, "DaughterDiary", "DaughterDiaryObj", -1},
    {39, "BagGame", "BagGameObj", 82},
    {40, "TreeHole", "TreeHolesPanel", 80},
    {41, "Toad", "ToadObj", -1},
    {42, "BottleGame", "BottleGameObj", 81},
    {43, "ToadDoor", "ToadDoorObj", -1},
};

constexpr int kDialogGroups[] = {
    kJumpScareDialog, 13, 14, 15, 16, 17,
    // chapter one's panels
    27, 28, 29, 1004, 1010, 1024, 1025, 1026, 1027, 1028, 1029, 1043, 1045, 1047, 1059, 1060, 1064, 1065, 1068,
    1069, 1070, 1078, 1079, 1080, 1137, 1208,
    // endings and the phone camera
    kEndingOneGirlDialog, kEndingOneOpenDialog, kEndingOneSnowDialog, kCameraLockedDialog, kEndingTwoDialog,
    // chapter two's panels
    1087, 1088, 1089, 1091, 1092, 1093, 1094, 1095, 1101, 1104, 1107, 1109, 1110, 1111, 1115, 1116, 1117, 1118,
    1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1130, 1133, 1135, 1136, 1144, 1145, 1146, 1147, 1148, 1149,
    1150, 1151, 1152, 1154, 1155, 1156, 1157, 1162, 1170, 1178, 1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186,
    1188, 1189, 1190, 1191, 1192, 1193, 1204, 1205, 1206, 1207,
    // chapter three's panels
    1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243, 1245, 1249, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258,
};

constexpr int kItems[] = {
    2,   7,   10,  17,  100, 102, 104, 110, 111, 113, 114, 115, 116, 120, 121, 122, 123, 124, 125, 126, 127,
    128, 212, 213, 214, 221, 222, 224, 225, 226, 227, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240,
    241, 242, 243, 244, 300, 302, 306, 307, 308, 311, 312, 313, 314, 315, 316, 317, 318,
};

constexpr int kSwitches[] = {
    // chapter one's panels
    121, 140, 154, 155, 204, 205, 206, 207, 209, 210, 211, 266, 267, 280, 281, 287, 289, 290, 291, 292, 294, 299,
    303, 306, 308, 309, 311, 312, 313, 314, 315, 319, 320, 321, 322, 327, 334, 335, 338, 341, 344, 345, 346, 350,
    351, 353, 358, 359, 360, 361, 363, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 381, 382,
    383, 400, 401, 402, 403, 404, 405, 406, 411, 412, 413, 450, 701, 736,
    // chapter two's panels
    453, 454, 462, 465, 472, 478, 479, 480, 484, 485, 494, 495, 501, 507, 509, 510, 511, 514, 515, 516, 517, 521,
    524, 525, 526, 527, 535, 536, 537, kCameraSwitch, 539, 540, 541, 553, 560, 561, 565, 568, 569, 570, 571, 572,
    573, 574, 575, 576, 577, 578, 584, 585, 586, 587, 588, 598, 599, 600, 603, 652, 653, 654, 655, 656, 657, 658,
    660, 661, 662, 686, 687, 695, 702, 703, 707, 708, 710, 711, 719, 721, 722, 723, 724, 725, 726, 727, 1037,
    // the blessing finale's night list
    460, 469, 493, 500, 508, 519, 542, 544, 552, 554, 556, 557, 562, 563, 564, 566, 567, 593, 605, 607, 609, 612,
    613, 615, 616, 618, 622, 623, 625, 626, 627, 634, 635, 649, 650, 659, 668, 669, 672, 680, 681, 682, 683, 685,
    688, 714,
    // chapter three
    2008, 2034, 2056, 2057, 2058, kChapterThreeSwitch, 2060, 2061, 2062, 2063, 2064, 2065, 2067, 2068, 2069, 2070,
    2071, 2077,
};

constexpr int kVariables[] = {kStoryVariable, kChapterThreeVariable, 104, 105, 106};

constexpr HintNeed kHints[] = {
    // map records whose pages the panels unlock (highest page position + 1)
    {40, 4, false}, {41, 3, false}, {44, 4, false}, {45, 4, false}, {46, 2, false},
    // panel records
    {16, 1, true}, {17, 1, true}, {21, 1, true}, {26, 1, true}, {51, 1, true}, {52, 1, true}, {53, 1, true},
    {54, 1, true}, {55, 1, true}, {56, 1, true}, {57, 1, true}, {58, 1, true}, {59, 1, true}, {60, 1, true},
    {61, 1, true}, {80, 1, true}, {81, 1, true}, {82, 1, true},
};

constexpr std::string_view kEffects[] = {
    "丢水里", "保险箱密码", "关门", "写字", "嘘声", "套娃", "女孩笑", "小广告", "小鸡啄米", "开局叹息",
    "开锁", "开门音效", "怪物突脸", "惊吓音效", "抽屉", "掉落", "擦东西", "放映机", "效果音2", "效果音5",
    "旋转", "日记债字", "水管游戏结束", "泪水", "灯闪烁", "烧火", "照相机", "爆炸", "硬币", "福字转动",
    "移动", "空灵声", "翻页声", "脸谱", "获得道具", "落水", "象棋", "走路", "铃铛", "锁链",
    "镜子碎裂", "雪花屏",
};

constexpr std::string_view kMusic[] = {"titleBgm", "sceneBgm", "mazeBgm", "chapter03Bgm"};

constexpr std::string_view kTemplates[] = {
    // panels (the television is copied from the game scene instead)
    "PrologueObj", "WaterTankObj", "DiaryObj", "TowerOfHanoiObj", "RatHoleObj", "MatryoshkaDollObj", "DeskObj",
    "PigHeadObj", "BoxObj", "TurntableObj", "WindowsGameObj", "ClockObj", "StrongBoxObj", "TempleObj",
    "ScreeningRoomObj", "CameraObj", "EndingObj", "CameraDiary", "MazeObj", "DistributionBoxObj",
    "ChangingFacesObj", "VasePicturePuzzleObj", "ChessGameObj", "ObjectSearchObj", "VasesGameObj",
    "BlessingGameObj", "CatEyeObj", "ChickenHeadGameObj", "LanternGameObj", "ExhaustionGameObj",
    "TheEightTrigrams", "MapGameObj", "HangingPicturesGame", "CalculatorGame", "MagazineObj", "Ending2Obj",
    "DaughterDiaryObj", "BagGameObj", "TreeHolesPanel", "ToadObj", "BottleGameObj", "ToadDoorObj",
    // shared pieces
    "SkipObj", "SmallMapObj", "MapEventObj", "SmallMapEventObj", "PipeObj", "ItemPrefab1", "HellMoney02",
    // scenes
    "Splash", "Title", "Game",
};

}  // namespace

std::span<const PanelInfo> Panels() { return kPanels; }

const PanelInfo* FindPanel(int value) {
  if (value < 1 || value > static_cast<int>(std::size(kPanels))) return nullptr;
  return &kPanels[value - 1];
}

std::span<const int> DialogGroups() { return kDialogGroups; }
std::span<const int> Items() { return kItems; }
std::span<const int> Switches() { return kSwitches; }
std::span<const int> Variables() { return kVariables; }
std::span<const HintNeed> HintRecords() { return kHints; }
std::span<const std::string_view> Effects() { return kEffects; }
std::span<const std::string_view> MusicClips() { return kMusic; }
std::span<const std::string_view> Templates() { return kTemplates; }

}  // namespace yh::code
