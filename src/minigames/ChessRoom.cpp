/*
 * Runs a room with two puzzles, a shoe rack and a chess board, and the door that the board opens.
 * Points on the board form a graph with a line for each link; a tap selects a piece, a second tap
 * on a free neighbour sends it along the line, and its arrival triggers the check of the whole
 * board. The missing piece has to be put in before any move is accepted. Solving or skipping ends
 * in the same finish, which opens the door and shows the hand holding the item. Story switches
 * carry the state between openings.
 */
#include "minigames/ChessRoom.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
Image* ImageOf(Node* n) { return n ? n->Get<Image>() : nullptr; }
// Also resets the tint to white; a node without an image is left alone.
void SetAlpha(Node* n, float a) {
  if (Image* img = ImageOf(n)) img->color = Color{1, 1, 1, a};
}
}  // namespace

// --- ChessItem -----------------------------------------------------------------

void ChessItem::Awake() {
  selectItem = GetNode()->FindPath("Select");
  if (!resultPath.empty()) resultTran = RequireNode(resultPath);
}

void ChessItem::Start() {
  Listen<OnSkipChessGame>([this](const OnSkipChessGame&) { OnSkip(); });
}

void ChessItem::OnSelect(bool value) {
  if (selectItem) selectItem->SetActive(value);
}

void ChessItem::OnSkip() {
  Node* self = GetNode();
  if (!resultTran || !self->Parent()) return;
  OnSelect(false);
  // The target is turned into the parent's space because the piece still hangs under its point.
  // Only the picture moves: the points keep their old selfChess, and the skip finishes without
  // calling Solved.
  Tw::Move(self, self->Parent()->WorldToLocal(resultTran->WorldPosition()), kSkipGlide);
}

// --- ChessMovePath ---------------------------------------------------------------

void ChessMovePath::Awake() {
  movePath.clear();
  for (const auto& child : GetNode()->Children()) movePath.push_back(child.get());
  if (movePath.size() < 2) Log::Error("棋盘的线 " + GetNode()->Name() + " 少于两个路点");
}

// --- ChessObj ----------------------------------------------------------------------

void ChessObj::Awake() {
  selfBtn = GetNode()->Get<Button>();
  // If several children carry a ChessItem, the last one counts as the piece on this point.
  for (const auto& child : GetNode()->Children())
    if (auto* piece = child->Get<ChessItem>()) selfChess = piece;
  if (selfBtn) clickId_ = selfBtn->AddListener([this] { DoMove(); });
  else Log::Error("棋盘的点 " + GetNode()->Name() + " 没有按钮");
}

void ChessObj::OnDestroy() {
  if (selfBtn && clickId_) selfBtn->RemoveListener(clickId_);
  clickId_ = 0;
}

// An empty point counts as -1, so a targetIndex of -1 asks for the point to be empty, and 3 is met
// only by the piece with index 3.
bool ChessObj::CheckResult() const { return (selfChess ? selfChess->selfIndex : -1) == targetIndex; }

bool ChessObj::HasEmptyNeighbour() const {
  for (const ChessObj* next : nextObjList)
    if (next && !next->selfChess) return true;
  return false;
}

// The slot found here also indexes pathList and reverseList, which AwakePanel fills in step with
// nextObjList. Without a link the answer is -1.
int ChessObj::NeighbourSlot(const ChessObj* other) const {
  for (size_t i = 0; i < nextObjList.size(); ++i)
    if (nextObjList[i] == other) return static_cast<int>(i);
  return -1;
}

void ChessObj::UnSelect() {
  // The shared selection is cleared only if it is this point's, so another point's selection
  // survives.
  if (selfManager && selfManager->selectChessObj == this) selfManager->selectChessObj = nullptr;
  if (selfChess) selfChess->OnSelect(false);
}

// Handles a tap on any point. The selection is held by the room, not the point, so the tapped
// point looks there to learn whether this is a first or a second tap. Taps before the missing
// piece is placed or after the board is solved are ignored.
void ChessObj::DoMove() {
  if (!selfManager || PanelBase::Busy() || !On(ChessRoom::kSwitchPiecePlaced) || On(ChessRoom::kSwitchSolved))
    return;
  ChessObj* selected = selfManager->selectChessObj;
  // 1. nothing selected: a piece with somewhere to go is picked up
  if (!selected) {
    // A piece hemmed in on all sides can't be picked up, as it could not go anywhere.
    if (selfChess && HasEmptyNeighbour()) {
      selfManager->selectChessObj = this;
      selfChess->OnSelect(true);
    }
    return;
  }
  // 2. anything but a free neighbour puts the selected piece down again
  const int slot = selected->NeighbourSlot(this);
  ChessItem* piece = selected->selfChess;
  // An occupied neighbour or a distant point only drops the selection; picking up another piece
  // takes a further tap.
  if (slot < 0 || selfChess || !piece) {
    selected->UnSelect();
    return;
  }
  // 3. along the line between them, in the direction it is stored or back
  PanelBase::SetBusy(true);
  selfManager->SetMoving(true);
  std::vector<Vec2> points;
  ChessMovePath* line = slot < static_cast<int>(selected->pathList.size()) ? selected->pathList[slot] : nullptr;
  if (line) {
    for (Node* waypoint : line->movePath) points.push_back(waypoint->WorldPosition());
    // One line serves both directions. Stored as A, B, C for one end, it is followed as C, B, A
    // from the other.
    if (slot < static_cast<int>(selected->reverseList.size()) && selected->reverseList[slot])
      std::reverse(points.begin(), points.end());
  }
  // Without waypoints the piece goes straight to the tapped point.
  if (points.empty()) points.push_back(GetNode()->WorldPosition());
  Node* from = selected->GetNode();
  // The piece remains a child of the point it leaves until it arrives, so the path has to be given
  // in that point's space.
  for (Vec2& p : points) p = from->WorldToLocal(p);
  AudioController::PlayEffect("象棋");
  ChessObj* self = this;
  ChessRoom* room = selfManager;
  // 4. the piece belongs to this point once it arrives
  Tw::Path(piece->GetNode(), std::move(points), ChessRoom::kMoveSeconds)
      .OnComplete([self, selected, piece, room] {
        piece->GetNode()->SetParent(self->GetNode(), false);
        piece->GetNode()->localPosition = Vec2{0, 0};
        self->selfChess = piece;
        // Emptied before UnSelect, which then no longer finds the piece; its highlight is
        // therefore turned off by the separate call below.
        selected->selfChess = nullptr;
        selected->UnSelect();
        piece->OnSelect(false);
        room->SetMoving(false);
        // Comes last because it reads the pieces of all points, and because it decides whether the
        // busy flag is released.
        room->CheckResult();
      }, room->Life());
}

// --- ShoesObj ------------------------------------------------------------------------

void ShoesObj::Awake() {
  selfBtn = GetNode()->Get<Button>();
  selfShoes = GetNode()->FindPath("Shoes");
  if (selfBtn) clickId_ = selfBtn->AddListener([this] { OnBtnClick(); });
}

void ShoesObj::OnDestroy() {
  if (selfBtn && clickId_) selfBtn->RemoveListener(clickId_);
  clickId_ = 0;
}

void ShoesObj::OnBtnClick() {
  if (!selfShoes || !selfManager || PanelBase::Busy()) return;
  auto placeAt = [this](Vec2 pos) -> ShoesObj* {
    // Positions are compared for exact equality, so neighbouring places must differ by exactly 1
    // in x and have the same y.
    for (ShoesObj* s : selfManager->shoesObjList)
      if (s->selfPos.x == pos.x && s->selfPos.y == pos.y) return s;
    return nullptr;
  };
  // The right side is tried first, then the left. Shoes at (1, 0) with (2, 0) taken and (0, 0)
  // free move left; with both taken or absent nothing happens.
  ShoesObj* target = placeAt(selfPos + Vec2{1, 0});
  if (!target || target->selfShoes) target = placeAt(selfPos - Vec2{1, 0});
  if (!target || target->selfShoes) return;
  PanelBase::SetBusy(true);
  Node* shoes = selfShoes;
  // The places change owner before the slide starts, so the rack's records are already right when
  // the busy flag falls.
  target->selfShoes = shoes;
  selfShoes = nullptr;
  // The world position is kept on the change of parent, so the slide to x = 0 starts from where
  // the shoes were.
  shoes->SetParent(target->GetNode(), true);
  AudioController::PlayEffect("象棋");
  Tw::MoveX(shoes, 0, kSlide).OnComplete([] { PanelBase::SetBusy(false); }, selfManager->Life());
}

// --- ChessRoom -------------------------------------------------------------------------

YH_PANEL_UNIT(ChessGame) {
  registry.Register<ChessRoom>("ChessRoom");
  registry.Register<ChessMovePath>("ChessMovePath");
  registry.Register("ChessItem", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ChessItem>();
    r.Read("selfIndex", c->selfIndex);
    if (r.Has("resultTran")) r.Read("resultTran", c->resultPath);
    return c;
  });
  registry.Register("ChessObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ChessObj>();
    r.Read("targetIndex", c->targetIndex);
    // Links are read as names only; AwakePanel turns them into pointers once the points and lines
    // can be looked up.
    if (r.Has("nextObjList")) r.Read("nextObjList", c->nextNames);
    if (r.Has("pathList")) r.Read("pathList", c->pathNames);
    if (r.Has("reverseList")) r.Read("reverseList", c->reverseFlags);
    return c;
  });
  registry.Register("ShoesObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ShoesObj>();
    r.Read("selfPos", c->selfPos);
    return c;
  });
}

void ChessRoom::AwakePanel() {
  Node* points = nullptr;
  Node* lines = nullptr;
  Node* rack = nullptr;
  Node* input = nullptr;
  Node* finish = nullptr;
  Node* target = nullptr;
  Bind(showShoesBtn, "ShoesBtn");
  Bind(showChessBtn, "ChessBtn");
  Bind(closeDoorObj, "Door/Closed");
  Bind(openedDoorObj, "Door/Opened");
  Bind(handObj, "Door/Hand");
  Bind(shoesGameObj, "ShoesView");
  Bind(shoesGameExitBtn, "ShoesView/ExitBtn");
  Bind(rack, "ShoesView/Rack");
  Bind(chessGameObj, "ChessView");
  Bind(chessGameExitBtn, "ChessView/ExitBtn");
  Bind(points, "ChessView/Board/Points");
  Bind(lines, "ChessView/Board/Lines");
  Bind(chessMask, "ChessView/Board/PieceSocket");
  Bind(target, "ChessView/Board/MissingPiece");
  Bind(targetTrans, "ChessView/Board/MissingPieceTo");
  Bind(input, "ChessView/Board/Points/Point0/Piece0");
  Bind(finish, "ChessView/Board/FinishLine");
  if (!showShoesBtn || !showChessBtn || !closeDoorObj || !openedDoorObj || !handObj ||
      !shoesGameObj || !shoesGameExitBtn || !rack || !chessGameObj || !chessGameExitBtn || !points || !lines ||
      !chessMask || !target || !targetTrans || !input || !finish)
    return;
  targetChess = target->Get<Image>();
  finishChessLine = finish->Get<Image>();
  inputChess = input->Get<ChessItem>();

  // The board: every point and its neighbours by name; a line used from its
  // other end is the same line followed backwards.
  for (const auto& child : points->Children())
    if (auto* p = child->Get<ChessObj>()) chessObjList.push_back(p);
  auto pointNamed = [this](const std::string& name) -> ChessObj* {
    for (ChessObj* p : chessObjList)
      if (p->GetNode()->Name() == name) return p;
    return nullptr;
  };
  for (ChessObj* p : chessObjList) {
    p->selfManager = this;
    // Uneven lists are reported but still used: the loop runs over the neighbour names and guards
    // its access to the other two.
    if (p->nextNames.size() != p->pathNames.size() || p->nextNames.size() != p->reverseFlags.size())
      Log::Error("棋盘的点 " + p->GetNode()->Name() + " 的邻点、线和方向数目不一致");
    for (size_t i = 0; i < p->nextNames.size(); ++i) {
      ChessObj* next = pointNamed(p->nextNames[i]);
      Node* lineNode = i < p->pathNames.size() ? lines->FindPath(p->pathNames[i]) : nullptr;
      ChessMovePath* line = lineNode ? lineNode->Get<ChessMovePath>() : nullptr;
      if (!next || !line) {
        Log::Error("棋盘的点 " + p->GetNode()->Name() + " 找不到邻点或线 " + p->nextNames[i]);
        // A bad link is left out of all three lists, which keeps their slots aligned. If the
        // second of three neighbours is missing, the third takes slot 1 with its own line and
        // direction.
        continue;
      }
      p->nextObjList.push_back(next);
      p->pathList.push_back(line);
      // A missing direction flag counts as forward.
      p->reverseList.push_back(i < p->reverseFlags.size() && p->reverseFlags[i] != 0);
    }
  }
  for (const auto& child : rack->Children())
    if (auto* s = child->Get<ShoesObj>()) {
      s->selfManager = this;
      shoesObjList.push_back(s);
    }

  // 1. bindings
  auto bind = [this](Button* b, std::function<void()> fn) { bindings_.emplace_back(b, b->AddListener(std::move(fn))); };
  bind(showShoesBtn, [this] { ShowShoesGame(); });
  bind(showChessBtn, [this] { ShowChessGame(); });
  bind(chessGameExitBtn, [this] { HideChessGame(); });
  bind(shoesGameExitBtn, [this] { HideShoesGame(); });
  if (Button* door = closeDoorObj->Get<Button>()) bind(door, [this] { OnDoorClick(); });
  bind(handObj, [this] { GetItem(); });
  bind(chessMask, [this] { PutChess(); });

  // 2. what the story already did here
  shoesGameObj->SetActive(false);
  chessGameObj->SetActive(false);
  handObj->GetNode()->SetActive(false);
  // A solved board with the item still waiting shows the open door and the hand; once the item is
  // taken the door is shut again. An unsolved board leaves the door as the layout has it.
  if (On(kSwitchSolved)) {
    if (On(kSwitchItemTaken)) {
      handObj->GetNode()->SetActive(false);
    } else {
      SetAlpha(closeDoorObj, 1);
      closeDoorObj->SetActive(false);
      SetAlpha(handObj->GetNode(), 1);
      handObj->GetNode()->SetActive(true);
    }
  }
  const bool placed = On(kSwitchPiecePlaced);
  // The socket and the loose piece stand in for the piece on the board: before placing the first
  // two are active, afterwards only the third.
  chessMask->GetNode()->SetActive(!placed);
  targetChess->GetNode()->SetActive(!placed);
  // Starts transparent, as PutChess fades it in.
  targetChess->color.a = 0;
  inputChess->GetNode()->SetActive(placed);
  finishChessLine->GetNode()->SetActive(false);

  // 3. the story stands here on every opening
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(kProgressVariable, VariableData{kProgressOnOpen, 0});
}

void ChessRoom::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

// A board without points counts as unsolved; otherwise a failed setup would pass as a win.
bool ChessRoom::Solved() const {
  for (const ChessObj* p : chessObjList)
    if (!p->CheckResult()) return false;
  return !chessObjList.empty();
}

// Shared by opening and closing of both views. The view changes in the cover's callback, and the
// busy flag falls once the uncovering calls back.
void ChessRoom::ToggleView(Node* view, bool show) {
  if (Busy() || !view) return;
  SetBusy(true);
  ShowMask mask;
  mask.callBack = Guard([this, view, show] {
    view->SetActive(show);
    // Closing the board drops the selection, so no piece is still picked up when the view opens
    // again.
    if (!show && view == chessGameObj && selectChessObj) selectChessObj->UnSelect();
    HideMask hide;
    hide.callBack = Guard([] { SetBusy(false); });
    Bus::Instance().Send(hide);
  });
  Bus::Instance().Send(mask);
}

void ChessRoom::ShowShoesGame() { ToggleView(shoesGameObj, true); }
void ChessRoom::HideShoesGame() { ToggleView(shoesGameObj, false); }
void ChessRoom::HideChessGame() { ToggleView(chessGameObj, false); }

void ChessRoom::ShowChessGame() {
  if (Busy()) return;
  if (On(kSwitchSolved)) {
    SetBusy(true);
    ShowDialog(kDialogBoardSolved, [] { SetBusy(false); });
    return;
  }
  ToggleView(chessGameObj, true);
}

void ChessRoom::PutChess() {
  if (Busy() || On(kSwitchPiecePlaced)) return;
  SetBusy(true);
  const int hand = HandItem();
  if (hand >= 0) TakeHandItem(hand);
  // An empty hand gives a negative number, so it ends here with the wrong-item line as well.
  if (hand != kItemPiece) {
    ShowDialog(kDialogWrongItem, [] { SetBusy(false); });
    return;
  }
  // Saved before the animation, so the next opening shows the piece in place even if the sequence
  // did not reach its end.
  Set(kSwitchPiecePlaced, true);
  UseUpItem(kItemPiece);
  Node* piece = targetChess->GetNode();
  piece->SetActive(true);
  // The loose piece fades in, rests half a second, moves to its place with a sound, and half a
  // second later gives way to the real one. That is twice kFade plus one second before the line
  // starts.
  Sequence s = Tw::NewSequence();
  s.Append(Tw::Fade(targetChess, 1, kFade));
  s.AppendInterval(0.5f);
  s.Append(Tw::Move(piece, targetTrans->localPosition, kFade));
  s.AppendCallback([] { AudioController::PlayEffect("套娃"); }, Life());
  s.AppendInterval(0.5f);
  s.AppendCallback([this] {
    // The board's own piece takes over from the loose picture in the same callback, so the two are
    // not swapped with a gap between them.
    inputChess->GetNode()->SetActive(true);
    RefreshSkip();
    targetChess->GetNode()->SetActive(false);
    chessMask->GetNode()->SetActive(false);
    ShowDialog(kDialogPiecePlaced, [] { SetBusy(false); });
  }, Life());
  s.SetLink(Life());
}

// Called at the end of each move, with the busy flag still up. An unsolved board releases it; a
// solved one leaves that to the end of the door's opening.
void ChessRoom::CheckResult() {
  if (!Solved()) {
    SetBusy(false);
    return;
  }
  OnChessGameFinish();
}

void ChessRoom::OnChessGameFinish() {
  // The last move and a skip both lead here, so the flag makes the finish run once.
  if (finishing_) return;
  finishing_ = true;
  finishChessLine->GetNode()->SetActive(true);
  finishChessLine->color.a = 0;
  // The switch has to be set before RefreshSkip, because SkipOffered depends on it.
  Set(kSwitchSolved, true);
  SetBusy(true);
  RefreshSkip();
  HideSkip();
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
  Tw::Fade(finishChessLine, 1, kFade).OnComplete([this] { Invoke("OnDoorOpen", 1.0f, [this] { OnDoorOpen(); }); },
                                                 Life());
}

// The board is put away behind the mask, and the door starts to fade only after the uncovering, so
// the player sees it open. The hand follows once the door is gone, and the end of its fade clears
// the busy flag.
void ChessRoom::OnDoorOpen() {
  ShowMask mask;
  mask.callBack = Guard([this] {
    chessGameObj->SetActive(false);
    HideMask hide;
    hide.callBack = Guard([this] {
      Tw::Fade(ImageOf(closeDoorObj), 0, kFade).OnComplete([this] {
        closeDoorObj->SetActive(false);
        handObj->GetNode()->SetActive(true);
        // Made transparent in the same step that activates it, so it does not flash up at full
        // strength before the fade.
        SetAlpha(handObj->GetNode(), 0);
        Tw::Fade(ImageOf(handObj->GetNode()), 1, kFade).OnComplete([] { SetBusy(false); }, Life());
      }, Life());
    });
    Bus::Instance().Send(hide);
  });
  Bus::Instance().Send(mask);
}

void ChessRoom::GetItem() {
  // The hand gives its item once: the busy flag covers the fade, and the taken switch every tap
  // after it.
  if (Busy() || !On(kSwitchSolved) || On(kSwitchItemTaken)) return;
  SetBusy(true);
  Tw::Fade(ImageOf(handObj->GetNode()), 0, kFade).OnComplete([this] {
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemLamp, 1);
    handObj->GetNode()->SetActive(false);
    Set(kSwitchItemTaken, true);
    // The door returns transparent and fades in, the reverse of its opening. From then on a tap on
    // it gets the closed-door line again.
    SetAlpha(closeDoorObj, 0);
    closeDoorObj->SetActive(true);
    Tw::Fade(ImageOf(closeDoorObj), 1, kFade).OnComplete([] { SetBusy(false); }, Life());
  }, Life());
}

void ChessRoom::OnDoorClick() {
  if (Busy()) return;
  SetBusy(true);
  ShowDialog(kDialogDoorClosed, [] { SetBusy(false); });
}

// Offered only between placing the missing piece and solving the board, so a skip can't bypass the
// search for that piece.
bool ChessRoom::SkipOffered() const {
  return !skipping_ && !finishing_ && On(kSwitchPiecePlaced) && !On(kSwitchSolved);
}

void ChessRoom::Skip() {
  skipping_ = true;
  auto run = [this] {
    // Checked again here because the move that was waited for may itself have solved the board;
    // the finish is then already under way.
    if (finishing_ || On(kSwitchSolved)) return;
    SetBusy(true);
    // The selection is dropped first, then the message sends the pieces gliding to their places,
    // and 0.6 seconds later the ordinary finish begins.
    if (selectChessObj) selectChessObj->UnSelect();
    Bus::Instance().Send(OnSkipChessGame{});
    Invoke("OnChessGameFinish", 0.6f, [this] { OnChessGameFinish(); });
  };
  // A reward that lands while a piece is still moving waits for it.
  if (!Busy()) {
    run();
    return;
  }
  StartRoutine(WhenFree(std::move(run)));
}

// Taken by value so that the routine owns the function while suspended; a reference would point to
// the caller's local, which is gone by the time the wait ends.
Routine ChessRoom::WhenFree(std::function<void()> then) {
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  then();
}

}  // namespace yh
