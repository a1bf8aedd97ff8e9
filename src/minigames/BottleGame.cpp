/*
 * Runs a measuring puzzle at a stove, from filling three bowls to cooking the medicine. Tapped
 * bowls and bottles pass through selectBowl and selectBottle: one tap chooses a source, the next
 * pours it, and OnFillBigBowl adds a bottle's contents to the mix that OnClickPot compares with
 * the wanted result. PourIntoPot is shared by the pot and by Skip, and Cook ends the game.
 * startGame, finish, isCooking and isOver mark the stages and gate the handlers, while the busy
 * flag covers dialogs and animations. The bowls' contents and the poured state are kept in game
 * variables and switches; the amounts in the bottles and the big bowl are not.
 */
#include "minigames/BottleGame.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/HoldButton.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PanelTweens.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
int Var(int v) {
  GameManager* gm = GameManager::Instance;
  return gm ? gm->GetVariable(v) : 0;
}
void Give(int item) {
  if (GameManager* gm = GameManager::Instance) gm->AddItem(item, 1);
}
template <class T>
T* Part(Node* root, const char* path) {
  // A null root, a wrong path and a missing component all come back as null, so callers need a
  // single test.
  Node* n = root ? root->FindPath(path) : nullptr;
  return n ? n->Get<T>() : nullptr;
}
void Recolour(Image* img, const Color& c) {
  // Keeps the image's own alpha, which this panel uses for showing and fading: the pot's water
  // gets its colour while still transparent.
  if (img) img->color = Color{c.r, c.g, c.b, img->color.a};
}
}  // namespace

YH_PANEL_UNIT(BottleGame) {
  registry.Register("BottleGameObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BottleGameObj>();
    r.ReadSprite("waterSprite", c->waterSprite);
    r.ReadSprite("honeySprite", c->honeySprite);
    r.ReadSprite("mulberrySprite", c->mulberrySprite);
    r.Read("waterColor", c->waterColor);
    r.Read("honeyColor", c->honeyColor);
    r.Read("mulberryColor", c->mulberryColor);
    r.Read("waterHoneyColor", c->waterHoneyColor);
    r.Read("honeyMulberryColor", c->honeyMulberryColor);
    r.Read("mulberryWaterColor", c->mulberryWaterColor);
    r.Read("allFixColor", c->allFixColor);
    return c;
  });
  registry.Register("BowlObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BowlObj>();
    r.Read("selfVarIndex", c->selfVarIndex);
    return c;
  });
  registry.Register("BottleObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BottleObj>();
    r.Read("maxValue", c->maxValue);
    std::vector<int> heights;
    r.Read("scaleList", heights);
    // The heights are read as whole numbers and stored as floats, the type used for the node's
    // size.
    for (int h : heights) c->scaleList.push_back(static_cast<float>(h));
    // SetNum uses the amount as an index, and 0 has a height too: a capacity of 3 needs 4 heights,
    // for 0, 1, 2 and 3.
    if (c->maxValue <= 0 || static_cast<int>(c->scaleList.size()) != c->maxValue + 1)
      r.Fail("a bottle needs a capacity and one height for each amount from 0 to it");
    return c;
  });
}

// --- a bowl ---------------------------------------------------------------

void BowlObj::ShowSelected(bool on) {
  if (selectObj) selectObj->SetActive(on);
}

// --- a bottle -------------------------------------------------------------

void BottleObj::SetNum(int n) {
  // The amount is held between 0 and the capacity: with a capacity of 5, 7 becomes 5. At 0 the
  // kind is wiped as well, so an emptied bottle accepts another liquid. When filling, call this
  // before SetKind.
  num = std::clamp(n, 0, maxValue);
  if (water && num < static_cast<int>(scaleList.size())) water->GetNode()->size.y = scaleList[num];
  if (waterObj) waterObj->SetActive(num > 0);
  if (num == 0) waterValue = {};
}

// waterValue says which liquid is in the bottle, not how much; the amount is in num. A kind
// without a colour is still recorded and the old tint stays.
void BottleObj::SetKind(const Mix& kind) {
  waterValue = kind;
  if (kind.Empty() || !selfObj) return;
  if (const Color* c = selfObj->ColourOf(kind)) {
    Recolour(water, *c);
    Recolour(bottomWater, *c);
  }
}

void BottleObj::ShowSelected(bool on) {
  if (selectObj) selectObj->SetActive(on);
}

void BottleObj::HideRing() {
  if (pressIconImg) {
    // The fill tween is killed before the ring is set full, or it would go on draining it.
    Tw::Kill(pressIconImg);
    pressIconImg->fillAmount = 1;
  }
  if (pressIcon) pressIcon->SetActive(false);
}

// Starts a hold on a bottle that has something in it. The ring drains over the same time as
// pressTimer, but it is just the picture: FixedUpdate decides by the timer.
void BottleObj::OnPress() {
  if (!selfObj || num <= 0 || selfObj->finish || !selfObj->startGame || selfObj->isCooking || PanelBase::Busy())
    return;
  isPress = true;
  pressTimer = kHoldSeconds;
  if (pressIcon) pressIcon->SetActive(true);
  if (pressIconImg) {
    Tw::Kill(pressIconImg);
    pressIconImg->fillAmount = 1;
    Tw::Fill(pressIconImg, 0, kHoldSeconds);
  }
}

void BottleObj::OnUp() {
  if (!isPress) return;  // a hold that ran its time keeps its ring for the tap that empties
  isPress = false;
  pressTimer = kHoldSeconds;
  HideRing();
}

void BottleObj::FixedUpdate(float dt) {
  if (!isPress) return;
  pressTimer -= dt;
  if (pressTimer > 0) return;
  isPress = false;
  pressTimer = kHoldSeconds;
  // A finished hold empties nothing yet; it arms the bottle, and the next OnSelect does the
  // emptying. isPress is already false, so OnUp leaves the ring alone.
  isClearMode = true;
}

// --- the panel ------------------------------------------------------------

const Color* BottleGameObj::ColourOf(const Mix& kind) const {
  // The keys hold 0 or 1 for each liquid, so a mix with amounts must be reduced by Presence()
  // first. The pointer leads into waterDic, which is filled once in AwakePanel.
  auto it = waterDic.find(kind);
  return it == waterDic.end() ? nullptr : &it->second;
}

bool BottleGameObj::BindBowl(BowlObj*& bowl, const char* path) {
  if (!Bind(bowl, path)) return false;
  Node* n = bowl->GetNode();
  bowl->selfBottleObj = this;
  bowl->selfBtn = n->Get<Button>();
  bowl->selfImg = Part<Image>(n, "Content");
  bowl->selectObj = n->FindPath("Select");
  // The variable number must be positive because the bowl's filling is stored under it.
  if (!bowl->selfBtn || !bowl->selfImg || !bowl->selectObj || bowl->selfVarIndex <= 0) {
    Log::Error(std::string("灶台：小碗") + path + "缺少按钮、内容、高亮或变量");
    return false;
  }
  bowl->selfImg->GetNode()->SetActive(false);
  bowl->ShowSelected(false);
  // The listener captures this copy of the pointer, since bowl itself is a reference to a panel
  // member.
  BowlObj* b = bowl;
  bindings_.emplace_back(b->selfBtn, b->selfBtn->AddListener([this, b] { OnSelfBtnClick(b); }));
  return true;
}

bool BottleGameObj::BindBottle(BottleObj*& bottle, const char* path) {
  if (!Bind(bottle, path)) return false;
  Node* n = bottle->GetNode();
  bottle->selfObj = this;
  bottle->selfButton = n->Get<Button>();
  bottle->holdButton = n->Get<HoldButton>();
  bottle->waterObj = n->FindPath("WaterObj");
  bottle->water = Part<Image>(n, "WaterObj/Water");
  bottle->bottomWater = Part<Image>(n, "WaterObj/BottomWater");
  bottle->pressIcon = n->FindPath("PressIcon");
  bottle->pressIconImg = Part<Image>(n, "PressIcon");
  bottle->selectObj = n->FindPath("Select");
  if (!bottle->selfButton || !bottle->holdButton || !bottle->waterObj || !bottle->water || !bottle->bottomWater ||
      !bottle->pressIcon || !bottle->pressIconImg || !bottle->selectObj) {
    Log::Error(std::string("灶台：瓶子") + path + "缺少部件");
    return false;
  }
  BottleObj* b = bottle;
  bindings_.emplace_back(b->selfButton, b->selfButton->AddListener([this, b] { OnSelect(b); }));
  // Press and release come from the HoldButton and the tap from the Button on the same node, so a
  // bottle has three listeners in two lists.
  holds_.emplace_back(b->holdButton, b->holdButton->AddPressListener([b] { b->OnPress(); }));
  holds_.emplace_back(b->holdButton, b->holdButton->AddReleaseListener([b] { b->OnUp(); }));
  // Starts empty, without ring or highlight, whatever the template shows.
  b->Clear();
  b->HideRing();
  b->ShowSelected(false);
  return true;
}

void BottleGameObj::AwakePanel() {
  // The keys are in the order water, honey, mulberry, the same order as in FillBowl, so {1, 1, 0}
  // is water with honey.
  waterDic = {{{1, 0, 0}, waterColor},      {{0, 1, 0}, honeyColor},         {{0, 0, 1}, mulberryColor},
              {{1, 1, 0}, waterHoneyColor}, {{0, 1, 1}, honeyMulberryColor}, {{1, 0, 1}, mulberryWaterColor},
              {{1, 1, 1}, allFixColor}};
  Bind(potObj, "PotObj");
  Bind(potWater, "PotObj/PotWater");
  Bind(potBtn, "PotBtn");
  Bind(burningPotObj, "BurningPotObj");
  Bind(bigBowl, "BigBowl");
  Bind(bigBowlHold, "BigBowl");
  Bind(bigBowlWater, "BigBowl/BigBowlWater");
  Bind(pressIcon, "BigBowl/PressIcon");
  Bind(pressIconImg, "BigBowl/PressIcon");
  const bool parts = potObj && potWater && potBtn && burningPotObj && burningPotObj->Get<Image>() && bigBowl &&
                     bigBowlHold && bigBowlWater && pressIcon && pressIconImg;
  // Bottles and bowls are bound only if the other parts are there. The short-circuit stops at the
  // first failure; listeners added before it stay registered, and isOver makes the tap handlers
  // return.
  if (!parts || !BindBottle(smallBottle, "SmallBottle") || !BindBottle(bigBottle, "BigBottle") ||
      !BindBowl(bowl01, "Bowl01") || !BindBowl(bowl02, "Bowl02") || !BindBowl(bowl03, "Bowl03")) {
    isOver = true;  // nothing works on a kitchen that is not all there
    Log::Error("灶台：模板不完整");
    return;
  }
  bindings_.emplace_back(potBtn, potBtn->AddListener([this] { OnClickPot(); }));
  bindings_.emplace_back(bigBowl, bigBowl->AddListener([this] { OnFillBigBowl(); }));
  holds_.emplace_back(bigBowlHold, bigBowlHold->AddPressListener([this] { OnPressBigBowl(); }));
  holds_.emplace_back(bigBowlHold, bigBowlHold->AddReleaseListener([this] { OnUpBigBowl(); }));

  for (BowlObj* bowl : {bowl01, bowl02, bowl03}) {
    // The variable holds 1, 2 or 3 for the liquid; another value, such as the 0 read without a
    // GameManager, leaves the bowl empty.
    const int v = Var(bowl->selfVarIndex);
    if (v >= 1 && v <= 3) FillBowl(*bowl, v);
  }
  // Set directly and not through CheckBowl, because RefreshSkip runs at the end of this method
  // anyway.
  startGame = bowl01->Filled() && bowl02->Filled() && bowl03->Filled();
  finish = On(kSwitchPoured);
  // A pot filled on an earlier visit shows its water at once; otherwise the water is transparent
  // until PourIntoPot fades it in.
  potWater->color.a = finish ? kPotAlpha : 0;
  Recolour(potWater, allFixColor);
  // Cooked already: the pot is cold and empty of purpose.
  if (finish && Var(kChapterVariable) >= kChapterValue) isOver = true;
  bigBowlWater->GetNode()->SetActive(false);
  burningPotObj->SetActive(false);
  ResetBigBowlRing();
  RefreshSkip();
}

void BottleGameObj::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  for (auto& [h, id] : holds_) h->RemoveListener(id);
  bindings_.clear();
  holds_.clear();
  PanelBase::OnDestroy();
}

void BottleGameObj::WhileLeaving() { KillPanelTweens(GetNode()); }

void BottleGameObj::FillBowl(BowlObj& bowl, int value) {
  // The sprites, the kinds and kBowlItems share one order, and value must be 1 to 3: 2 takes index
  // 1, the honey sprite and {0, 1, 0}. The native size is applied after the sprite, as it depends
  // on it.
  const std::shared_ptr<const Sprite> sprites[3] = {waterSprite, honeySprite, mulberrySprite};
  const Mix kinds[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  bowl.itemIndex = kBowlItems[value - 1];
  bowl.fillValue = kinds[value - 1];
  bowl.selfImg->sprite = sprites[value - 1];
  bowl.selfImg->SetNativeSize();
  bowl.selfImg->GetNode()->SetActive(true);
}

void BottleGameObj::CheckBowl() {
  for (BowlObj* bowl : {bowl01, bowl02, bowl03})
    if (!bowl->Filled()) return;
  // The game starts once; later calls stop here and do not refresh the skip again.
  if (startGame) return;
  startGame = true;
  RefreshSkip();
}

void BottleGameObj::Deselect() {
  if (selectBowl) selectBowl->ShowSelected(false);
  if (selectBottle) selectBottle->ShowSelected(false);
  selectBowl = nullptr;
  selectBottle = nullptr;
}

void BottleGameObj::SelectBottle(BottleObj* bottle) {
  if (selectBottle) selectBottle->ShowSelected(false);
  selectBottle = bottle;
  bottle->ShowSelected(true);
}

void BottleGameObj::OnSelfBtnClick(BowlObj* bowl) {
  // With a bottle chosen a bowl does not react, so a bowl and a bottle are not chosen together.
  if (Busy() || finish || selectBottle || isCooking || isOver) return;
  if (!bowl->Filled()) {
    const int hand = HandItem();
    int value = 0;
    // An item's place in kBowlItems gives its value, and any of the three may go into any empty
    // bowl. 0 means the hand holds none of them.
    for (int i = 0; i < 3; ++i)
      if (kBowlItems[i] == hand) value = i + 1;
    if (value == 0) {
      SetBusy(true);
      ShowDialog(kDialogBowlEmpty, [] { SetBusy(false); });
      return;
    }
    TakeHandItem(hand);
    UseUpItem(hand);
    // Stored so that AwakePanel can fill the bowl again on a later visit.
    if (GameManager* gm = GameManager::Instance) gm->SetVariable(bowl->selfVarIndex, VariableData{value, 0});
    FillBowl(*bowl, value);
    CheckBowl();
    return;
  }
  if (!startGame) return;
  // A second tap on the chosen bowl puts it down again.
  if (selectBowl == bowl) {
    bowl->ShowSelected(false);
    selectBowl = nullptr;
    return;
  }
  if (selectBowl) selectBowl->ShowSelected(false);
  selectBowl = bowl;
  bowl->ShowSelected(true);
}

// What a tap does depends on what went before, tested in this order: empty a bottle armed by a
// hold, put the chosen one down, pour from a chosen bottle, fill from a chosen bowl, or else
// choose this bottle.
void BottleGameObj::OnSelect(BottleObj* bottle) {
  if (Busy() || finish || !startGame || isCooking || isOver) return;
  if (bottle->isClearMode) {
    bottle->Clear();
    bottle->HideRing();
    bottle->isClearMode = false;
    if (selectBottle) selectBottle->ShowSelected(false);
    selectBottle = nullptr;
    return;
  }
  if (selectBottle == bottle) {
    bottle->ShowSelected(false);
    selectBottle = nullptr;
    return;
  }
  // After the line the tapped bottle becomes the chosen one, so the next tap pours from it.
  auto refuse = [this, bottle] {
    SetBusy(true);
    ShowDialog(kDialogTwoKinds, [this, bottle] {
      SetBusy(false);
      SelectBottle(bottle);
    });
  };
  if (BottleObj* from = selectBottle) {
    from->ShowSelected(false);
    selectBottle = nullptr;
    if (from->num == 0) {
      SelectBottle(bottle);  // nothing to pour: the tapped bottle is chosen instead
    } else if (!(from->waterValue == bottle->waterValue) && bottle->num > 0) {
      refuse();
    } else {
      AudioController::PlayEffect(kPourSound);
      const Mix kind = from->waterValue;
      // Moves what fits and leaves the rest: from a bottle with 3 into one holding 4 of 5, 1
      // moves, giving 5 and 2. That is how amounts are measured.
      const int moved = std::min(bottle->Room(), from->num);
      bottle->SetNum(bottle->num + moved);
      bottle->SetKind(kind);
      from->SetNum(from->num - moved);
    }
  } else if (BowlObj* bowl = selectBowl) {
    if (bottle->num == 0 || bottle->waterValue == bowl->fillValue) {
      AudioController::PlayEffect(kPourSound);
      // A bowl fills the bottle to the brim and does not run out. With capacities of 5 and 3, say,
      // filling the large one and pouring into the small one leaves 2.
      bottle->SetNum(bottle->maxValue);
      bottle->SetKind(bowl->fillValue);
    } else {
      refuse();
    }
    // The bowl is put down after a refusal too, before the tapped bottle is chosen.
    bowl->ShowSelected(false);
    selectBowl = nullptr;
  } else {
    SelectBottle(bottle);
  }
  bottle->HideRing();
}

void BottleGameObj::ShowBigBowl() {
  if (bigBowlValue.Empty()) {
    bigBowlWater->GetNode()->SetActive(false);
    return;
  }
  // The tint depends on which liquids are present, not on their amounts: {2, 3, 0} looks like {1,
  // 1, 0}. Alpha is set to 1 because pouring into the pot fades it to 0.
  if (const Color* c = ColourOf(bigBowlValue.Presence())) bigBowlWater->color = Color{c->r, c->g, c->b, 1};
  bigBowlWater->GetNode()->SetActive(true);
}

void BottleGameObj::EmptyBigBowl() {
  bigBowlValue = {};
  bigBowlWater->GetNode()->SetActive(false);
}

// Also sets the timer back and ends the press, so it serves for a hold broken off, one completed
// and the opening of the panel.
void BottleGameObj::ResetBigBowlRing() {
  Tw::Kill(pressIconImg);
  pressIconImg->fillAmount = 1;
  pressIcon->SetActive(false);
  pressTimer = kHoldSeconds;
  isPress = false;
}

void BottleGameObj::OnFillBigBowl() {
  // startGame needs no test here, as a bottle can be chosen only after it is set.
  if (Busy() || finish || isCooking || isOver || !selectBottle) return;
  BottleObj* from = selectBottle;
  from->ShowSelected(false);
  selectBottle = nullptr;
  if (from->num == 0) return;  // an empty bottle pours nothing
  AudioController::PlayEffect(kPourSound);
  // The bottle's kind times its amount is added to the mix: {2, 0, 0} and a bottle with 3 of honey
  // give {2, 3, 0}. The whole bottle goes in, so the right amount must be measured beforehand.
  bigBowlValue = bigBowlValue + from->waterValue * from->num;
  from->Clear();
  from->HideRing();
  ShowBigBowl();
}

void BottleGameObj::OnPressBigBowl() {
  // An empty bowl starts no hold, and a mix already poured into the pot can no longer be thrown
  // away.
  if (Busy() || isPress || bigBowlValue.Empty() || isCooking || finish) return;
  isPress = true;
  pressTimer = kHoldSeconds;
  pressIcon->SetActive(true);
  pressIconImg->fillAmount = 1;
  Tw::Fill(pressIconImg, 0, kHoldSeconds);
}

void BottleGameObj::OnUpBigBowl() {
  // A lifted finger always ends the hold (even over a line that came up
  // meanwhile): the bowl is never emptied after the finger has gone.
  if (!isPress) return;
  ResetBigBowlRing();
}

void BottleGameObj::FixedUpdate(float dt) {
  // While the busy flag is up the timer stands still, so the bowl is not emptied during a line.
  if (!isPress || Busy()) return;
  pressTimer -= dt;
  if (pressTimer > 0) return;
  // Unlike a bottle, the big bowl is emptied as soon as the time is up, with no further tap.
  EmptyBigBowl();
  ResetBigBowlRing();
}

// Callers raise the busy flag first, and then() must lower it. Switch and finish are set before
// the animation starts, so the mix counts as poured from the first moment and the bowls and
// bottles stop reacting.
void BottleGameObj::PourIntoPot(std::function<void()> then) {
  pouring_ = true;
  Deselect();
  ResetBigBowlRing();
  Set(kSwitchPoured, true);
  finish = true;
  HideSkip();
  RefreshSkip();
  Log::Info("药汤倒进锅里了");
  Tw::Fade(bigBowlWater, 0, kFadeSeconds);
  AudioController::PlayEffect(kPourSound);
  Tw::Fade(potWater, kPotAlpha, kFadeSeconds).OnComplete([this, then] {
    ShowDialog(kDialogPoured, [this, then] {
      // The bowl's water has faded out by now, so it is hidden and its alpha put back to 1.
      bigBowlValue = {};
      bigBowlWater->GetNode()->SetActive(false);
      bigBowlWater->color.a = 1;
      pouring_ = false;
      then();
    });
  }, Life());
}

void BottleGameObj::Skip() {
  SetBusy(true);
  Deselect();
  // Puts the wanted mix in the bowl whatever was there, and shows it, so the pour that follows has
  // water of the right colour to fade.
  bigBowlValue = result;
  ShowBigBowl();
  PourIntoPot([this] {
    // The pot's find too, if it was never searched: nothing of the skip
    // waits for a second tap that leaving could lose.
    if (!On(kSwitchSearched)) {
      Give(kItemFireStarter);
      Set(kSwitchSearched, true);
    }
    SetBusy(false);
  });
}

// One tap does one step, chosen by the state: the first search gives an item, the next takes the
// mix, and after that the flint lights the fire.
void BottleGameObj::OnClickPot() {
  if (isOver || Busy() || isCooking || pouring_) return;
  if (!On(kSwitchSearched)) {
    Give(kItemFireStarter);
    Set(kSwitchSearched, true);
    return;
  }
  if (!finish) {
    SetBusy(true);
    // The amounts must match exactly. A wrong mix, or an empty bowl, brings a line and leaves the
    // contents as they are.
    if (!(bigBowlValue == result)) {
      ShowDialog(kDialogWrongMix, [] { SetBusy(false); });
      return;
    }
    PourIntoPot([] { SetBusy(false); });
    return;
  }
  if (!TakeHandItem(kItemFlint)) {
    SetBusy(true);
    ShowDialog(kDialogNoFlint, [] { SetBusy(false); });
    return;
  }
  Cook();
}

void BottleGameObj::Cook() {
  SetBusy(true);
  isCooking = true;
  UseUpItem(kItemFlint);
  HideSkip();
  RefreshSkip();
  Image* fire = burningPotObj->Get<Image>();
  // Made transparent before it is activated, or the fire would flash up at the template's alpha.
  fire->color.a = 0;
  burningPotObj->SetActive(true);
  AudioController::PlayEffect(kFireSound);
  Log::Info("灶火点着了");
  Tw::Fade(fire, 1, kFadeSeconds).OnComplete([this, fire] {
    ShowDialog(kDialogFire, [this, fire] {
      // The fire burns for one wait, then starts to fade, and the second wait gives the fade time
      // before the node is hidden.
      Tw::NewSequence()
          .AppendInterval(kCookWait)
          .AppendCallback([fire] { Tw::Fade(fire, 0, kFadeSeconds); }, Life())
          .AppendInterval(kCookWait)
          .AppendCallback([this] {
            // The medicine and the chapter variable come in the same callback. AwakePanel reads
            // that variable, together with the poured switch, to tell that the cooking is done.
            Give(kItemMedicine);
            if (GameManager* gm = GameManager::Instance)
              gm->SetVariable(kChapterVariable, VariableData{kChapterValue, 0});
            burningPotObj->SetActive(false);
            isOver = true;
            isCooking = false;
            SetBusy(false);
          }, Life())
          .SetLink(Life());
    });
  }, Life());
}

}  // namespace yh
