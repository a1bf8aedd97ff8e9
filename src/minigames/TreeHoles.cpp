/*
 * Drives a tree hollow with two separate strands, both kept in saved switches. In the window, Wash
 * clears the stains, Turn rotates the tiles until Solved matches them with answer, and Solve
 * slides the background aside. At the second spot, LightFire starts the flames, and once the fire
 * has burnt out TakeBox hands over an item. AwakePanel rebuilds the look of each stage from the
 * switches, so a new step needs its state restored there too. The busy flag keeps taps out while a
 * fade or dialogue is running.
 */
#include "minigames/TreeHoles.h"

#include <cmath>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PanelTweens.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
// Without a GameManager the write is dropped, and On goes on reporting false.
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
// The tree's sounds: a tile turning, the water thrown, the fire, the slab.
constexpr const char* kTurnSound = "效果音2";
constexpr const char* kWashSound = "泼水声";
constexpr const char* kFireSound = "烧火";
constexpr const char* kSlideSound = "移动";
}  // namespace

YH_PANEL_UNIT(TreeHole) {
  registry.Register("TreeHoles", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<TreeHoles>();
    if (r.Has("sprite")) r.ReadSprite("sprite", c->sprite);
    if (r.Has("emptySprite")) r.ReadSprite("emptySprite", c->emptySprite);
    return c;
  });
}

Node* TreeHoles::Tile(int i) const {
  if (!hexagon || i < 0 || i >= static_cast<int>(hexagon->Children().size())) return nullptr;
  return hexagon->Children()[i].get();
}

// Rounds to whole degrees and brings the result into 0 to 359, so -60 reads as 300 and 360 as 0. A
// missing tile gives -1, outside that range.
int TreeHoles::Angle(int i) const {
  Node* t = Tile(i);
  if (!t) return -1;
  const int a = static_cast<int>(std::lround(t->rotation)) % 360;
  return a < 0 ? a + 360 : a;
}

// Compares exactly, so the entries of answer must be written the way Angle reports them: 300, not
// -60.
bool TreeHoles::Solved() const {
  for (int i = 0; i < kTiles; ++i)
    if (Angle(i) != answer[i]) return false;
  return true;
}

Image* TreeHoles::SpotImage() const { return btn2 ? btn2->GetNode()->Get<Image>() : nullptr; }

void TreeHoles::AwakePanel() {
  // The images on the stains and on Btn2 are required here because Wash and SpotImage's callers
  // use them without a check.
  if (!(Bind(bg, "Window/Bg") && Bind(hexagon, "Window/Bg/Hexagon") && Bind(stainsBtn, "Window/Bg/Stains") &&
        Require<Image>("Window/Bg/Stains") && Bind(btn1, "Btn1") && Bind(btn2, "Btn2") && Require<Image>("Btn2") &&
        Bind(fire, "Fire")))
    return;
  bool ok = static_cast<int>(hexagon->Children().size()) == kTiles;
  for (int i = 0; ok && i < kTiles; ++i) ok = Tile(i)->Get<Button>() != nullptr;
  if (!ok) {
    Log::Error("树洞：模板应有十七块六角刻片，每块一个按钮");
    // With hexagon null, Tile finds nothing and the puzzle, fire and box handlers all return at
    // once.
    hexagon = nullptr;
    return;
  }
  for (int i = 0; i < kTiles; ++i)
    if (Angle(i) % static_cast<int>(kStep) != 0) Log::Warning("树洞：刻片" + std::to_string(i) + "的起始角度不是60的倍数");

  listeners_.emplace_back(stainsBtn, stainsBtn->AddListener([this] { Wash(); }));
  stainsBtn->GetNode()->SetActive(!On(kSwitchWashed));
  // A solved puzzle is put straight into its final state, with no slide or sound.
  if (On(kSwitchSolved)) {
    SetAllTiles();
    bg->localPosition.x = kSolvedX;
  }
  for (int i = 0; i < kTiles; ++i) {
    Button* b = Tile(i)->Get<Button>();
    listeners_.emplace_back(b, b->AddListener([this, i] { Turn(i); }));
  }
  listeners_.emplace_back(btn1, btn1->AddListener([this] { Remark(); }));
  listeners_.emplace_back(btn2, btn2->AddListener([this] { LightFire(); }));
  // Flames show only between lighting and burning out; before and after, their images are fully
  // transparent.
  const float flames = On(kSwitchFireLit) && !On(kSwitchBurntOut) ? 1.f : 0.f;
  for (const auto& child : fire->Children())
    if (Image* img = child->Get<Image>()) img->color.a = flames;
  // Decided once per opening. LightFire stays bound to the same button and returns early as long
  // as kSwitchFireLit is on.
  if (On(kSwitchBurntOut)) {
    const auto& look = On(kSwitchBoxTaken) && emptySprite ? emptySprite : sprite;
    if (look) SpotImage()->sprite = look;
    listeners_.emplace_back(btn2, btn2->AddListener([this] { TakeBox(); }));
  }
  RefreshSkip();
}

void TreeHoles::OnDestroy() {
  for (auto& [b, id] : listeners_) b->RemoveListener(id);
  listeners_.clear();
  PanelBase::OnDestroy();
}

void TreeHoles::WhileLeaving() { KillPanelTweens(GetNode()); }

bool TreeHoles::SkipOffered() const { return hexagon && On(kSwitchWashed) && !On(kSwitchSolved); }

void TreeHoles::Remark() {
  if (Busy()) return;
  SetBusy(true);
  ShowDialog(kDialogHollow, [] { SetBusy(false); });
}

void TreeHoles::Wash() {
  if (!hexagon || washing_ || Busy() || On(kSwitchWashed)) return;
  if (!TakeHandItem(kItemWater)) {
    SetBusy(true);
    ShowDialog(kDialogNoWater, [] { SetBusy(false); });
    return;
  }
  // Nothing is saved until the dialogue closes. If the fade is cut short, the switch is still off
  // and the stains show again at the next opening.
  washing_ = true;
  SetBusy(true);
  AudioController::PlayEffect(kWashSound);
  Tw::Fade(stainsBtn->GetNode()->Get<Image>(), 0, kWashSeconds).OnComplete([this] {
    stainsBtn->GetNode()->SetActive(false);
    ShowDialog(kDialogWashed, [this] {
      // The bottle used, the switch and the rainwater, all at once.
      UseUpItem(kItemWater);
      Set(kSwitchWashed, true);
      if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemRainwater, 1);
      washing_ = false;
      SetBusy(false);
      // Has to follow the washed switch, since SkipOffered depends on it.
      RefreshSkip();
    });
  }, Life());
}

void TreeHoles::Turn(int i) {
  Node* t = Tile(i);
  if (!t || Busy() || On(kSwitchSolved)) return;
  // Adding 360 first keeps the value from going negative: with a step of 60, a tile at 0 goes to
  // 300 and one at 60 to 0. The angle is set without a tween, so Solved can judge it right away.
  t->rotation = static_cast<float>((Angle(i) + 360 - static_cast<int>(kStep)) % 360);
  AudioController::PlayEffect(kTurnSound);
  if (Solved()) Solve();
}

void TreeHoles::SetAllTiles() {
  for (int i = 0; i < kTiles; ++i) Tile(i)->rotation = static_cast<float>(answer[i]);
}

void TreeHoles::Solve() {
  // Saved before the slide, so an interrupted slide loses nothing, and before RefreshSkip, which
  // would otherwise still find the skip on offer.
  Set(kSwitchSolved, true);
  RefreshSkip();
  HideSkip();
  Tw::MoveX(bg, kSolvedX, kSlideSeconds);
  AudioController::PlayEffect(kSlideSound);
}

void TreeHoles::Skip() {
  if (!hexagon || On(kSwitchSolved)) return;
  // Turns the tiles to the answer first, so the board looks the same as after a win by hand.
  SetAllTiles();
  Solve();
}

void TreeHoles::LightFire() {
  if (!hexagon || Busy() || On(kSwitchFireLit)) return;
  if (!TakeHandItem(kItemFireStarter)) {
    SetBusy(true);
    ShowDialog(kDialogNoFire, [] { SetBusy(false); });
    return;
  }
  // Unlike Wash, this saves the switches and uses up the item before the animation, so a second
  // tap is refused at once and a cut-off fade still leaves the fire lit.
  Set(kSwitchFireLit, true);
  Set(kSwitchFireOn, true);
  Set(kSwitchColdMist, false);
  UseUpItem(kItemFireStarter);
  AudioController::PlayEffect(kFireSound);
  SetBusy(true);
  for (const auto& child : fire->Children())
    if (Image* img = child->Get<Image>()) Tw::Fade(img, 1, kFireSeconds);
  // A one-second tween of the fire that leaves it where it is, then the line.
  Tw::Move(fire, fire->localPosition, kFireLineAfter).OnComplete([this] {
    ShowDialog(kDialogFireLit, [] { SetBusy(false); });
  }, Life());
}

void TreeHoles::TakeBox() {
  if (!hexagon || taking_ || Busy() || On(kSwitchBoxTaken)) return;
  // Held until the dialogue closes, where the switch and the item are set together, so one box is
  // given.
  taking_ = true;
  SetBusy(true);
  ShowDialog(kDialogBox, [this] {
    Set(kSwitchBoxTaken, true);
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemBox, 1);
    // The same look AwakePanel picks at later openings; without an empty sprite the old picture
    // stays.
    if (emptySprite) SpotImage()->sprite = emptySprite;
    taking_ = false;
    SetBusy(false);
  });
}

}  // namespace yh
