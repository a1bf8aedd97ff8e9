#pragma once
// The heads-up display over the map (template "MainPanel"): the item bar,
// the hearts, the phone and settings buttons and the hint book. It also
// punishes aimless tapping: empty taps are counted, and the last one allowed
// brings the ghost and costs a heart; at zero hearts only a rewarded video
// revives.
//
// Hint pages are pictures ("TipsImage"/<page>); a page is free once the
// preference "TipsIndex<page>" is 1, otherwise a video unlocks it. The book
// remembers its page while the same hint record stays chosen.
//
// Every callback that arrives later (tweens, the video gate) is tied to this
// panel's lifetime: a reward for a destroyed panel changes nothing here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace yh {

class Button;
class GameManager;
class Image;
class ResManager;
class ScrollList;
class TemplateRegistry;
class Text;
struct Sprite;
struct TipsData;

// The hint record for now: the open mini-game panel's (gamePanelTips, when
// not -1), else the last record, searching backwards, that is not a game
// hint and whose switches and variables all hold. nullptr when none.
std::shared_ptr<const TipsData> FindTips(ResManager& registry, GameManager& game, int gamePanelTips);

// Registers the interface's component types: "MainPanel", "ItemObj",
// "ItemInfoPanel", "SettingPanel".
void RegisterPanelComponents(TemplateRegistry& registry);

class MainPanel : public Component {
 public:
  static constexpr int kMinSlots = 5;
  static constexpr int kLastQuietMap = 1002;  // empty taps count only beyond this map
  static constexpr const char* kShakeId = "Shake";
  static constexpr const char* kTipsKey = "TipsIndex";
  // What a revive gives when the game starts again on a death that was saved
  // (the hearts at 0): the rule of where the player died, kept beside the
  // save. The main panel's own deaths give kReviveHp; another death panel
  // (the maze's) notes its own with NoteRevive before the death is saved.
  static constexpr const char* kReviveHpKey = "ReviveHp";
  static constexpr int kReviveHp = 1;
  // The signs before the ghost strikes, by the empty taps left.
  struct GhostWarning {
    int tapsLeft;
    const char* effect;
    const char* lineId;
    const char* line;
  };
  static constexpr GhostWarning kGhostWarnings[] = {
      {10, "嘘声", "ghost.watching", "好像有什么在看着你……"},
      {3, "女孩笑", "ghost.behindYou", "它就在你身后了。"},
  };

  // The live panel, or nullptr.
  static MainPanel* Instance();

  std::vector<Image*> hpImg;
  std::shared_ptr<const Sprite> enableHp, disableHp;
  Node* deathTips = nullptr;
  Button* reviveBtn = nullptr;
  // The death panel's other way out: back to the title, by the same ordinary
  // load as the settings' return. The panel itself stays until a video is
  // watched: a game continued with no heart left opens on it again.
  Button* titleBtn = nullptr;
  Button* phoneBtn = nullptr;
  Node* unreadDot = nullptr;  // optional "PhoneBtn/UnreadDot": shown while a message waits unread
  Button* tipsBtn = nullptr;
  Button* settingBtn = nullptr;
  Node* settingPanel = nullptr;
  Button* clickMaskBtn = nullptr;
  Node* tipsObj = nullptr;
  Button* hideTipsBtn = nullptr;
  Node* noTipsObj = nullptr;
  Button* nextTips = nullptr;
  Button* preTips = nullptr;
  Text* tipsPageText = nullptr;
  Image* tipsImg = nullptr;
  Image* tipsImgMask = nullptr;
  Image* femaleGhostImage = nullptr;
  Text* tipsTitle = nullptr;
  ScrollList* mLoopListView = nullptr;
  int tipsIndex = -1;
  int tipsCurPage = 0;
  int invalidClickCountMax = 30;
  int invalidClickCount = 30;
  bool invalidClickOpen = true;

  void Awake() override;
  void OnDestroy() override;

  void OnOpen();
  void UpdateUI();
  Node* OnGetItemByIndex(ScrollList& list, int index);
  void OnSetHp();
  void InvalidClick();
  void WarnOfTheGhost(int tapsLeft);
  void GetHit();
  void OnDeath(std::function<void()> callback);
  void NoteRevive(int hp);
  void PhoneShake();
  void PausePhoneShake();
  // The phone button's red dot: on while a message waits to be opened.
  void SetUnread(bool unread);
  void ShowTips();
  void UpdateTips();
  void SetTipsData();
  void OnNextTips();
  void OnPreTips();
  void HideTips();
  void ShowSetting();

  // The hint record the book shows (nullptr: the notice).
  const std::shared_ptr<const TipsData>& TargetTips() const { return target_; }

 private:
  int OwnedCount() const;
  void ShowPage(int page);

  std::shared_ptr<const TipsData> target_;
  Tween shake_;
  Vec2 phoneRest_;
  bool opened_ = false;
  NodeRef warning_;  // the warning line still up
  int clickMaskListener_ = 0, tipsListener_ = 0, hideTipsListener_ = 0, backgroundListener_ = 0, titleListener_ = 0;
  NodeRef background_;
};

}  // namespace yh
