/*
 * Runs a room with two tasks: a row of vases to be ordered and turned to the right pictures, and a
 * dish that takes three offerings. Switches decide what the room shows on waking and which steps
 * are open. In the row, places and vases point at each other; a drag opens a gap, entering another
 * place shifts the gap there, and a drop fills it before CheckResult runs. Solving and skipping
 * both end in OnFinish, which frees the water bottle. The dish fills in any order, and CheckItem
 * cracks the altar after the third offering.
 */
#include "minigames/Vases.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kFade = 0.5f;
constexpr float kFinishDelay = 1.5f;
// Longer than the half second in which OnSkipBtnClick slides the vases home, so they have arrived
// before OnFinish runs.
constexpr float kSkipDelay = 1.6f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
// Restores the full colour, not just the alpha, so an offering laid earlier appears without its
// fade.
void Opaque(Image* img) {
  if (img) img->color = Color::White();
}
}  // namespace

YH_PANEL_UNIT(VasesGame) {
  registry.Register<VasesGame>("VasesGame");
  registry.Register<VasesDragObj>("VasesDragObj");
  registry.Register("VasesGrid", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<VasesGrid>();
    r.Read("selfIndex", c->selfIndex);
    r.Read("trueVase", c->trueVasePath);
    return c;
  });
  registry.Register("VasesObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<VasesObj>();
    r.Read("selfIndex", c->selfIndex);
    r.Read("resultIndex", c->resultIndex);
    r.Read("listIndex", c->listIndex);
    r.Read("vasesImgList", c->imageNames);
    // Optional in the template; a vase without the field keeps its default.
    if (r.Has("missing")) r.Read("missing", c->missing);
    return c;
  });
}

// --- VasesGrid ---------------------------------------------------------------

void VasesGrid::Awake() {
  // The first child with a VasesObj is taken as the one standing here; the panel makes the same
  // choice if it wakes earlier.
  for (const auto& child : GetNode()->Children())
    if (auto* v = child->Get<VasesObj>()) {
      selfVase = v;
      break;
    }
}

void VasesGrid::OnPointerEnter(const PointerEvent&) {
  // Matters just during a drag, when entering a place asks the row to move its gap here.
  if (selfManager && selfManager->isDrag) selfManager->MoveVases(selfIndex);
}

// --- VasesObj ----------------------------------------------------------------

void VasesObj::Awake() {
  selfIcon = GetNode()->Get<Image>();
  Engine* engine = GetEngine();
  AssetLoader* assets = engine ? engine->Assets() : nullptr;
  for (const std::string& name : imageNames) {
    // A name is split at its first slash, so "set/pic" loads "pic" from "set". A name without a
    // slash, or a missing loader, still adds an empty entry, which keeps the later pictures at the
    // indexes that listIndex and resultIndex use.
    size_t slash = name.find('/');
    std::shared_ptr<const Sprite> sprite;
    if (assets && slash != std::string::npos) sprite = assets->LoadSprite(name.substr(0, slash), name.substr(slash + 1));
    vasesImgList.push_back(sprite);
  }
  // An index outside the list falls back to the first picture, so the lookups that follow stay in
  // range.
  if (listIndex < 0 || listIndex >= static_cast<int>(vasesImgList.size())) listIndex = 0;
  ShowPicture();
}

void VasesObj::ShowPicture() {
  if (selfIcon && listIndex < static_cast<int>(vasesImgList.size()) && vasesImgList[listIndex])
    selfIcon->sprite = vasesImgList[listIndex];
}

// Links vase and place in both directions and centres the vase. The place it came from still
// points at it, so the caller has to refill or clear that one.
void VasesObj::StandIn(VasesGrid* grid) {
  if (!grid) return;
  GetNode()->SetParent(grid->GetNode(), false);
  GetNode()->localPosition = {0, 0};
  grid->selfVase = this;
  selfGrid = grid;
}

void VasesObj::OnBeginDrag(const PointerEvent& ev) {
  VasesGame* m = selfManager;
  if (!m || PanelBase::Busy() || m->isDrag || m->Finishing() || !selfGrid) return;
  m->isDrag = true;
  m->selectVases = this;
  // MoveVases uses this number as a position in gridList, so each place's selfIndex must equal its
  // order under Grids, counted from 0.
  m->selectIndex = selfGrid->selfIndex;
  // Both links are cut to make the gap. The vase's node stays under its old place until the drop
  // gives it a new one.
  selfGrid->selfVase = nullptr;
  selfGrid = nullptr;
  if (m_DraggingIcon) {
    Node* icon = m_DraggingIcon->GetNode();
    m_DraggingIcon->sprite = selfIcon ? selfIcon->sprite : nullptr;
    m_DraggingIcon->SetNativeSize();
    icon->SetActive(true);
    // The pointer is turned into the parent's coordinates because localPosition is measured there.
    if (Node* parent = icon->Parent()) icon->localPosition = parent->WorldToLocal(ev.position);
  }
  if (selfIcon) {
    // The vase is made invisible instead of inactive, and it stops catching the pointer, so what
    // lies beneath can receive the enter events that move the gap.
    selfIcon->color.a = 0;
    selfIcon->raycastTarget = false;
  }
}

void VasesObj::OnDrag(const PointerEvent& ev) {
  VasesGame* m = selfManager;
  // Follows just the vase that began the drag; events for another one are ignored.
  if (!m || !m->isDrag || m->selectVases != this || !m_DraggingIcon) return;
  Node* icon = m_DraggingIcon->GetNode();
  if (Node* parent = icon->Parent()) icon->localPosition = parent->WorldToLocal(ev.position);
}

void VasesObj::OnEndDrag(const PointerEvent&) {
  VasesGame* m = selfManager;
  if (!m || !m->isDrag || m->selectVases != this) return;
  m->isDrag = false;
  if (m_DraggingIcon) m_DraggingIcon->GetNode()->SetActive(false);
  // A drop always finds a place: the one the drag left empty.
  for (VasesGrid* g : m->gridList)
    if (!g->selfVase) {
      StandIn(g);
      break;
    }
  // Cleared after the vase is placed, so MoveVases refuses to shift anything until the next drag.
  m->selectIndex = -1;
  m->selectVases = nullptr;
  if (selfIcon) {
    selfIcon->color.a = 1;
    selfIcon->raycastTarget = true;
  }
  // Comes last, since Solved needs the dropped vase linked to its place again.
  m->CheckResult();
}

void VasesObj::OnClick(const PointerEvent&) {
  VasesGame* m = selfManager;
  // Once the row is solved (its finish under way) a tap changes nothing:
  // it would schedule the finish a second time.
  if (!m || m->isDrag || m->Finishing() || PanelBase::Busy()) return;
  Log::Info("OnClick");
  AudioController::PlayEffect("套娃");
  // Must come before the remainder below, which would divide by zero on an empty list.
  if (vasesImgList.empty()) return;
  // Steps round the list: with four pictures, index 3 goes back to 0.
  listIndex = (listIndex + 1) % static_cast<int>(vasesImgList.size());
  ShowPicture();
  m->CheckResult();
}

void VasesObj::OnPointerEnter(const PointerEvent& ev) {
  // Over another vase the finger is over that vase's place.
  if (selfGrid) selfGrid->OnPointerEnter(ev);
}

// --- VasesGame ---------------------------------------------------------------

void VasesGame::AwakePanel() {
  Node *mask = nullptr, *bottle = nullptr, *target = nullptr, *cover = nullptr, *grids = nullptr, *icon = nullptr;
  Node *hairpin = nullptr, *jade = nullptr, *paper = nullptr;
  Bind(vasesGame, "VasesGame");
  Bind(buddhistAltarObj, "BuddhistAltar");
  Bind(tipsObj, "TipsObj");
  Bind(crackObj, "BuddhistAltar/Crack");
  Bind(baseVasesObj, "Room/Row/BaseVases");
  Bind(putVasesObj, "Room/Row/PutVases");
  Bind(finishVasesObj, "Room/Row/FinishVases");
  Bind(smallHairpinObj, "Room/Dish/SmallHairpin");
  Bind(smallJadObj, "Room/Dish/SmallJade");
  Bind(smallBirthPaperObj, "Room/Dish/SmallBirthPaper");
  Bind(mask, "Room/Row/GameMask");
  Bind(bottle, "Room/WaterBottle");
  Bind(cover, "Room/ChessClose");
  Bind(target, "Room/Row/Slot/TargetVases");
  Bind(enterVasesGameBtn, "Room/Row/EnterVasesGameBtn");
  Bind(enterBuddhistAltarBtn, "Room/EnterBuddhistAltarBtn");
  Bind(tipsBtn, "Room/TipsBtn");
  Bind(exitVasesGameBtn, "VasesGame/ExitVasesGameBtn");
  Bind(exitBuddhistAltarBtn, "BuddhistAltar/ExitBuddhistAltarBtn");
  Bind(exitTipsBtn, "TipsObj/ExitTipsBtn");
  Bind(dishBtn, "BuddhistAltar/DishBtn");
  Bind(bigTipsBtn, "BuddhistAltar/BigTipsBtn");
  Bind(hairpin, "BuddhistAltar/DishBtn/HairpinImg");
  Bind(jade, "BuddhistAltar/DishBtn/JadeImg");
  Bind(paper, "BuddhistAltar/DishBtn/BirthPaperImg");
  Bind(grids, "VasesGame/Grids");
  Bind(icon, "VasesGame/DraggingIcon");
  // Stops before any listener is added, so no button can call a method that relies on a missing
  // node.
  if (!vasesGame || !buddhistAltarObj || !tipsObj || !crackObj || !baseVasesObj || !putVasesObj || !finishVasesObj ||
      !smallHairpinObj || !smallJadObj || !smallBirthPaperObj || !mask || !bottle || !cover || !target ||
      !enterVasesGameBtn || !enterBuddhistAltarBtn || !tipsBtn || !exitVasesGameBtn || !exitBuddhistAltarBtn ||
      !exitTipsBtn || !dishBtn || !bigTipsBtn || !hairpin || !jade || !paper || !grids || !icon)
    return;
  gameMask = mask->Get<Button>();
  waterBottle = bottle->Get<Button>();
  chessClose = cover->Get<Image>();
  targetVases = target->Get<Image>();
  hairpinImg = hairpin->Get<Image>();
  jadImg = jade->Get<Image>();
  birthPaperImg = paper->Get<Image>();
  Image* dragging = icon->Get<Image>();
  // Child order becomes the order of the row, which MoveVases shifts along.
  for (const auto& child : grids->Children())
    if (auto* g = child->Get<VasesGrid>()) gridList.push_back(g);
  for (VasesGrid* g : gridList) {
    g->selfManager = this;
    // The panel wakes before its places do: read who stands where here.
    if (!g->selfVase)
      for (const auto& child : g->GetNode()->Children())
        if (auto* v = child->Get<VasesObj>()) {
          g->selfVase = v;
          break;
        }
    // The path is looked up from Grids, because a place's right vase usually stands under another
    // place at the start.
    if (Node* t = g->trueVasePath.empty() ? nullptr : grids->FindPath(g->trueVasePath)) g->trueVase = t->Get<VasesObj>();
    if (g->selfVase) {
      g->selfVase->selfManager = this;
      g->selfVase->selfGrid = g;
      // The vases share one dragging picture, which is enough because isDrag allows a single drag
      // at a time.
      g->selfVase->m_DraggingIcon = dragging;
    }
    if (!g->trueVase) Log::Error("花瓶：第" + std::to_string(g->selfIndex) + "个位置没有它的花瓶");
  }
  icon->SetActive(false);
  if (!gameMask || !waterBottle || !chessClose || !targetVases) return;

  // 1. the row as the story left it
  if (On(kSwitchPlaced)) {
    // A solved row shows its finished form at once, and the bottle can be tapped unless it was
    // taken already.
    if (On(kSwitchSolved)) {
      putVasesObj->SetActive(false);
      baseVasesObj->SetActive(false);
      finishVasesObj->SetActive(true);
      chessClose->GetNode()->SetActive(false);
      if (On(kSwitchBottleTaken)) waterBottle->GetNode()->SetActive(false);
      else waterBottle->interactable = true;
    } else {
      // Repeats the end state of PutVasesEvent without its animation: the mask gone, the vase
      // opaque and at its slot's origin.
      gameMask->GetNode()->SetActive(false);
      targetVases->color = Color::White();
      targetVases->GetNode()->localPosition = {0, 0};
      putVasesObj->SetActive(true);
    }
  }
  // The missing vase stands in the puzzle only once it is in the row.
  ShowMissingVase(On(kSwitchPlaced));

  bindings_.emplace_back(gameMask, gameMask->AddListener([this] { PutVasesEvent(); }));
  bindings_.emplace_back(enterVasesGameBtn, enterVasesGameBtn->AddListener([this] { ShowVasesObj(); }));
  bindings_.emplace_back(exitVasesGameBtn, exitVasesGameBtn->AddListener([this] { HideVasesObj(); }));
  bindings_.emplace_back(enterBuddhistAltarBtn, enterBuddhistAltarBtn->AddListener([this] { ShowBuddhistAltar(); }));
  bindings_.emplace_back(exitBuddhistAltarBtn, exitBuddhistAltarBtn->AddListener([this] { HideBuddhistAltar(); }));
  bindings_.emplace_back(tipsBtn, tipsBtn->AddListener([this] { ShowTips(); }));
  bindings_.emplace_back(exitTipsBtn, exitTipsBtn->AddListener([this] { HideTips(); }));
  bindings_.emplace_back(waterBottle, waterBottle->AddListener([this] { GetWaterBottle(); }));
  bindings_.emplace_back(dishBtn, dishBtn->AddListener([this] { OnPutItem(); }));
  bindings_.emplace_back(bigTipsBtn, bigTipsBtn->AddListener([this] { OnShowBigTips(); }));

  // 2. the offerings
  crackObj->SetActive(On(kSwitchCracked));
  // Pairs each offering's switch with its large picture on the dish and its small one in the room,
  // so that both views agree after a return.
  const std::pair<int, std::pair<Image*, Node*>> laid[] = {{kSwitchHairpin, {hairpinImg, smallHairpinObj}},
                                                           {kSwitchBirthPaper, {birthPaperImg, smallBirthPaperObj}},
                                                           {kSwitchJade, {jadImg, smallJadObj}}};
  for (const auto& [sw, shown] : laid)
    if (On(sw)) {
      Opaque(shown.first);
      shown.second->SetActive(true);
    }
  RefreshSkip();
}

void VasesGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

// While the missing vase is hidden the row cannot be solved, because Solved asks for an active
// vase in each place.
void VasesGame::ShowMissingVase(bool shown) {
  for (VasesGrid* g : gridList)
    if (g->trueVase && g->trueVase->missing) g->trueVase->GetNode()->SetActive(shown);
}

// Changes a view under the screen's cover. The swap runs in the cover's callback, the uncovering
// is sent after it, and what should follow goes along as the second callback. That one is not
// wrapped here, so callers pass it through Guard themselves.
void VasesGame::Behind(std::function<void()> swap, std::function<void()> then) {
  ShowMask cover;
  cover.callBack = Guard([swap = std::move(swap), then = std::move(then)] {
    if (swap) swap();
    HideMask uncover;
    uncover.callBack = then;
    Bus::Instance().Send(uncover);
  });
  Bus::Instance().Send(cover);
}

void VasesGame::PutVasesEvent() {
  if (Busy() || On(kSwitchPlaced)) return;
  SetBusy(true);
  int hand = HandItem();
  // Any held item is taken from the hand before the check, so a wrong one is put down as well; a
  // negative value means empty hands.
  if (hand >= 0) TakeHandItem(hand);
  if (hand != kItemVase) {
    ShowDialog(kDialogNoVase, [] { SetBusy(false); });
    return;
  }
  // The vase is used up and the switch set before the animation, so the two cannot come apart if
  // it is cut short. ShowPlaced afterwards changes just the view, which AwakePanel can rebuild
  // from the switch.
  UseUpItem(kItemVase);
  Set(kSwitchPlaced, true);
  Tw::Fade(targetVases, 1, kFade).OnComplete([this] {
    Tw::Move(targetVases->GetNode(), Vec2{0, 0}, kFade).OnComplete([this] { ShowPlaced(); }, Life());
  }, Life());
}

void VasesGame::ShowPlaced() {
  // Busy has been held through the fade and the slide, half a second each.
  SetBusy(false);
  putVasesObj->SetActive(true);
  gameMask->GetNode()->SetActive(false);
  ShowMissingVase(true);
  RefreshSkip();
}

void VasesGame::ShowVasesObj() {
  if (Busy()) return;
  // A solved row is not opened again; the player gets a line instead.
  if (On(kSwitchSolved)) {
    SetBusy(true);
    ShowDialog(kDialogSolved, [] { SetBusy(false); });
    return;
  }
  SetBusy(true);
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(kProgressVariable, VariableData{kProgressOnEntry, 0});
  Behind([this] { vasesGame->SetActive(true); }, Guard([this] {
           if (!On(kSwitchIntroShown)) {
             ShowDialog(kDialogIntro, [] {
               // Written when the introduction has been read, so breaking it off leaves it to be
               // shown at the next entry.
               Set(kSwitchIntroShown, true);
               SetBusy(false);
             });
           } else {
             SetBusy(false);
           }
         }));
}

void VasesGame::HideVasesObj() {
  // Closing is refused during a drag, when one place is empty and a vase hangs on the pointer.
  if (Busy() || isDrag) return;
  SetBusy(true);
  Behind([this] { vasesGame->SetActive(false); }, Guard([] { SetBusy(false); }));
}

void VasesGame::ShowBuddhistAltar() {
  if (Busy()) return;
  SetBusy(true);
  Behind([this] { buddhistAltarObj->SetActive(true); }, Guard([] { SetBusy(false); }));
}

void VasesGame::HideBuddhistAltar() {
  if (Busy()) return;
  SetBusy(true);
  Behind([this] { buddhistAltarObj->SetActive(false); }, Guard([] { SetBusy(false); }));
}

void VasesGame::ShowTips() { tipsObj->SetActive(true); }
void VasesGame::HideTips() { tipsObj->SetActive(false); }

void VasesGame::OnShowBigTips() {
  if (Busy()) return;
  SetBusy(true);
  ShowDialog(kDialogBigTips, [] { SetBusy(false); });
}

// Moves the gap to the given place by shifting the vases between by one. With the gap at 1 and the
// pointer entering 3, the vase at 2 goes to 1, the one at 3 goes to 2, and 3 becomes the gap. An
// index outside the row, no drag under way or the gap's own place changes nothing.
void VasesGame::MoveVases(int index) {
  int n = static_cast<int>(gridList.size());
  if (index < 0 || index >= n || selectIndex < 0 || selectIndex >= n || index == selectIndex) return;
  if (selectIndex < index) {
    // Starts at the gap and works towards the pointer, so each vase moves into a place that is
    // already free.
    for (int i = selectIndex; i < index; ++i)
      if (VasesObj* v = gridList[i + 1]->selfVase) v->StandIn(gridList[i]);
      else gridList[i]->selfVase = nullptr;
  } else {
    // The same towards lower places: with the gap at 3 and the pointer at 1, the vase at 2 goes to
    // 3 and the one at 1 goes to 2.
    for (int i = selectIndex; i > index; --i)
      if (VasesObj* v = gridList[i - 1]->selfVase) v->StandIn(gridList[i]);
      else gridList[i]->selfVase = nullptr;
  }
  selectIndex = index;
  // The last vase shifted is still linked from here, as StandIn does not clear its old place.
  // Without this line the drop would find no empty place.
  gridList[index]->selfVase = nullptr;
}

// A place is right when an active vase stands in it, belongs to it by selfIndex and shows its
// resultIndex picture. The gap of a drag has no vase and so fails.
bool VasesGame::Solved() const {
  if (gridList.empty()) return false;
  for (const VasesGrid* g : gridList) {
    const VasesObj* v = g->selfVase;
    if (!v || !v->GetNode()->ActiveSelf()) return false;
    if (v->selfIndex != g->selfIndex || v->listIndex != v->resultIndex) return false;
  }
  return true;
}

void VasesGame::CheckResult() {
  if (finishing_ || !Solved()) return;
  // Set at once, so taps and drags stop during the delay and the finish cannot be scheduled twice.
  finishing_ = true;
  SetBusy(true);
  HideSkip();
  Invoke("OnFinish", kFinishDelay, [this] { OnFinish(); });
}

void VasesGame::OnFinish() {
  // Written before RefreshSkip and before the views change; from here on the row counts as solved
  // whatever happens to the animation.
  Set(kSwitchSolved, true);
  gameMask->GetNode()->SetActive(true);
  finishVasesObj->SetActive(true);
  putVasesObj->SetActive(false);
  baseVasesObj->SetActive(false);
  AudioController::PlayEffect("开门音效");
  RefreshSkip();
  Behind([this] { vasesGame->SetActive(false); }, Guard([this] {
           // The cover over the bottle fades after the room is in view again, and the bottle takes
           // taps when that fade is done.
           SetBusy(true);
           Tw::Fade(chessClose, 0, kFade).OnComplete([this] {
             chessClose->GetNode()->SetActive(false);
             waterBottle->interactable = true;
             SetBusy(false);
           }, Life());
         }));
}

bool VasesGame::SkipOffered() const { return On(kSwitchPlaced) && !On(kSwitchSolved) && !finishing_; }

void VasesGame::Skip() {
  SetBusy(true);
  // Bought from the room, before the row was ever entered: the skip is the
  // entry as well, or the story would wait for it (the night court's arrival
  // needs the entry's step), and the row's introduction is past. Never
  // lowers a later step.
  if (GameManager* gm = GameManager::Instance; gm && gm->GetVariable(kProgressVariable) < kProgressOnEntry)
    gm->SetVariable(kProgressVariable, VariableData{kProgressOnEntry, 0});
  Set(kSwitchIntroShown, true);
  OnSkipBtnClick();
}

void VasesGame::OnSkipBtnClick() {
  if (finishing_) return;
  finishing_ = true;
  SetBusy(true);
  for (VasesGrid* g : gridList) {
    VasesObj* v = g->trueVase;
    if (!v) continue;
    // The picture of the right painting, in its own place (the fields that
    // record the arrangement stay as they were).
    Node* n = v->GetNode();
    // Keeps the vase where it is on the screen while its parent changes, so the move below glides
    // from there to the place's origin.
    n->SetParent(g->GetNode(), true);
    // The right picture is shown without touching listIndex; a missing one leaves the old picture
    // standing.
    if (v->selfIcon && v->resultIndex < static_cast<int>(v->vasesImgList.size()) && v->vasesImgList[v->resultIndex])
      v->selfIcon->sprite = v->vasesImgList[v->resultIndex];
    n->SetActive(true);
    Tw::Move(n, Vec2{0, 0}, kFade);
  }
  Invoke("OnFinish", kSkipDelay, [this] { OnFinish(); });
}

void VasesGame::OnPutItem() {
  // Once the altar has cracked the dish takes nothing more.
  if (Busy() || On(kSwitchCracked)) return;
  SetBusy(true);
  int hand = HandItem();
  if (hand >= 0) TakeHandItem(hand);
  struct Offering {
    int item, sw;
    Image* img;
    Node* small;
  };
  const Offering offerings[] = {{kItemJade, kSwitchJade, jadImg, smallJadObj},
                                {kItemBirthPaper, kSwitchBirthPaper, birthPaperImg, smallBirthPaperObj},
                                {kItemHairpin, kSwitchHairpin, hairpinImg, smallHairpinObj}};
  for (const Offering& o : offerings) {
    // An offering counts if it is the held item and not laid before. Anything else, empty hands
    // included, runs through the loop to the line at the end.
    if (hand != o.item || On(o.sw)) continue;
    if (GameManager* gm = GameManager::Instance) gm->RemoveItem(o.item, -1);
    // The item and its switch are settled before the fade, and CheckItem reads the switches after
    // it.
    Set(o.sw, true);
    o.small->SetActive(true);
    Tw::Fade(o.img, 1, kFade).OnComplete([this] { StartRoutine(CheckItem()); }, Life());
    return;
  }
  ShowDialog(kDialogNotForDish, [] { SetBusy(false); });
}

Routine VasesGame::CheckItem() {
  // Runs after each offering; the first two end here and give control back, whatever their order.
  if (!On(kSwitchHairpin) || !On(kSwitchBirthPaper) || !On(kSwitchJade)) {
    SetBusy(false);
    co_return;
  }
  co_await Wait(1.5f);
  AudioController::PlayEffect("镜子碎裂");
  Set(kSwitchCrackHint, true);
  UnlockTips(TargetTipsData{46, 0});
  crackObj->SetActive(true);
  // This switch shuts the dish in OnPutItem and shows the crack when the panel wakes again.
  Set(kSwitchCracked, true);
  Set(kSwitchCrackStory, true);
  co_await Wait(1.0f);
  // Busy has been held since the offering was laid and is released when this line has been read.
  ShowDialog(kDialogCracked, [] { SetBusy(false); });
}

void VasesGame::GetWaterBottle() {
  if (Busy() || !On(kSwitchSolved) || On(kSwitchBottleTaken)) return;
  SetBusy(true);
  Image* img = waterBottle->GetNode()->Get<Image>();
  // The item, the switches and the hidden bottle go together in one step, run after the fade or at
  // once if the bottle has no picture to fade.
  auto take = [this] {
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemBottle, 1);
    Set(kSwitchBottleStory, true);
    Set(kSwitchBottleTaken, true);
    waterBottle->GetNode()->SetActive(false);
    UnlockTips(TargetTipsData{40, 3});
    SetBusy(false);
  };
  if (img) Tw::Fade(img, 0, kFade).OnComplete(take, Life());
  else take();
}

}  // namespace yh
