/*
 * Runs a desk of clickable objects whose lasting state is kept in game switches, items and one
 * progress variable. AwakePanel binds the nodes, attaches the handlers and shows or hides each
 * object from the switches. A handler normally checks Busy(), raises the flag, plays a fade or a
 * move, and writes switches and items in the completion callback, which also lowers the flag
 * again. The two photo frames are the involved part: TakePhotoOut and PutPhotoIn share the
 * switches for which frames are filled and in which order, and must leave them agreeing with each
 * other.
 */
#include "minigames/Desk.h"

#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "ui/AudioController.h"

namespace yh {

namespace {

constexpr float kFade = 0.5f;
constexpr float kKnifeStroke = 0.5f;
constexpr float kSettle = 0.6f;

// Reads the saved list directly; an index that was never stored counts as off.
bool On(int index) {
  const bool* v = GameManager::playerInfo.switchList.Find(index);
  return v && *v;
}

void SetOn(int index, bool value) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(index, value);
}

// A variable that was never stored counts as progress 0, below every step tested here.
int Progress() {
  const int* v = GameManager::playerInfo.variableList.Find(DeskObjGame::kProgressVariable);
  return v ? *v : 0;
}

void SetProgress(int value) {
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(DeskObjGame::kProgressVariable, VariableData{value, 0});
}

void Give(int item) {
  if (GameManager* gm = GameManager::Instance) gm->AddItem(item, 1);
}

void TakeAll(int item) {
  if (GameManager* gm = GameManager::Instance) gm->RemoveItem(item, -1);
}

// The item in hand, and the hand emptied: every desk handler that looks at
// the hand clears it, whatever it finds.
int TakeHand() {
  const int held = PanelBase::HandItem();
  if (held >= 0) PanelBase::TakeHandItem(held);
  return held;
}

// May give null for a button without a picture. AwakePanel refuses the panel if any button that
// fades lacks one, which is why later code uses the result unchecked.
Image* ImageOf(Button* b) { return b ? b->GetNode()->Get<Image>() : nullptr; }

void Show(Button* b, bool shown) {
  if (b) b->GetNode()->SetActive(shown);
}

}  // namespace

YH_PANEL_UNIT(Desk) {
  registry.Register("DeskObjGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DeskObjGame>();
    r.ReadSprite("photo02Sprite", c->photo02Sprite);
    r.ReadSprite("photo03Sprite", c->photo03Sprite);
    r.ReadSprite("brokenNewspaper", c->brokenNewspaper);
    return c;
  });
}

// Once switch 311 is on the answer is empty, because from then on the player may empty the frames.
// Before that, with 319 on, 321 off and 322 never stored, it is {321, 322}.
std::vector<int> DeskObjGame::MissingFirstOpeningSwitches(const SaveData& state) {
  std::vector<int> missing;
  const bool* tapeCut = state.switchList.Find(kSwitchTapeCut);
  if (tapeCut && *tapeCut) return missing;
  for (int index : kFirstOpeningSwitches) {
    const bool* v = state.switchList.Find(index);
    if (!v || !*v) missing.push_back(index);
  }
  return missing;
}

void DeskObjGame::AwakePanel() {
  // The chain stops at the first node that cannot be bound, and the return below comes before any
  // listener is attached, so an incomplete panel does not react to clicks.
  bool ok = Bind(newsPaper, "NewsPaper") && Bind(rock, "Rock") &&
            Bind(hellMoney, "HellMoney") && Bind(photo01, "Photo01") && Bind(photo04, "Photo04") &&
            Bind(photo02, "Photo02") && Bind(photo03, "Photo03") && Bind(emptyPhoto02, "EmptyPhoto02") &&
            Bind(emptyPhoto03, "EmptyPhoto03") && Bind(emptyPhoto04, "EmptyPhoto04") && Bind(lockItem, "LockItem") &&
            Bind(closeDrawer, "CloseDrawer") && Bind(openDrawer, "OpenDrawer") &&
            Bind(exitNewspaper, "ExitNewspaper") && Bind(newpaperPhoto, "NewspaperPhoto") &&
            Bind(newspaperText, "NewspaperText") && Bind(newspaperMask, "NewspaperMask") && Bind(keyObj, "KeyObj") &&
            Bind(targetKey, "TargetKey") && Bind(knifeObj, "KnifeObj") && Bind(knifeStartPos01, "KnifeStartPos01") &&
            Bind(knifeEndPos01, "KnifeEndPos01") && Bind(knifeStartPos02, "KnifeStartPos02") &&
            Bind(knifeEndPos02, "KnifeEndPos02");
  Node* tapes = nullptr;
  ok = ok && Bind(tapes, "Tapes");
  if (!ok) return;
  for (const auto& child : tapes->Children())
    if (Button* b = child->Get<Button>()) tapeBtn.push_back(b);
  // What fades must have a picture; without one the panel stays inert.
  std::vector<Button*> faded = {photo02, photo03, photo04, newsPaper, rock, hellMoney, newpaperPhoto, lockItem};
  faded.insert(faded.end(), tapeBtn.begin(), tapeBtn.end());
  for (Button* b : faded) {
    if (ImageOf(b)) continue;
    Log::Error("书桌：节点 \"" + b->GetNode()->Name() + "\" 没有图片");
    return;
  }

  auto bind = [this](Button* b, void (DeskObjGame::*fn)()) {
    // The listener id is kept with its button because OnDestroy needs both to remove it.
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(newsPaper, &DeskObjGame::ShowNewspaperObj);
  bind(rock, &DeskObjGame::GetRock);
  bind(photo01, &DeskObjGame::OnPhoto01Click);
  bind(photo02, &DeskObjGame::OnPhoto02Click);
  bind(photo03, &DeskObjGame::OnPhoto03Click);
  bind(photo04, &DeskObjGame::OnPhoto04Click);
  bind(emptyPhoto02, &DeskObjGame::OnEmptyPhoto02Click);
  bind(emptyPhoto03, &DeskObjGame::OnEmptyPhoto03Click);
  bind(emptyPhoto04, &DeskObjGame::OnEmptyPhoto04Click);
  bind(lockItem, &DeskObjGame::LockItemClick);
  // The buttons are named after the state they picture, so a click on the closed drawer opens it
  // and the other way round.
  bind(closeDrawer, &DeskObjGame::OpenDrawer);
  bind(openDrawer, &DeskObjGame::CloseDrawer);
  bind(hellMoney, &DeskObjGame::GetHellMoney);
  bind(exitNewspaper, &DeskObjGame::HideNewspaperObj);
  bind(newpaperPhoto, &DeskObjGame::GetNewspaperPhoto);
  bind(newspaperText, &DeskObjGame::ShowNewspaperText);
  for (Button* t : tapeBtn) bind(t, &DeskObjGame::OnTapeClick);

  for (Button* t : tapeBtn) Show(t, !On(kSwitchTapeCut));
  Show(rock, !On(kSwitchRock));
  Show(hellMoney, !On(kSwitchHellMoney));
  Show(photo04, On(kSwitchFrame4));
  Show(emptyPhoto04, !On(kSwitchFrame4));
  Show(photo02, On(kSwitchFrame2Filled));
  Show(emptyPhoto02, !On(kSwitchFrame2Filled));
  Show(photo03, On(kSwitchFrame3Filled));
  Show(emptyPhoto03, !On(kSwitchFrame3Filled));
  Show(lockItem, !On(kSwitchPadlockOpen));
  Show(newpaperPhoto, !On(kSwitchNewspaperPhoto));
  if (On(kSwitchNewspaperPhoto)) ImageOf(newsPaper)->sprite = brokenNewspaper;
  const bool swapped = On(kSwitchSwapped);
  // In the first order frame 2 shows the boy and frame 3 the girl; swapped, the two sprites change
  // places. This is set even for an empty frame, whose button stays hidden until PutPhotoIn picks
  // the sprite anew.
  ImageOf(photo02)->sprite = swapped ? photo03Sprite : photo02Sprite;
  ImageOf(photo03)->sprite = swapped ? photo02Sprite : photo03Sprite;
  Show(openDrawer, false);

  const std::vector<int> missing = MissingFirstOpeningSwitches(GameManager::playerInfo);
  if (!missing.empty()) {
    std::string list;
    for (int m : missing) list += (list.empty() ? "" : "、") + std::to_string(m);
    Log::Error("书桌：胶带剪开之前，内容应已打开开关 319、321、322（相框二、三有照片），缺少 " + list);
  }
}

void DeskObjGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

// --- the newspaper, remarks and pick-ups ---------------------------------------

void DeskObjGame::ShowNewspaperObj() {
  Log::Info("Show");
  if (!Busy()) newspaperMask->SetActive(true);
}

void DeskObjGame::HideNewspaperObj() {
  if (!Busy()) newspaperMask->SetActive(false);
}

// Does nothing while the panel is busy, so a caller must not raise the flag itself before calling.
void DeskObjGame::Remark(int group) {
  if (Busy()) return;
  SetBusy(true);
  ShowDialog(group, [] { SetBusy(false); });
}

void DeskObjGame::ShowNewspaperText() { Remark(kDialogNewspaper); }
void DeskObjGame::OnPhoto01Click() { Remark(kDialogPhotoRemark); }
void DeskObjGame::OnPhoto04Click() { Remark(kDialogPhotoRemark); }

void DeskObjGame::PickUp(Button* button, int switchIndex, int item, bool isNewspaper) {
  if (Busy()) return;
  SetBusy(true);
  if (isNewspaper) AudioController::PlayEffect("小广告");
  // The switch and the item change together at the end of the fade, so the object counts as taken
  // only when the player has it.
  Tw::Fade(ImageOf(button), 0, kFade).OnComplete([this, button, switchIndex, item, isNewspaper] {
    SetOn(switchIndex, true);
    Give(item);
    Show(button, false);
    if (isNewspaper) ImageOf(newsPaper)->sprite = brokenNewspaper;
    SetBusy(false);
  }, Life());
}

void DeskObjGame::GetRock() { PickUp(rock, kSwitchRock, kItemRock, false); }
void DeskObjGame::GetHellMoney() { PickUp(hellMoney, kSwitchHellMoney, kItemHellMoney, false); }
void DeskObjGame::GetNewspaperPhoto() { PickUp(newpaperPhoto, kSwitchNewspaperPhoto, kItemNewspaperPhoto, true); }

// --- the padlock and the drawer ---------------------------------------------------

void DeskObjGame::LockItemClick() {
  if (Busy()) return;
  // The hand is looked at only after the busy check, so a click during an animation does not empty
  // it. A wrong item does leave the hand.
  if (TakeHand() != kItemKey) return;
  SetBusy(true);
  keyObj->color.a = 0;
  keyObj->GetNode()->SetActive(true);
  Tw::Fade(keyObj, 1, kFade);
  Tw::Move(keyObj->GetNode(), targetKey->localPosition, kFade).OnComplete([this] {
    SetProgress(kProgressPadlock);
    AudioController::PlayEffect("开锁");
    SetOn(kSwitchPadlockOpen, true);
    Tw::Fade(keyObj, 0, kFade);
    Tw::Fade(ImageOf(lockItem), 0, kFade);
    // The wait of 0.6 s is longer than the 0.5 s fades, so the key and the padlock are invisible
    // before HideLock switches them off and lowers the busy flag.
    Invoke("HideLock", kSettle, [this] { HideLock(); });
  }, Life());
}

void DeskObjGame::HideLock() {
  Log::Info("Hide");
  Show(lockItem, false);
  keyObj->GetNode()->SetActive(false);
  TakeAll(kItemKey);
  SetBusy(false);
}

void DeskObjGame::OpenDrawer() {
  Log::Warning("打开抽屉");
  if (Busy() || !On(kSwitchPadlockOpen)) return;
  AudioController::PlayEffect("抽屉");
  Show(closeDrawer, false);
  Show(openDrawer, true);
}

void DeskObjGame::CloseDrawer() {
  if (Busy()) return;
  Show(openDrawer, false);
  Show(closeDrawer, true);
}

// --- the tape ------------------------------------------------------------------------

void DeskObjGame::OnTapeClick() {
  if (Busy()) return;
  if (TakeHand() != kItemKnife) {
    // Called before the busy flag goes up, as Remark would otherwise stay silent; it raises and
    // lowers the flag on its own.
    Remark(kDialogTapeNoKnife);
    return;
  }
  SetBusy(true);
  Node* knife = knifeObj->GetNode();
  knifeObj->color.a = 0;
  knife->SetActive(true);
  // Six steps of 0.5 s run one after another, 3 s in all: fade in, move to the first start, cut to
  // the first end, cross to the second start, cut to the second end, fade out.
  Sequence cut = Tw::NewSequence();
  cut.Append(Tw::Fade(knifeObj, 1, kKnifeStroke));
  for (Node* stop : {knifeStartPos01, knifeEndPos01, knifeStartPos02, knifeEndPos02})
    cut.Append(Tw::Move(knife, stop->localPosition, kKnifeStroke));
  cut.Append(Tw::Fade(knifeObj, 0, kKnifeStroke));
  cut.OnComplete([this] {
    // One switch stands for all the tape, so a click on any piece removes every piece.
    SetOn(kSwitchTapeCut, true);
    for (Button* t : tapeBtn)
      Tw::Fade(ImageOf(t), 0, kFade).OnComplete([t] { Show(t, false); }, Life());
    TakeAll(kItemKnife);
    SetProgress(kProgressTape);
    Invoke("TapeCut", kSettle, [] { SetBusy(false); });
  }, Life());
}

// --- the photo frames ----------------------------------------------------------------

void DeskObjGame::OnPhoto02Click() { TakePhotoOut(2); }
void DeskObjGame::OnPhoto03Click() { TakePhotoOut(3); }
void DeskObjGame::OnEmptyPhoto02Click() { PutPhotoIn(2); }
void DeskObjGame::OnEmptyPhoto03Click() { PutPhotoIn(3); }

void DeskObjGame::TakePhotoOut(int frame) {
  if (Busy() || !On(kSwitchTapeCut)) return;
  // Once the photos hang swapped and the story has taken that step, they
  // stay: a photo taken out then would be carried out of the chapter.
  if (Progress() >= kProgressSwapped && On(kSwitchSwapped) && On(kSwitchFrame2Filled) && On(kSwitchFrame3Filled))
    return;
  SetBusy(true);
  Button* photo = frame == 2 ? photo02 : photo03;
  // The empty frame goes on first, so it is already there behind the photo as that fades.
  Show(frame == 2 ? emptyPhoto02 : emptyPhoto03, true);
  Tw::Fade(ImageOf(photo), 0, kFade).OnComplete([frame, photo] {
    const int filled = frame == 2 ? kSwitchFrame2Filled : kSwitchFrame3Filled;
    if (!On(filled)) Log::Error("触发BUG");
    SetOn(filled, false);
    SetOn(kSwitchFrameEmptied, true);
    // Emptying either frame ends the both-filled state; PutPhotoIn restores it when the second
    // frame is filled again.
    SetOn(kSwitchBothRefilled, false);
    // Frame 2 holds the girl in the swapped arrangement, frame 3 in the first.
    const bool girl = frame == 2 ? On(kSwitchSwapped) : On(kSwitchFirstOrder);
    Give(girl ? kItemGirlPhoto : kItemBoyPhoto);
    Show(photo, false);
    SetBusy(false);
  }, Life());
}

// Frame is 2 or 3. Anything but one of the two photos is dropped from the hand and changes nothing
// else.
void DeskObjGame::PutPhotoIn(int frame) {
  if (Busy()) return;
  SetBusy(true);
  const int item = TakeHand();
  if (item != kItemGirlPhoto && item != kItemBoyPhoto) {
    SetBusy(false);
    return;
  }
  Button* photo = frame == 2 ? photo02 : photo03;
  const bool otherFilled = On(frame == 2 ? kSwitchFrame3Filled : kSwitchFrame2Filled);
  const bool girl = item == kItemGirlPhoto;
  ImageOf(photo)->sprite = girl ? photo03Sprite : photo02Sprite;
  // The swapped arrangement is the girl in frame 2 and the boy in frame 3.
  // It is complete only with the other frame filled: an earlier placement
  // can leave 320 on while that frame stands empty.
  const bool completesSwap = (frame == 2) == girl;
  // Must run before the order switches are written, because it asks for the order left by the
  // earlier placement. With both frames empty and progress 26, the girl into frame 2 finds 320 off
  // and only turns it on; the boy into frame 3 then finds 320 and 321 on and progress becomes 27.
  // The upper limit keeps a later step from being set back.
  if (completesSwap && On(kSwitchSwapped) && otherFilled && Progress() <= kProgressTape) SetProgress(kProgressSwapped);
  SetOn(kSwitchFirstOrder, !completesSwap);
  SetOn(kSwitchSwapped, completesSwap);
  // Only a placement in frame 3 writes this, so it keeps its value while that frame is empty or
  // frame 2 changes.
  if (frame == 3) SetOn(kSwitchFrame3HoldsBoy, !girl);
  FadeIn(photo, [this, frame, item] {
    Show(frame == 2 ? emptyPhoto02 : emptyPhoto03, false);
    SetOn(frame == 2 ? kSwitchFrame2Filled : kSwitchFrame3Filled, true);
    // The frame just filled is already marked, so testing the other one is enough to know that
    // both are full.
    if (On(frame == 2 ? kSwitchFrame3Filled : kSwitchFrame2Filled)) {
      SetOn(kSwitchFrameEmptied, false);
      SetOn(kSwitchBothRefilled, true);
    }
    TakeAll(item);
    SetBusy(false);
  });
}

void DeskObjGame::OnEmptyPhoto04Click() {
  if (Busy()) return;
  SetBusy(true);
  if (TakeHand() != kItemFamilyPhoto) {
    SetBusy(false);
    return;
  }
  SetProgress(kProgressFrame4);
  FadeIn(photo04, [this] {
    Show(emptyPhoto04, false);
    // The list includes 312, the switch AwakePanel reads to show this photo at the next opening.
    for (int s : kSwitchesFrame4) SetOn(s, true);
    SetOn(kSwitchFrame4Cleared, false);
    TakeAll(kItemFamilyPhoto);
    SetBusy(false);
  });
}

// The alpha is cleared before the button is shown, so the photo does not flash up at full
// strength. Callers hold the busy flag during the fade, and the callback has to lower it.
void DeskObjGame::FadeIn(Button* photo, std::function<void()> then) {
  Image* img = ImageOf(photo);
  img->color.a = 0;
  Show(photo, true);
  Tw::Fade(img, 1, kFade).OnComplete(std::move(then), Life());
}

}  // namespace yh
