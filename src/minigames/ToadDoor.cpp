/*
 * Runs a dial lock behind a door opened with an item, and the closing scene that follows it.
 * PlaceKey uses up the item, saves the opened switch and slides the wings away. Spin then turns
 * the dial and records one character per move, until the fifth goes to Judge, which ends in
 * ClearBoard or Win. Win and Skip meet in PartAndEnd, which leads through ShowEnding to
 * BackToTitle. isRun marks an animation that must finish first and ending_ a puzzle that is over.
 * num and the circle's rotation describe the same position and must change together.
 */
#include "minigames/ToadDoor.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PageReader.h"
#include "minigames/PanelTweens.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/MainPanel.h"

namespace yh {

namespace {
// Reads as off when there is no GameManager.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}

// Prefers the stage's own panel and falls back to the global instance; with neither, nothing
// happens.
void SetMainPanelActive(bool active) {
  StageManager* stage = StageManager::Instance();
  MainPanel* panel = stage ? stage->mainPanel.Get() : MainPanel::Instance();
  if (!panel) panel = MainPanel::Instance();
  if (panel) panel->GetNode()->SetActive(active);
}

// A null parent or an index out of range gives null, so lookups can be nested, as SlotImage does,
// with one check at the end.
Node* ChildAt(const Node* n, int i) {
  if (!n || i < 0 || i >= static_cast<int>(n->Children().size())) return nullptr;
  return n->Children()[i].get();
}
}  // namespace

YH_PANEL_UNIT(ToadDoor) {
  // The two closing lines keep their defaults from the header unless the template supplies its
  // own.
  registry.Register("ToadDoor", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ToadDoor>();
    ReadSpriteList(r, "sprites", c->sprites);
    if (r.Has("value0")) r.Read("value0", c->value0);
    if (r.Has("value1")) r.Read("value1", c->value1);
    return c;
  });
}

int ToadDoor::SpinButtonCount() const { return numBtn ? static_cast<int>(numBtn->Children().size()) : 0; }

Button* ToadDoor::SpinButton(int i) const {
  Node* holder = ChildAt(numBtn, i);
  Node* b = ChildAt(holder, 0);
  return b ? b->Get<Button>() : nullptr;
}

Button* ToadDoor::DirectionButton(int k) const {
  Node* b = ChildAt(rotateBtn, k);
  return b ? b->Get<Button>() : nullptr;
}

Image* ToadDoor::SlotImage(int slot) const {
  Node* img = ChildAt(ChildAt(board, slot), 0);
  return img ? img->Get<Image>() : nullptr;
}

void ToadDoor::AwakePanel() {
  if (!(Bind(door, "Door") && Bind(toad, "Door/Toad") && Bind(doorBtn, "Door/DoorBtn") && Bind(game, "Game") &&
        Bind(bgL, "BgL") && Bind(bgR, "BgR") && Bind(circle, "Game/Circle") && Bind(numBtn, "Game/NumBtn") &&
        Bind(board, "Game/Board") && Bind(rotateBtn, "Game/RotateBtn") && Bind(endingImg, "EndingImg") &&
        Bind(endingText, "EndingText") && Bind(endingText1, "EndingText1") && Bind(chapter03Obj, "Chapter03") &&
        Bind(returnBtn, "ReturnBtn")))
    return;
  // The template must hold what the rules index: every spin's button, the
  // five slots with their images, both direction buttons, seven looks.
  bool ok = door->Children().size() >= 2 && sprites.size() == 7 && DirectionButton(0) && DirectionButton(1) &&
            SpinButtonCount() >= 1 && static_cast<int>(board->Children().size()) == kSlots;
  for (int i = 0; ok && i < SpinButtonCount(); ++i) ok = SpinButton(i) != nullptr;
  for (int s = 0; ok && s < kSlots; ++s) ok = SlotImage(s) != nullptr;
  if (!ok) {
    Log::Error("蟾蜍门：模板缺少转盘按钮、五个字格、两个方向键或七张图");
    // Clearing game turns the panel inert: PlaceKey, Spin, Skip and SkipOffered all test it first.
    game = nullptr;
    return;
  }
  // Every spin's move must land on a place the dial has.
  for (int i = 0; i < SpinButtonCount(); ++i)
    if (Moves(i) > kPlaces) Log::Warning("蟾蜍门：第" + std::to_string(i) + "个转盘按钮一次转过一整圈以上");

  password.clear();
  // Place 6 belongs to rotation 0. Changing one without the other would record characters the
  // pointer is not on.
  num = kStartPlace;
  circle->rotation = 0;
  toad->color.a = 0;
  for (int s = 0; s < kSlots; ++s) SlotImage(s)->color.a = 0;
  endingImg->color.a = 0;
  endingText->text.clear();
  endingText1->text.clear();
  chapter03Obj->color.a = 0;
  returnBtn->GetNode()->SetActive(false);
  // Sets dir as well as both button looks, so it has to run while isRun and ending_ are still
  // false.
  ChooseDirection(1);

  if (On(kSwitchOpened)) door->SetActive(false);
  listeners_.emplace_back(doorBtn, doorBtn->AddListener([this] { PlaceKey(); }));
  for (int i = 0; i < SpinButtonCount(); ++i)
    listeners_.emplace_back(SpinButton(i), SpinButton(i)->AddListener([this, i] { Spin(i); }));
  for (int k = 0; k < 2; ++k)
    listeners_.emplace_back(DirectionButton(k), DirectionButton(k)->AddListener([this, k] { ChooseDirection(k); }));
  RefreshSkip();
}

void ToadDoor::OnDestroy() {
  // The ending sequence is held in a member so that it can be stopped here, before the nodes it
  // animates go away.
  closing_.Kill();
  for (auto& [b, id] : listeners_) b->RemoveListener(id);
  listeners_.clear();
  PanelBase::OnDestroy();
}

void ToadDoor::WhileLeaving() { KillPanelTweens(GetNode()); }

bool ToadDoor::SkipOffered() const { return game && On(kSwitchOpened) && !ending_; }

void ToadDoor::PlaceKey() {
  if (!game || isRun || Busy() || On(kSwitchOpened)) return;
  if (!TakeHandItem(kItemKnob)) {
    SetBusy(true);
    ShowDialog(kDialogNoKnob, [] { SetBusy(false); });
    return;
  }
  // Blocks spins, direction changes and leaving until the wings are out. The switch is saved
  // before the glow starts, so the opened door does not depend on the animation finishing.
  isRun = true;
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchOpened, true);
  UseUpItem(kItemKnob);
  AudioController::PlayEffect("效果音2");
  Tw::Fade(toad, 1, kGlowSeconds).OnComplete([this] {
    Node* left = ChildAt(door, 0);
    Node* right = ChildAt(door, 1);
    Tw::MoveX(left, left->localPosition.x - kWingShift, kWingSeconds).SetEase(Ease::Linear);
    // Both wings take the same time, so the right one alone carries the follow-up for the pair.
    Tw::MoveX(right, right->localPosition.x + kWingShift, kWingSeconds).SetEase(Ease::Linear).OnComplete([this] {
      door->SetActive(false);
      isRun = false;
      RefreshSkip();
    }, Life());
  }, Life());
}

void ToadDoor::ChooseDirection(int k) {
  // Spin reads dir again when its turn ends. A change in mid-turn would move num the opposite way
  // from the circle.
  if (isRun || ending_ || k < 0 || k > 1) return;
  for (int j = 0; j < 2; ++j) {
    Image* look = DirectionButton(j) ? DirectionButton(j)->GetNode()->Get<Image>() : nullptr;
    if (look && sprites.size() == 7) look->sprite = sprites[j == k ? 6 : 5];
  }
  dir = k == 0 ? -1 : 1;
}

void ToadDoor::Spin(int i) {
  // A full board waits for its judgement: no spin writes past it.
  if (!game || isRun || ending_ || Busy() || static_cast<int>(password.size()) >= kSlots) return;
  if (i < 0 || i >= SpinButtonCount()) return;
  isRun = true;
  AudioController::PlayEffect("小鸡啄米");
  const int s = Moves(i);
  // Clockwise lowers the rotation. From the start, button 0 with dir 1 turns 3 places: to is 0 -
  // 90, the turn lasts 0.9 seconds, num goes from 6 to 3, and symbol[3] is 4, the first entry of
  // kCode. Button 3 turns 12 places, a full circle, and writes the character already under the
  // pointer.
  const float to = circle->rotation + static_cast<float>(dir) * (-kDegreesPerPlace * static_cast<float>(s));
  Tw::LocalRotate(circle, to, static_cast<float>(s) * kSecondsPerPlace, RotateMode::FastBeyond360)
      .OnComplete([this, s] {
        // A true modulo: a move of any length lands on one of the twelve.
        num = ((num - dir * s) % kPlaces + kPlaces) % kPlaces;
        // The stored value is both the index into sprites and the number Judge compares with
        // kCode.
        password.push_back(symbol[num]);
        const int slot = static_cast<int>(password.size()) - 1;
        Image* img = SlotImage(slot);
        img->sprite = sprites[symbol[num]];
        img->color.a = 0;
        // The fifth entry keeps the dial still until it has been judged.
        if (slot < kSlots - 1) isRun = false;
        // For the first four slots isRun is already off, so the next spin may start while this
        // character is still fading in.
        Tw::Fade(img, 1, kSymbolSeconds).OnComplete([this, slot] {
          if (slot == kSlots - 1) Judge();
        }, Life());
      }, Life());
}

void ToadDoor::Judge() {
  // Once the ending has begun, a late fade can no longer clear the board or win a second time.
  if (ending_ || static_cast<int>(password.size()) != kSlots) return;
  for (int k = 0; k < kSlots; ++k)
    if (password[k] != kCode[k]) {
      ClearBoard();
      return;
    }
  Win();
}

void ToadDoor::ClearBoard() {
  num = kStartPlace;
  password.clear();
  // A tween still running on the circle would overwrite the zero set next.
  Tw::Kill(circle);
  circle->rotation = 0;
  for (int s = 0; s < kSlots; ++s) {
    Tw::Kill(SlotImage(s)->GetNode());
    SlotImage(s)->color.a = 0;
  }
  // Releases the hold that the fifth spin left on.
  isRun = false;
}

void ToadDoor::Win() {
  AudioController::PlayEffect("效果音2");
  PartAndEnd();
}

void ToadDoor::Skip() {
  if (!game || ending_) return;
  KillPanelTweens(game);  // a spin under way is left where it is
  PartAndEnd();
}

// The win and the paid skip alike (the skip without the sound).
void ToadDoor::PartAndEnd() {
  // Set before RefreshSkip, because SkipOffered reads it. It is not cleared again, so BeforeLeave
  // refuses from here on and the return button is the way out.
  ending_ = true;
  isRun = true;
  RefreshSkip();
  HideSkip();
  if (skipBtn) skipBtn->GetNode()->SetActive(false);
  game->SetActive(false);
  if (exitBtn) exitBtn->GetNode()->SetActive(false);
  SetMainPanelActive(false);
  Tw::MoveX(bgL, bgL->localPosition.x - kPartShift, kPartSeconds).SetEase(Ease::Linear);
  Tw::MoveX(bgR, bgR->localPosition.x + kPartShift, kPartSeconds).SetEase(Ease::Linear).OnComplete([this] {
    ShowEnding();
  }, Life());
}

void ToadDoor::ShowEnding() {
  listeners_.emplace_back(returnBtn, returnBtn->AddListener([this] { BackToTitle(); }));
  // Built while paused and played once complete. The steps run one after another, 2 + 2 + 2 + 0.5
  // = 6.5 seconds, and only then does the return button appear.
  closing_ = Tw::NewSequence();
  closing_.Pause();
  closing_.Append(Tw::Fade(endingImg, 1, kEndingBgSeconds))
      .Append(Tw::TextReveal(endingText, value0, kLineSeconds, true))
      .Append(Tw::TextReveal(endingText1, value1, kLineSeconds, true))
      .Append(Tw::Fade(chapter03Obj, 1, kTitleSeconds))
      .SetLink(Life())
      .OnComplete([this] { returnBtn->GetNode()->SetActive(true); }, Life());
  closing_.Play();
}

void ToadDoor::BackToTitle() {
  // A second tap must not log the event or ask for the title twice.
  if (leaving_) return;
  leaving_ = true;
  // Stops the manager's tweens before the title is requested, so no callback runs into the change
  // of scene.
  if (TweenManager* m = TweenManager::For(GetNode())) m->KillAll();
  Statistics::Instance().Event("On_Click_Restart_Button");
  if (GameManager* gm = GameManager::Instance) gm->OnBackToTitle();
  else Log::Error("蟾蜍门：没有 GameManager，无法返回标题");
}

}  // namespace yh
