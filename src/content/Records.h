#pragma once
// The content records: plain structures filled once from the ten data files
// and then shared, read-only, by the stage, the panels and the state. Nothing
// here knows about JSON or about drawing.
//
// Packed maps of the data files keep their text order (the save string and
// the event runner walk them in that order), so they are vectors of
// (number, value) pairs; a number appears at most once in one map.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace yh {

struct Sprite;

// Mini-game and story panel numbers; the panel host owns their names.
using GamePanel = int;
inline constexpr GamePanel kGamePanelNone = -1;

// A condition (type 0 equal, 1 greater, 2 less, 3 greater or equal, 4 less or
// equal, any other always holds) or an assignment (type 0 set, 1 add, any
// other leaves an existing variable alone) on one variable.
struct VariableData {
  int value = 0;
  int type = 0;
  bool operator==(const VariableData&) const = default;
};

// Moves one event object to `targetPos` (local position) in `moveTime` s.
struct DotweenMoveData {
  Vec2 targetPos;
  float moveTime = 0;
  bool operator==(const DotweenMoveData&) const = default;
};

// Page `tipsListIndex` (from 0) of hint record `tipsIndex`.
struct TargetTipsData {
  int tipsIndex = 0;
  int tipsListIndex = 0;
  bool operator==(const TargetTipsData&) const = default;
};

using SwitchMap = std::vector<std::pair<int, bool>>;            // switch -> on
using CountMap = std::vector<std::pair<int, int>>;              // item -> count
using VariableMap = std::vector<std::pair<int, VariableData>>;  // variable -> data
using MoveMap = std::vector<std::pair<int, DotweenMoveData>>;   // event object -> move

// One tappable event object ("MapEvent").
struct NormalEventData {
  int index = 0;
  std::vector<int> showSwitch;
  VariableMap showVariable;
  bool isMoveEvent = false;
  bool useItem = false;
  bool fadeShow = false;
  bool fadeHide = false;
  float showRotate = 0;
  std::shared_ptr<const Sprite> imageSprite;  // never filled from the file
  std::function<void()> selfEvent;            // never filled from the file
  Vec2 showPos;
  int normalText = 0;
  int activationText = 0;
  int showEventPanel = -1;
  int targetMapIndex = -1;
  bool isCloseEye = false;
  CountMap getItemIndex;
  CountMap lostItemIndex;
  SwitchMap activationSwitch;
  VariableMap activationVariable;
  MoveMap eventDotweenDic;
  std::optional<TargetTipsData> finishTipsIndex;
  Vec2 startPos;
  Vec2 endPos;
  GamePanel showGamePanel = kGamePanelNone;
};

// One automatic event ("AutoEvent"); also the base of a phone message.
struct AutoEventData {
  virtual ~AutoEventData() = default;

  bool isEmpty = false;
  int index = 0;
  int showText = 0;
  int showPhoneImg = 0;
  bool showMask = false;
  bool isOpenEye = false;
  int showImage = 0;
  int targetMapIndex = -1;
  float waitTimer = 0;
  std::string playBgm;  // empty: no music change
  std::vector<int> showSwitch;
  VariableMap showVariable;
  CountMap getItemIndex;
  CountMap lostItemIndex;
  SwitchMap activationSwitch;
  VariableMap activationVariable;
  std::optional<MoveMap> eventDotweenDic;  // none only for phone messages
  GamePanel showGamePanel = kGamePanelNone;
  std::optional<TargetTipsData> finishTipsIndex;
};

// One phone message ("PhoneEvent"). Messages are pictures (`showPhoneImg`);
// `messageText` is never filled.
struct PhoneEventData : AutoEventData {
  std::string messageText;
  bool isSelf = false;
};

// One small close-up map ("EventPanelData"); the lists share the records of
// the event files.
struct SmallMapPanelData {
  int index = 0;
  std::vector<std::shared_ptr<const AutoEventData>> autoEvents;
  std::vector<std::shared_ptr<const NormalEventData>> events;
  std::vector<std::shared_ptr<const AutoEventData>> exitEvents;
};

// One map ("MapData").
struct MapData {
  int index = 0;
  std::vector<std::shared_ptr<const AutoEventData>> autoEvents;
  std::vector<std::shared_ptr<const NormalEventData>> events;
  std::vector<int> cameraShowSwitch;
  VariableMap cameraShowVariable;
  SwitchMap cameraActivationSwitch;
  VariableMap cameraActivationVariable;
  int lightImg = -1;
  bool isTwincle = false;
  float twincleTime = 0;         // s, each blink half
  int twincleCount = 0;          // quick blinks
  float twincleWaitingTime = 0;  // s, pause after the blinks
  float lightUpSpeed = 0;        // s, slow rise
  float lightUpTime = 0;         // s, held lit
  float lightOutSpeed = 0;       // s, slow fall
  float lightOutTime = 0;        // s, held dark
  bool showShadow = false;
};

enum class DialogPos { Middle = 0, Bottom = 1 };

// One dialogue line ("DialogData"); `index` also names its voice clip.
struct SingleDialogData {
  int index = 0;
  std::string talkName;  // empty: narration
  std::string dialogTxt;
  int personImage = 0;
  DialogPos showPos = DialogPos::Middle;
  bool hasDubbing = false;
  bool canSkip = false;
};

// A dialogue shown in one go ("DialogGroup").
struct DialogGroupData {
  int index = 0;
  std::vector<std::shared_ptr<const SingleDialogData>> dialogList;
  std::string playSe;  // empty: no sound
};

// One entry of the item table ("Item").
struct ItemData {
  int index = 0;
  std::string itemName;
  std::string itemDesc;
  std::string itemTips;
  std::vector<int> targetEventIndex;  // never empty
};

// One hint record of the hint book ("Tips").
struct TipsData {
  int index = 0;
  SwitchMap showSwitch;  // each listed switch must have the listed state
  VariableMap showVariable;
  std::vector<int> tipsList;           // page numbers, at least one
  std::vector<std::string> tipsTitle;  // one per page, at least one
  bool isGameTips = false;
};

// One cell of the maze ("MazeData"), keyed by its grid position.
struct MazeObj {
  int index = 0;
  Vec2 pos;
  std::optional<std::vector<int>> mapSpriteIndex;  // none: no pictures
};

// Orders cells by position for the maze's cell map (exact comparison: cell
// positions are whole grid coordinates written in the file).
struct Vec2Less {
  bool operator()(const Vec2& a, const Vec2& b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
};

}  // namespace yh
