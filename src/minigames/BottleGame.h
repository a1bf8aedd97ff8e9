#pragma once
// The temple kitchen's cooking pots (map 3003): three small bowls, two
// measuring bottles (three and five measures), a big mixing bowl and a pot
// over a dead fire. The three bowls are filled once with the ingredients the
// player brings (clear water 314, honey 316, the toad-milk mulberry juice
// 317; each bowl keeps what it holds in its own variable); from then on
// they are sources without end. Bottles are filled from a bowl, poured into
// each other and into the big bowl, and emptied by a two-second hold and a
// tap; the big bowl is emptied by a two-second hold. With exactly 2 water,
// 1 honey and 3 juice in the big bowl a tap on the pot pours the mixture in
// (switch 2068); the flint (306) then lights the fire and the medicine (311)
// is cooked, variable 103 := 8. The very first tap on the pot only finds the
// fire-starter (315, switch 2070) lying in it.
//
// Bottles, the big bowl and selections are not kept: leaving loses them.
// The paid skip does the mixing and the pour (finding the fire-starter
// too if the pot was never searched, so a paid skip cannot be lost by
// leaving before a second tap); it is offered from the moment all bowls are
// filled until the mixture is in the pot.
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class HoldButton;
class Image;
class BottleGameObj;
struct Sprite;

// Amounts (or a kind, each component 0 or 1) of water, honey and juice.
struct Mix {
  int x = 0, y = 0, z = 0;
  bool Empty() const { return x == 0 && y == 0 && z == 0; }
  // 1 where the component is above 0.
  Mix Presence() const { return {x > 0, y > 0, z > 0}; }
  Mix operator*(int n) const { return {x * n, y * n, z * n}; }
  Mix operator+(const Mix& o) const { return {x + o.x, y + o.y, z + o.z}; }
  bool operator==(const Mix& o) const = default;
  bool operator<(const Mix& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
};

// A small bowl: empty until an ingredient is poured in from the hand.
class BowlObj : public Component {
 public:
  Image* selfImg = nullptr;  // its content ("Content")
  int selfVarIndex = 0;
  int itemIndex = -1;
  Node* selectObj = nullptr;  // highlight ("Select")
  Button* selfBtn = nullptr;
  BottleGameObj* selfBottleObj = nullptr;
  Mix fillValue;

  bool Filled() const { return itemIndex != -1; }
  void ShowSelected(bool on);
};

// A measuring bottle.
class BottleObj : public Component {
 public:
  static constexpr float kHoldSeconds = 2;

  int num = 0;
  Mix waterValue;
  Image* water = nullptr;        // the liquid column ("WaterObj/Water")
  Image* bottomWater = nullptr;  // the liquid at the bottom ("WaterObj/BottomWater")
  Button* selfButton = nullptr;
  HoldButton* holdButton = nullptr;
  Node* waterObj = nullptr;
  std::vector<float> scaleList;  // the liquid's height for 0 … maxValue
  Node* pressIcon = nullptr;     // the hold ring ("PressIcon")
  Image* pressIconImg = nullptr;
  Node* selectObj = nullptr;     // highlight ("Select")
  BottleGameObj* selfObj = nullptr;
  bool isPress = false;
  float pressTimer = kHoldSeconds;
  int maxValue = 0;
  bool isClearMode = false;

  void SetNum(int n);
  void SetKind(const Mix& kind);
  void Clear() {
    SetNum(0);
    SetKind({});
  }
  int Room() const { return maxValue - num; }
  void ShowSelected(bool on);
  void HideRing();

  void OnPress();
  void OnUp();
  void FixedUpdate(float dt) override;
};

class BottleGameObj : public PanelBase {
 public:
  static constexpr int kSwitchPoured = 2068;
  static constexpr int kSwitchSearched = 2070;
  static constexpr int kChapterVariable = 103;
  static constexpr int kChapterValue = 8;
  static constexpr int kItemFlint = 306;
  static constexpr int kItemMedicine = 311;
  static constexpr int kItemFireStarter = 315;
  static constexpr int kItemWater = 314;
  static constexpr int kItemHoney = 316;
  static constexpr int kItemJuice = 317;
  static constexpr int kDialogBowlEmpty = 1249;
  static constexpr int kDialogWrongMix = 1251;
  static constexpr int kDialogPoured = 1252;
  static constexpr int kDialogFire = 1253;
  static constexpr int kDialogTwoKinds = 1256;
  static constexpr int kDialogNoFlint = 1257;
  static constexpr float kHoldSeconds = 2;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kCookWait = 2.6f;
  static constexpr float kPotAlpha = 103 / 255.f;
  static constexpr const char* kPourSound = "落水";
  static constexpr const char* kFireSound = "烧火";
  // The item each bowl value stands for (1 water, 2 honey, 3 juice).
  static constexpr int kBowlItems[3] = {kItemWater, kItemHoney, kItemJuice};

  Image* bigBowlWater = nullptr;
  Image* potWater = nullptr;
  std::shared_ptr<const Sprite> waterSprite, honeySprite, mulberrySprite;
  Node* potObj = nullptr;
  Node* burningPotObj = nullptr;
  BottleObj* smallBottle = nullptr;
  BottleObj* bigBottle = nullptr;
  Button* bigBowl = nullptr;
  HoldButton* bigBowlHold = nullptr;
  Button* potBtn = nullptr;
  BowlObj* bowl01 = nullptr;
  BowlObj* bowl02 = nullptr;
  BowlObj* bowl03 = nullptr;
  Node* pressIcon = nullptr;
  Image* pressIconImg = nullptr;
  BowlObj* selectBowl = nullptr;
  BottleObj* selectBottle = nullptr;
  std::map<Mix, Color> waterDic;
  Color waterColor, honeyColor, mulberryColor, waterHoneyColor, honeyMulberryColor, mulberryWaterColor, allFixColor;
  Mix result{2, 1, 3};
  Mix bigBowlValue;
  bool isPress = false;
  float pressTimer = kHoldSeconds;
  bool finish = false;
  bool startGame = false;
  bool isOver = false;
  bool isCooking = false;

  void AwakePanel() override;
  void OnDestroy() override;
  void FixedUpdate(float dt) override;

  void OnSelfBtnClick(BowlObj* bowl);
  void OnSelect(BottleObj* bottle);
  void OnFillBigBowl();
  void OnPressBigBowl();
  void OnUpBigBowl();
  void OnClickPot();
  void CheckBowl();

  // The colour of a kind or a presence vector; nullptr for none (empty).
  const Color* ColourOf(const Mix& kind) const;
  bool Pouring() const { return pouring_; }

 protected:
  Controls PanelControls() const override { return {.skip = true}; }
  bool SkipOffered() const override { return startGame && !finish && !isCooking && !isOver && !pouring_; }
  void Skip() override;
  void WhileLeaving() override;

 private:
  bool BindBowl(BowlObj*& bowl, const char* path);
  bool BindBottle(BottleObj*& bottle, const char* path);
  void FillBowl(BowlObj& bowl, int value);
  void PourIntoPot(std::function<void()> then);
  void Cook();
  void Deselect();
  void SelectBottle(BottleObj* bottle);
  void ShowBigBowl();
  void EmptyBigBowl();
  void ResetBigBowlRing();
  bool pouring_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
  std::vector<std::pair<HoldButton*, int>> holds_;
};

}  // namespace yh
