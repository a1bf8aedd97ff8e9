#include "minigames/TowerOfHanoi.h"

#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
// A leg of the player's moves (lift, fly to another peg, drop) in seconds.
constexpr float kPlayerMove = 0.5f;
constexpr float kLift = 1.0f;
constexpr float kSkipMove = 0.1f;
constexpr float kFade = 0.5f;
}  // namespace

// --- DishObj ---------------------------------------------------------------

float DishObj::Height() const { return GetNode() ? GetNode()->size.y : 0.0f; }

// --- TowerObj --------------------------------------------------------------

void TowerObj::Awake() {
  Bind(towerBtn, ".");
  selectTran = RequireNode("SelectTran");
  if (towerBtn) listener_ = towerBtn->AddListener([this] { OnTowerClick(); });
}

void TowerObj::OnDestroy() {
  if (towerBtn && listener_) towerBtn->RemoveListener(listener_);
  listener_ = 0;
}

bool TowerObj::GetDish(DishObj* obj, float moveSpeed) {
  if (!obj) return false;
  if (!dishesList.empty() && obj->dishIndex >= dishesList.back()->dishIndex) {
    Log::Info("盘子权重过大，无法放入");
    return false;
  }
  AddDish(obj, moveSpeed);
  return true;
}

void TowerObj::AddDish(DishObj* obj, float moveSpeed) {
  dishesList.push_back(obj);
  if (hanoi) hanoi->isMoving = true;
  Node* dish = obj->GetNode();
  LifeRef life = Life();
  // The bowl drops onto the peg at the height the stack has when it gets
  // there, and the stack grows at that moment: a bowl still in the air does
  // not count yet.
  auto land = [this, obj, moveSpeed, life] {
    Node* d = obj->GetNode();
    d->SetParent(GetNode(), true);
    float offset = dishesSize;
    dishesSize += obj->Height();
    Tw::AnchorMove(d, {0, offset}, moveSpeed).OnComplete([this] {
      if (hanoi) hanoi->isMoving = false;
      if (CheckDish() && hanoi) hanoi->FinishGame();
    }, life);
  };
  if (dish->Parent() == selectTran) {
    land();
    return;
  }
  dish->SetParent(selectTran, true);
  Tw::AnchorMove(dish, {0, 0}, moveSpeed).OnComplete(land, life);
}

DishObj* TowerObj::RemoveDish() {
  if (dishesList.empty()) return nullptr;
  DishObj* top = dishesList.back();
  dishesList.pop_back();
  if (hanoi) hanoi->isMoving = true;
  top->GetNode()->SetParent(selectTran, true);
  Tw::AnchorMove(top->GetNode(), {0, 0}, kLift).OnComplete([this] {
    if (hanoi) hanoi->isMoving = false;
  }, Life());
  dishesSize -= top->Height();
  return top;
}

void TowerObj::RemoveAllDishes() {
  dishesList.clear();
  dishesSize = 0;
}

bool TowerObj::CheckDish() const { return static_cast<int>(dishesList.size()) == TowerOfHanoiGame::kDishCount; }

void TowerObj::OnTowerClick() {
  if (!hanoi || hanoi->TowersLocked()) return;
  if (!hanoi->selectDish) {
    if (DishObj* lifted = RemoveDish()) {
      hanoi->selectDish = lifted;
      hanoi->clickTower = this;
    }
    return;
  }
  if (GetDish(hanoi->selectDish, kPlayerMove)) hanoi->selectDish = nullptr;
}

// --- TowerOfHanoiGame ------------------------------------------------------

YH_PANEL_UNIT(Hanoi) {
  registry.Register<TowerOfHanoiGame>("TowerOfHanoiGame");
  registry.Register<TowerObj>("TowerObj");
  registry.Register("DishObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DishObj>();
    r.Read("dishIndex", c->dishIndex);
    return c;
  });
}

void TowerOfHanoiGame::AwakePanel() {
  Bind(startObj, "StartObj");
  Bind(endObj, "EndObj");
  Bind(gridObj, "Grid");
  Bind(key, "Key");
  Bind(HanoiObj, "HanoiObj");
  Bind(glassPiece, "GlassPiece");
  Bind(exitGameBtn, "ExitGameBtn");
  for (int i = 0; i < 3; ++i) {
    auto* t = Require<TowerObj>("Tower" + std::to_string(i));
    if (!t) return;
    t->hanoi = this;
    towerList.push_back(t);
  }
  for (int i = 0; i < kDishCount; ++i) {
    auto* d = Require<DishObj>("Dish" + std::to_string(i));
    if (!d) return;
    if (d->dishIndex != i) Log::Warning("碗 Dish" + std::to_string(i) + " 的 dishIndex 是 " + std::to_string(d->dishIndex));
    dishesList.push_back(d);
  }

  auto bind = [this](Button* b, void (TowerOfHanoiGame::*fn)()) {
    if (!b) return;
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  if (Button* open = startObj ? startObj->Get<Button>() : nullptr) bind(open, &TowerOfHanoiGame::ShowHanoiGamePanel);
  bind(exitGameBtn, &TowerOfHanoiGame::HideHanoiGamePanel);
  bind(key, &TowerOfHanoiGame::GetKey);
  bind(glassPiece, &TowerOfHanoiGame::GetGlass);
}

// The towers bind their own nodes in their Awake, which runs after ours.
void TowerOfHanoiGame::Start() {
  if (towerList.size() != 3 || dishesList.size() != kDishCount) return;
  GameManager* gm = GameManager::Instance;
  bool solved = gm && gm->GetSwitch(kSwitchSolved);
  if (solved) {
    startObj->SetActive(false);
    endObj->SetActive(true);
    gridObj->GetNode()->SetActive(true);
    gridObj->color = Color::White();
    key->interactable = true;
    if (auto* img = key->GetNode()->Get<Image>()) img->color = Color::White();
    if (gm->GetSwitch(kSwitchKeyTaken)) key->GetNode()->SetActive(false);
  } else {
    InitHanoiTower();
    startObj->SetActive(true);
    endObj->SetActive(false);
  }
  if (gm && gm->GetSwitch(kSwitchGlassTaken)) glassPiece->GetNode()->SetActive(false);
  ShowGameView(false);
  clickTower = towerList[0];
}

void TowerOfHanoiGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

void TowerOfHanoiGame::InitHanoiTower() {
  for (TowerObj* t : towerList) t->RemoveAllDishes();
  // The scrambled start: left [4, 0], middle [3], right [2, 1], bottom first.
  towerList[0]->GetDish(dishesList[4], 0);
  towerList[0]->GetDish(dishesList[0], 0);
  towerList[1]->GetDish(dishesList[3], 0);
  towerList[2]->GetDish(dishesList[2], 0);
  towerList[2]->GetDish(dishesList[1], 0);
  selectDish = nullptr;
  clickTower = nullptr;
  SetBusy(false);
}

// One close button at a time: over the puzzle only its own (back to the
// cabinet), over the cabinet the panel's.
void TowerOfHanoiGame::ShowGameView(bool on) {
  HanoiObj->SetActive(on);
  exitBtn->GetNode()->SetActive(!on);
}

void TowerOfHanoiGame::ShowHanoiGamePanel() {
  if (Busy()) return;
  ShowGameView(true);
}

void TowerOfHanoiGame::HideHanoiGamePanel() {
  if (TowersLocked()) return;
  if (selectDish) {
    SetBusy(true);
    clickTower->GetDish(selectDish, 0);
    Invoke("InitHanoiTower", 0.01f, [this] { InitHanoiTower(); });
  } else {
    InitHanoiTower();
  }
  ShowGameView(false);
}

void TowerOfHanoiGame::FinishGame() {
  SetBusy(true);
  startObj->SetActive(false);
  endObj->SetActive(true);
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchSolved, true);
    gm->SetSwitch(kSwitchSolvedToo, true);
    gm->SetSwitch(kSwitchClearedOnSolve, false);
  }
  ShowGameView(false);
  OpenGrid();
}

void TowerOfHanoiGame::OpenGrid() {
  gridObj->GetNode()->SetActive(true);
  if (auto* img = key->GetNode()->Get<Image>()) Tw::Fade(img, 1, kFade);
  AudioController::PlayEffect("关门");
  Tw::Fade(gridObj, 1, kFade).OnComplete([this] {
    key->interactable = true;
    // A skip still stacking bowls keeps the panel busy until it ends.
    if (!isSkipping) SetBusy(false);
  }, Life());
}

// The key and the lens are refused while busy: a second tap during the
// fade-out would otherwise add the item twice.
void TowerOfHanoiGame::GetKey() {
  if (Busy()) return;
  SetBusy(true);
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchKeyTaken, true);
  auto* img = key->GetNode()->Get<Image>();
  Tw::Fade(img, 0, kFade).OnComplete([this] {
    key->GetNode()->SetActive(false);
    SetBusy(false);
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemKey, 1);
  }, Life());
}

void TowerOfHanoiGame::GetGlass() {
  if (Busy()) return;
  SetBusy(true);
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchGlassTaken, true);
  auto* img = glassPiece->GetNode()->Get<Image>();
  Tw::Fade(img, 0, kFade).OnComplete([this] {
    glassPiece->GetNode()->SetActive(false);
    SetBusy(false);
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemGlass, 1);
  }, Life());
}

void TowerOfHanoiGame::Skip() {
  StartRoutine(OnSkipFixed());
}

// Holds the busy flag and the board from the reward to the end: leaving the
// board or the panel halfway would throw away a skip the player paid for.
Routine TowerOfHanoiGame::OnSkipFixed() {
  isSkipping = true;
  SetBusy(true);
  // A lift or drop the player began before the reward came finishes first.
  co_await WaitUntil([this] { return !isMoving; });
  if (selectDish) {
    clickTower->GetDish(selectDish, kSkipMove);
    selectDish = nullptr;
    co_await Wait(0.2f);
  }
  for (TowerObj* t : towerList) t->RemoveAllDishes();
  for (int i = static_cast<int>(dishesList.size()) - 1; i >= 0; --i) {
    towerList[0]->GetDish(dishesList[i], kSkipMove);
    co_await Wait(kSkipMove);
  }
  co_await Wait(1.0f);
  isSkipping = false;
  FinishGame();
}

}  // namespace yh
