/*
 * Turns a finger's drag into coupled ring rotations, then carries the story on at the opened door.
 * OnDrag picks a ring and turns its pair, OnEndDrag tests all four, and a solve or a skip starts
 * the GameComplete routine, which opens the door and sets its switches. From there APODialog takes
 * three items in any order, and the third starts a chain of tweens and dialogs from Finale through
 * GhostsLeave to FinishGame, each step started from the callback of the one before. The busy flag
 * is held through these chains, and isComplete, finale_ and ghostsLeaving_ keep stages from
 * starting twice.
 */
#include "minigames/Blessing.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kBigFrom = 0.5f;
constexpr float kBigTo = 0.9f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}

// Signed angle in degrees that carries direction a onto direction b
// (counter-clockwise positive, design space is y up).
float AngleBetween(Vec2 a, Vec2 b) {
  // A zero vector has no direction. This happens when the finger is exactly on the centre, and 0
  // leaves the ring where it is.
  if (a.Length() <= 0 || b.Length() <= 0) return 0;
  float cross = a.x * b.y - a.y * b.x;
  float dot = a.x * b.x + a.y * b.y;
  // atan2 of cross and dot gives the sign as well as the size: from (1, 0) to (0, 1) cross is 1
  // and dot 0, so +90; swapped, it is -90.
  return std::atan2(cross, dot) * 180.0f / 3.14159265358979f;
}

// Which ring turns with the finger (and how many steps) and which against
// it, for each ring grabbed.
struct Coupling {
  int with, withSteps, against, againstSteps;
};
// Indexed by the grabbed ring, with row 0 as a filler. The step counts keep the pairs' sums fixed:
// for a sweep of 10 degrees, row 1 turns ring 1 by +40 and ring 3 by -20, and 40 + 2 x -20 is 0;
// row 2 gives +30 and -10, and 30 + 3 x -10 is 0. Changing one count alone can make a start
// unsolvable.
constexpr Coupling kCouplings[BlessingGame::kRings + 1] = {
    {0, 0, 0, 0}, {1, 4, 3, 2}, {2, 3, 4, 1}, {3, 2, 1, 4}, {4, 1, 2, 3},
};

// The switches the finale leaves: on (true) or off, in this order.
constexpr std::pair<int, bool> kFinaleSwitches[] = {
    {541, true},  {552, true},  {553, true},  {554, true},  {556, true},  {557, true},  {562, true},  {564, true},
    {460, false}, {469, false}, {566, true},  {567, true},  {542, false}, {565, false}, {519, false}, {605, true},
    {607, true},  {609, true},  {612, true},  {508, true},  {493, false}, {613, true},  {615, false}, {616, true},
    {563, true},  {618, true},  {622, true},  {501, true},  {627, true},  {625, true},  {626, true},  {593, true},
    {500, false}, {634, true},  {623, true},  {635, true},  {649, false}, {650, true},  {501, false}, {672, true},
    {682, true},  {683, true},  {680, true},  {544, false}, {681, true},  {668, true},  {669, true},  {685, true},
    {688, true},  {714, true},
};
}  // namespace

YH_PANEL_UNIT(BlessingGame) {
  registry.Register("BlessingGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BlessingGame>();
    // Optional: without it map2 stays null and the finale keeps the first map picture.
    if (r.Has("map2")) r.ReadSprite("map2", c->map2);
    return c;
  });
}

void BlessingGame::AwakePanel() {
  Node* map = nullptr;
  Bind(blessBtn, "Door/BlessBtn");
  Bind(blessing, "RingView/Blessing");
  Bind(door, "Door");
  Bind(doorOpen, "DoorOpen");
  Bind(APOBtn, "DoorOpen/APOBtn");
  Bind(bigAPO, "BigAPO");
  Bind(exitBtn, "ExitBtn");
  Bind(map, "Map2032");
  Bind(mask, "FinaleMask");
  Bind(ghost, "Ghost");
  // The button handlers use these parts unchecked, and they are registered only past this point.
  if (!blessBtn || !blessing || !door || !doorOpen || !APOBtn || !bigAPO || !exitBtn || !map || !mask || !ghost) return;
  adMask = skipObj;
  map2032 = map->Get<Image>();
  // A wrong count is logged and the panel goes on.
  if (blessing->ChildCount() != kRings + 1) Log::Error("福字：模板应有底图和四个环，实有" + std::to_string(blessing->ChildCount()));
  if (ghost->ChildCount() < 3) Log::Error("福字：模板应有三个鬼影");

  // Start-up: the door already open, the figure until all three are given.
  bool open = On(kSwitchDoorOpen);
  doorOpen->SetActive(open);
  RingView()->SetActive(false);
  APOBtn->GetNode()->SetActive(open && !(On(kSwitchBlood) && On(kSwitchAsh) && On(kSwitchWater)));
  // Once open the rings are never offered again.
  blessBtn->GetNode()->SetActive(!open);

  bindings_.emplace_back(blessBtn, blessBtn->AddListener([this] { OnBless(); }));
  bindings_.emplace_back(APOBtn, APOBtn->AddListener([this] { APODialog(); }));
  bindings_.emplace_back(exitBtn, exitBtn->AddListener([this] { OnExit(); }));
  RefreshSkip();
}

void BlessingGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

Node* BlessingGame::RingView() const { return blessing ? blessing->Parent() : nullptr; }

Node* BlessingGame::Ring(int i) const { return blessing && i >= 1 && i <= kRings ? blessing->ChildAt(i) : nullptr; }

float BlessingGame::AngleOf(const Node& ring) {
  // fmod keeps the sign, so -30 stays -30 and becomes 330, while 725 becomes 5. A tiny negative
  // angle plus 360 can round to exactly 360, which the last line folds back to 0.
  float a = std::fmod(ring.rotation, 360.0f);
  if (a < 0) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

void BlessingGame::OnBless() {
  if (Busy() || isComplete || On(kSwitchDoorOpen)) return;
  RingView()->SetActive(true);
  RefreshSkip();
}

void BlessingGame::OnExit() {
  if (Busy()) return;
  if (RingView()->ActiveInHierarchy()) {
    // Only the view is hidden: the rings keep their angles, and OnBless shows them again as they
    // were left.
    RingView()->SetActive(false);
    HideSkip();
    RefreshSkip();
    return;
  }
  // The door's view closes at once, without covering the screen.
  SetBusy(true);
  if (StageManager* stage = StageManager::Instance()) {
    stage->allowShowPhoneBtn = true;
    stage->HideGamePanel();
  }
}

// v and w both point to the centre, v from the finger and w from a point one delta further on.
// With the centre at the origin, the finger at (10, 0) and a delta of (0, 1), v is (-10, 0) and w
// is (-10, -1), about +5.7 degrees; with dir false the order is swapped and the ring gets -5.7.
void BlessingGame::SetDraggedRotation(const PointerEvent& ev, Node* t, bool dir) {
  if (!t) return;
  Vec2 c = blessing->WorldPosition();
  Vec2 v = c - ev.position;
  Vec2 w = v - ev.delta;
  t->rotation += dir ? AngleBetween(v, w) : AngleBetween(w, v);
}

void BlessingGame::OnDrag(const PointerEvent& ev) {
  if (isComplete || !RingView()->ActiveInHierarchy() || Busy()) return;
  if (skipObj && skipObj->ActiveInHierarchy()) return;  // the skip dialog is over the rings
  if (num == 0) {
    Vec2 c = blessing->WorldPosition();
    // Goes from the innermost ring outwards, because an outer ring's radius also contains the
    // inner ones. With radii of 200, 150, 100 and 60, say, and a finger 80 from the centre, ring 4
    // is too small and ring 3 is taken. num then holds for the rest of the drag, even if the
    // finger crosses into another ring.
    for (int i = kRings; i >= 1; --i) {
      Node* ring = Ring(i);
      if (!ring) continue;
      float radius = ring->size.x * 0.5f * ring->WorldScale().x;
      if ((ev.position - c).Length() <= radius) {
        num = i;
        AudioController::PlayEffect("福字转动");
        break;
      }
    }
    // num is still 0, so the next event of the same drag tests again and grabs a ring once the
    // finger is inside one.
    if (num == 0) return;  // started outside every ring
  }
  const Coupling& k = kCouplings[num];
  // The event and the centre stay the same through the loop, so repeating the step multiplies the
  // angle.
  for (int s = 0; s < k.withSteps; ++s) SetDraggedRotation(ev, Ring(k.with), true);
  for (int s = 0; s < k.againstSteps; ++s) SetDraggedRotation(ev, Ring(k.against), false);
}

void BlessingGame::OnEndDrag(const PointerEvent&) {
  // Cleared before the early returns, or the next drag would turn the old pair wherever it began.
  num = 0;
  if (isComplete || !RingView()->ActiveInHierarchy()) return;
  for (int i = kRings; i >= 1; --i) {
    Node* ring = Ring(i);
    if (!ring) return;
    float a = AngleOf(*ring);
    Log::Info("福字第" + std::to_string(i) + "环：" + std::to_string(a));
    // One ring outside the tolerance ends the test: 355 and 6 pass, 8 and 350 do not.
    if (!Upright(a)) return;
  }
  if (!isComplete && !On(kSwitchDoorOpen)) StartRoutine(GameComplete());
}

Routine BlessingGame::GameComplete() {
  Log::Info("完成福字游戏");
  isComplete = true;
  SetBusy(true);
  HideSkip();
  RefreshSkip();  // nothing left to skip
  co_await Wait(0.3f);
  // Rings up to 7 degrees off were accepted, and a skip may come at any angles, so they are set
  // exactly upright and shown so for half a second.
  for (int i = kRings; i >= 1; --i)
    if (Node* ring = Ring(i)) ring->rotation = 0;
  co_await Wait(0.5f);
  RingView()->SetActive(false);
  doorOpen->SetActive(true);
  APOBtn->GetNode()->SetActive(false);
  blessBtn->GetNode()->SetActive(false);
  bigAPO->SetActive(true);
  bigAPO->scale = {kBigFrom, kBigFrom};
  // The figure's button stays hidden while her large picture is up. The switches are written when
  // the line ends, with 538 among them, and the busy flag is lowered after the last.
  Tw::Scale(bigAPO, kBigTo, 0.2f).OnComplete([this] {
    ShowDialog(kDialogDoorOpens, [this] {
      bigAPO->SetActive(false);
      APOBtn->GetNode()->SetActive(true);
      Set(527, false);
      Set(485, true);
      Set(kSwitchDoorOpen, true);
      Set(472, false);
      Set(511, true);
      Set(577, true);
      Set(702, true);
      SetBusy(false);
    });
  }, Life());
}

bool BlessingGame::SkipOffered() const {
  // Never over a door already open: that would write its switches again.
  return !isComplete && !On(kSwitchDoorOpen) && RingView() && RingView()->ActiveInHierarchy();
}

void BlessingGame::Skip() {
  SetBusy(true);
  StartRoutine(GameComplete());
}

void BlessingGame::APODialog() {
  if (Busy() || finale_) return;
  struct Gift {
    int item, sw;
  };
  constexpr Gift kGifts[] = {{kItemBlood, kSwitchBlood}, {kItemAsh, kSwitchAsh}, {kItemWater, kSwitchWater}};
  int hand = HandItem();
  for (const Gift& g : kGifts) {
    if (hand != g.item) continue;
    TakeHandItem(hand);
    if (GameManager* gm = GameManager::Instance) gm->RemoveItem(g.item, -1);
    Set(g.sw, true);
    // The first two gifts end here without a line. The switch just set counts in this test, so the
    // gifts may come in any order.
    if (!(On(kSwitchBlood) && On(kSwitchAsh) && On(kSwitchWater))) return;
    finale_ = true;
    SetBusy(true);
    ShowDialog(kDialogGiven, [this] { Finale(); });
    return;
  }
  // No gift in hand: what she still wants.
  bool b = On(kSwitchBlood), a = On(kSwitchAsh), w = On(kSwitchWater);
  // One line for each combination still open: with only the ash given, b and w are false and a is
  // true, which picks 1121. With all three given the group stays -1 and nothing is said.
  int group = -1;
  if (!b && !a && !w) group = 1116;
  else if (!b && !a && w) group = 1120;
  else if (!b && a && !w) group = 1121;
  else if (b && !a && !w) group = 1122;
  else if (!b && a && w) group = 1117;
  else if (b && !a && w) group = 1118;
  else if (b && a && !w) group = 1119;
  if (group < 0) return;
  SetBusy(true);
  ShowDialog(group, [] { SetBusy(false); });
}

void BlessingGame::Finale() {
  SetBusy(true);
  exitBtn->GetNode()->SetActive(false);
  APOBtn->GetNode()->SetActive(false);
  Node* map = map2032 ? map2032->GetNode() : nullptr;
  // With no map image to animate, the finale goes straight to its end, so the switches are still
  // set and the panel still closes.
  if (!map) {
    FinishGame();
    return;
  }
  map->SetActive(true);
  map2032->color = Color{0, 0, 0, 1};
  // Black to black changes nothing on screen: the tween serves as a 0.3 s hold before the picture
  // appears.
  Tw::Color(map2032, Color{0, 0, 0, 1}, 0.3f).OnComplete([this] {
    map2032->color = Color::White();
    ShowDialog(kDialogFinale1, [this] {
      // Raised anew after the line, so the finale does not depend on the flag having stayed up
      // through the dialog.
      SetBusy(true);
      mask->SetActive(true);
      mask->scale = {0, 0};
      Tw::Scale(mask, Vec2{5, 1}, 1.5f).OnComplete([this] {
        ghost->SetActive(true);
        if (auto* first = ghost->ChildAt(0) ? ghost->ChildAt(0)->Get<Image>() : nullptr) {
          Tw::Fade(first, 0, 2.0f).OnComplete([this] {
            // The second line runs alongside this 2 s fade. If it ended first, GhostsLeave is
            // already at work and the ghosts must not start to come in.
            if (ghostsLeaving_) return;
            if (map2) map2032->sprite = map2;
            Sequence seq = Tw::NewSequence();
            // Final opacities of the three ghosts, which come in one after another, 2 s each, with
            // a sound before each.
            const float to[] = {0.8f, 0.8f, 1.0f};
            for (int i = 0; i < 3; ++i) {
              Image* g = ghost->ChildAt(i) ? ghost->ChildAt(i)->Get<Image>() : nullptr;
              if (!g) continue;
              seq.AppendCallback([] { AudioController::PlayEffect("空灵声"); }, Life());
              seq.Append(Tw::Fade(g, to[i], 2.0f));
            }
            seq.SetLink(Life());
          }, Life());
        }
        ShowDialog(kDialogFinale2, [this] { GhostsLeave(); });
      }, Life());
    });
  }, Life());
}

void BlessingGame::GhostsLeave() {
  SetBusy(true);
  ghostsLeaving_ = true;
  // The line may end before the ghosts have all come: they leave from
  // wherever they are.
  for (int i = 0; i < 3; ++i)
    if (Node* g = ghost->ChildAt(i)) Tw::Kill(g);
  // Repeats the picture change of the finale in case the line ended before that step was reached.
  if (map2) map2032->sprite = map2;
  for (int i = 0; i < 3; ++i) {
    Image* g = ghost->ChildAt(i) ? ghost->ChildAt(i)->Get<Image>() : nullptr;
    if (g) Tw::Fade(g, 0, 0.5f).OnComplete([this] { ghost->SetActive(false); }, Life());
  }
  // 0.6 s outlasts the 0.5 s fades, so the ghosts are gone before the last line.
  Invoke("FinishGame", 0.6f, [this] { FinishGame(); });
}

void BlessingGame::SetSwitch() {
  // The order of the table matters: 501 is in it twice, first on and later off, so it ends off.
  // Sorting the table or dropping repeats could change the result.
  for (const auto& [sw, on] : kFinaleSwitches) Set(sw, on);
}

void BlessingGame::FinishGame() {
  // The story's switches are written before the last line and not at the close, so they are in
  // place while it is spoken.
  SetSwitch();
  ShowDialog(kDialogFinale3, [this] {
    SetBusy(true);
    Image* band = mask->Get<Image>();
    auto close = [this] {
      StopOwnTweens();
      SetBusy(false);
      // Closing and moving are one step: a single search runs, on map 2032.
      ClosePanelAndMoveMap(kFinaleMap, false);
    };
    if (band) Tw::Fade(band, 0, 1.0f).OnComplete(close, Life());
    else close();
  });
}

void BlessingGame::StopOwnTweens() {
  // Only this panel's: the phone's shake, the map's twinkle and text reveals
  // elsewhere go on.
  std::vector<Node*> stack{GetNode()};
  // Walks the panel's whole tree with an explicit stack, root included, since tweens are killed
  // node by node.
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    Tw::Kill(n);
    for (const auto& child : n->Children()) stack.push_back(child.get());
  }
}

}  // namespace yh
