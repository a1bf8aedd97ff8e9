/*
 * Runs a puzzle in stages on a map: find three places by holding a magnifier over them, set the
 * opening of the compasses, and draw one circle round each place. Story switches record the stage,
 * so AwakePanel rebuilds the panel from them and OnPanelClick reads them to decide what a tap
 * means. Drags come in through MapDragRelay; Drag only notes which place lies under the glass, and
 * Update turns the time spent there into a find. DrawCircle fills a circle, and its completion
 * calls CheckCircle, which solves the puzzle or clears the set.
 */
#include "minigames/MapGame.h"

#include <cmath>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/ObjectSearch.h"
#include "minigames/PanelOpening.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
// Without a game manager a switch reads as off, and Set does nothing.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
constexpr float kPi = 3.14159265358979f;
}  // namespace

// --- MapDragRelay -------------------------------------------------------------------

void MapDragRelay::OnBeginDrag(const PointerEvent& e) {
  if (panel) panel->BeginDrag(kind, e);
}
void MapDragRelay::OnDrag(const PointerEvent& e) {
  if (panel) panel->Drag(e);
}
void MapDragRelay::OnEndDrag(const PointerEvent&) {
  if (panel) panel->EndDrag();
}

// --- MapGame ---------------------------------------------------------------------------

YH_PANEL_UNIT(MapGame) {
  registry.Register("MapGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<MapGame>();
    if (r.Has("multiples")) r.Read("multiples", c->multiples);
    return c;
  });
  registry.Register("MapDragRelay", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<MapDragRelay>();
    r.Read("kind", c->kind);
    return c;
  });
}

void MapGame::AwakePanel() {
  Button* table = nullptr;
  Node* markers = nullptr;
  Bind(magnifyGlass, "Glass");
  Bind(magnified_, "Glass/Lens/Zoom");
  Bind(glassHandle_, "Glass/Handle");
  Bind(compasses, "Compasses");
  Bind(compassHead_, "Compasses/Head");
  Bind(leg_, "Compasses/Leg");
  Bind(markers, "Compasses/Head/Markers");
  Bind(map, "Map");
  Bind(mapMark, "MapMark");
  Bind(table, "Table");
  if (!magnifyGlass || !magnified_ || !glassHandle_ || !compasses || !compassHead_ || !leg_ || !markers || !map ||
      !mapMark || !table)
    return;
  legArea_ = leg_->Get<PolygonArea>();
  if (!legArea_) Log::Error("地图：圆规的活动脚没有轮廓 (PolygonArea)");
  for (const auto& m : markers->Children()) markers_.push_back(m.get());
  // The order of the map's children matters: 0 to 2 are the places, in the order of kSolution, and
  // child 3 is the crossing shown by the solve.
  if (map->Children().size() < kPlaces + 1) Log::Error("地图：地图上应有三个地点和交点");
  for (Node* relay : {glassHandle_, compassHead_})
    if (auto* r = relay->Get<MapDragRelay>()) r->panel = this;

  mgPos = magnifyGlass->localPosition;
  cpPos = compasses->localPosition;
  // The zoomed map must have the same factor that MoveGlass uses for its offset, or the lens would
  // show the wrong spot.
  magnified_->scale = {multiples, multiples};
  MoveGlass(mgPos);

  bindings_.emplace_back(table, table->AddListener([this] { OnPanelClick(-1); }));
  for (int p = 0; p < kPlaces; ++p)
    if (Node* place = Place(p))
      if (Button* b = place->Get<Button>()) bindings_.emplace_back(b, b->AddListener([this, p] { OnPanelClick(p); }));

  // Everything is hidden first and the switches below bring back what was reached. A place's
  // active flag doubles as the mark that it has been found.
  magnifyGlass->SetActive(false);
  compasses->SetActive(false);
  for (int p = 0; p < kPlaces; ++p) {
    if (Node* place = Place(p)) place->SetActive(false);
    if (p < static_cast<int>(mapMark->Children().size())) mapMark->Children()[p]->SetActive(false);
  }
  if (map->Children().size() > kPlaces) map->Children()[kPlaces]->SetActive(false);

  // The search is remembered only as a whole: kSwitchFound is set once all three places are found,
  // so places found singly are hidden again on the next opening.
  if (On(kSwitchGlass)) {
    if (On(kSwitchFound)) {
      for (int p = 0; p < kPlaces; ++p) ShowPlace(p);
    } else {
      magnifyGlass->SetActive(true);
    }
  }
  if (On(kSwitchCompasses)) compasses->SetActive(true);
  if (On(kSwitchSolved)) {
    for (int p = 0; p < kPlaces; ++p) {
      // The solved circles are restored at full fill, without a stroke or a check.
      if (Image* c = Circle(p, kSolution[p])) c->fillAmount = 1;
      drawn_[p] = kSolution[p];
    }
    if (map->Children().size() > kPlaces) map->Children()[kPlaces]->SetActive(true);
  }
  if (!On(kSwitchFirstLook)) StartRoutine(Opening_());
}

void MapGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

Routine MapGame::Opening_() {
  co_await WaitForOpening();
  SetBusy(true);
  bool ended = false;
  ShowDialog(kDialogFirstLook, [&ended] { ended = true; });
  co_await WaitUntil([&ended] { return ended; });
  // Set only after the dialog has ended, so if the routine is cut short the dialog comes again on
  // the next opening.
  Set(kSwitchFirstLook, true);
  SetBusy(false);
}

Node* MapGame::Place(int p) const {
  if (!map || p < 0 || p >= kPlaces || p >= static_cast<int>(map->Children().size())) return nullptr;
  return map->Children()[p].get();
}

// Counts only children that are fillable images, so other children of a place do not shift the
// numbers. An opening of -1 or one past the last circle gives null, and the loops over all circles
// rely on that to end.
Image* MapGame::Circle(int place, int opening) const {
  Node* p = Place(place);
  if (!p) return nullptr;
  int i = 0;
  for (const auto& child : p->Children()) {
    Image* img = child->Get<Image>();
    if (!img || img->fillMethod == FillMethod::None) continue;
    if (i++ == opening) return img;
  }
  return nullptr;
}

int MapGame::Drawn(int place) const { return place >= 0 && place < kPlaces ? drawn_[place] : -1; }

void MapGame::ShowPlace(int p) {
  if (Node* place = Place(p)) place->SetActive(true);
  if (mapMark && p < static_cast<int>(mapMark->Children().size())) mapMark->Children()[p]->SetActive(true);
}

void MapGame::OnPanelClick(int place) {
  if (Busy() || Drawing()) return;
  if (!On(kSwitchGlass)) {
    const int hand = HandItem();
    // Whatever is held goes to TakeHandItem before it is judged. An empty hand is negative and
    // ends in the same dialog as a wrong item.
    if (hand >= 0) TakeHandItem(hand);
    if (hand != kItemGlass) {
      SetBusy(true);
      ShowDialog(kDialogNoGlass, [] { SetBusy(false); });
      return;
    }
    UseUpItem(kItemGlass);
    Set(kSwitchGlass, true);
    magnifyGlass->SetActive(true);
    MoveGlass(mgPos);
    return;
  }
  if (!On(kSwitchCompasses)) {
    // Unlike the magnifier stage, a tap without the compasses in hand is ignored without a dialog.
    if (HandItem() != kItemCompasses) return;
    TakeHandItem(kItemCompasses);
    if (!On(kSwitchFound)) {
      SetBusy(true);
      ShowDialog(kDialogTooEarly, [] { SetBusy(false); });
      return;
    }
    // Reached only when all places are found; on a tap that comes too early the item is not used
    // up.
    UseUpItem(kItemCompasses);
    Set(kSwitchCompasses, true);
    compasses->SetActive(true);
    return;
  }
  if (On(kSwitchSolved) || place < 0) return;
  DrawCircle(place);
}

void MapGame::BeginDrag(int kind, const PointerEvent&) {
  // Cleared before the checks, so a refused drag leaves 0 and the Drag calls that follow it do
  // nothing.
  selectIndex = 0;
  if (Busy() || Drawing()) return;
  if (kind == 1 && magnifyGlass->ActiveInHierarchy()) selectIndex = 1;
  if (kind == 2 && compasses->ActiveInHierarchy() && !On(kSwitchSolved)) selectIndex = 2;
}

// markIndex is left alone, so the time over a place goes on counting after the handle is let go.
void MapGame::EndDrag() { selectIndex = 0; }

void MapGame::MoveGlass(Vec2 to) {
  magnifyGlass->localPosition = to;
  // The magnified map under the lens: the point under the glass's centre
  // comes to the lens's centre.
  const Vec2 mapPos = map ? map->localPosition : Vec2{};
  // With multiples 2, the map at (10, 0) and the glass at (60, 30), the glass is (50, 30) from the
  // map's origin and the zoomed map moves to (-100, -60).
  magnified_->localPosition = {-multiples * (to.x - mapPos.x), -multiples * (to.y - mapPos.y)};
}

void MapGame::Drag(const PointerEvent& e) {
  if (selectIndex == 1) {
    if (!magnifyGlass->ActiveInHierarchy() || On(kSwitchFound)) return;
    Vec2 local = GetNode()->WorldToLocal(e.position);
    // The glass's centre is held off the pointer: a pointer at local (300, 50) puts it at (200,
    // 150).
    MoveGlass({local.x + kGlassOffset.x, local.y + kGlassOffset.y});
    markIndex = -1;
    for (int p = 0; p < kPlaces; ++p) {
      Node* place = Place(p);
      if (!place) continue;
      // Adding the two local positions assumes that the map itself is neither scaled nor rotated.
      const Vec2 at{map->localPosition.x + place->localPosition.x, map->localPosition.y + place->localPosition.y};
      const float dx = at.x - magnifyGlass->localPosition.x, dy = at.y - magnifyGlass->localPosition.y;
      // The first place in range wins. An offset of (20, 15) is 25 away and counts; (20, 20) is
      // about 28.3 and does not.
      if (std::sqrt(dx * dx + dy * dy) < kFindDistance) {
        markIndex = p;
        break;
      }
    }
  } else if (selectIndex == 2) {
    const Vec2 pivot = leg_->WorldPosition();
    const Vec2 a{pivot.x - e.position.x, pivot.y - e.position.y};
    const Vec2 b{a.x - e.delta.x, a.y - e.delta.y};
    // The cross and dot products give the signed angle from a to b in degrees, whatever the
    // pointer's distance from the pivot. With a at (0, 100) and a delta of (10, 0), b is (-10,
    // 100) and the turn is about 5.7.
    const float turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180 / kPi;
    float z = std::fmod(leg_->rotation + turn, 360.0f);
    // The angle is brought into 0 to 360, held to the leg's range and stored as -24 to 34. So 40
    // becomes 34, 350 becomes -10 and 300 becomes -24. The split at 100 decides which stop an
    // angle outside the range belongs to.
    if (z < 0) z += 360;
    if (z > kLegMax && z < 100) z = kLegMax;
    else if (z >= 100 && z < 360 + kLegMin) z = kLegMin;
    else if (z >= 360 + kLegMin) z -= 360;
    leg_->rotation = z;
  }
}

float MapGame::LegAngle() const { return leg_ ? leg_->rotation : 0; }

int MapGame::Opening() const {
  if (!legArea_) return -1;
  // The first marker inside the leg's outline decides, so the order of the marker nodes is the
  // numbering of the openings.
  for (size_t i = 0; i < markers_.size(); ++i)
    if (legArea_->ContainsWorldPoint(markers_[i]->WorldPosition())) return static_cast<int>(i);
  return -1;
}

void MapGame::Update(float dt) {
  if (!magnifyGlass || !magnifyGlass->ActiveInHierarchy() || On(kSwitchFound)) {
    duration = 0;
    return;
  }
  // Time counts only while a place is under the glass; a move away from it starts the count again.
  if (markIndex < 0) {
    duration = 0;
    return;
  }
  duration += dt;
  if (duration <= kFindSeconds) return;
  // markIndex stays set after a find, so a glass left in place comes here again after another 1.3
  // seconds, which only shows the same place once more.
  ShowPlace(markIndex);
  duration = 0;
  bool all = true;
  for (int p = 0; p < kPlaces; ++p) all = all && Place(p) && Place(p)->ActiveSelf();
  if (all) {
    Set(kSwitchFound, true);
    magnifyGlass->SetActive(false);
    selectIndex = 0;
    markIndex = -1;
  }
}

void MapGame::DrawCircle(int place) {
  // A place that has its circle takes no other until the whole set is cleared.
  if (Busy() || Drawing() || place < 0 || place >= kPlaces || drawn_[place] >= 0) return;
  const int opening = Opening();
  Image* circle = Circle(place, opening);
  if (opening < 0 || !circle) return;
  AudioController::PlayEffect("写字");
  SetBusy(true);
  drawing_ = place;
  Tw::Fill(circle, 1, kFillSeconds).OnComplete([this, place, opening] {
    drawing_ = -1;
    drawn_[place] = opening;
    // The flag is released before CheckCircle, which may raise it again for a dialog; the other
    // way round it would be cleared under that dialog.
    SetBusy(false);
    CheckCircle();
  }, Life());
}

void MapGame::ClearCircles() {
  for (int p = 0; p < kPlaces; ++p) {
    for (int i = 0; Image* c = Circle(p, i); ++i) {
      // The tween is stopped before the fill is reset, or a running stroke would fill the circle
      // again.
      Tw::Kill(c);
      c->fillAmount = 0;
    }
    drawn_[p] = -1;
  }
  drawing_ = -1;
}

void MapGame::CheckCircle() {
  for (int p = 0; p < kPlaces; ++p)
    if (drawn_[p] < 0) return;
  bool right = true;
  // Only the full set is judged: 4, 3 and 2 clears all three circles, although the first two are
  // right.
  for (int p = 0; p < kPlaces; ++p) right = right && drawn_[p] == kSolution[p];
  if (!right) {
    ClearCircles();
    SetBusy(true);
    ShowDialog(kDialogWrong, [] { SetBusy(false); });
    return;
  }
  AudioController::PlayEffect("写字");
  if (map->Children().size() > kPlaces) map->Children()[kPlaces]->SetActive(true);
  // The switches are set before the closing routine starts, so the solve does not depend on its
  // dialog being read.
  Set(kSwitchSolved, true);
  Set(kSwitchMapOpen, false);
  Set(kSwitchSolvedStory, true);
  StartRoutine(Solved());
}

Routine MapGame::Solved() {
  // Raised before the pause, so that no tap gets in ahead of the dialog.
  SetBusy(true);
  co_await Wait(1);
  bool ended = false;
  ShowDialog(kDialogSolved, [&ended] { ended = true; });
  co_await WaitUntil([&ended] { return ended; });
  SetBusy(false);
}

void MapGame::WhileLeaving() {
  for (int p = 0; p < kPlaces; ++p)
    for (int i = 0; Image* c = Circle(p, i); ++i) Tw::Kill(c);
}

}  // namespace yh
