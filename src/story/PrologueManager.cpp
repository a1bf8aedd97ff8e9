/*
 * Runs an interactive opening scene: two walks slide the background, three ghosts each give a
 * flower, and using those flowers on the stick opens the small map. count tells StartMove which
 * walk is next, ghostClickCount decides when the move button comes back, and flowerCount sets off
 * the closing routine. Awake wires the buttons and bus messages, then rebuilds progress from the
 * items already owned. The busy_ hold covers the walks and the stick routine. The guide functions
 * lay hints over the scene, each tied to one value of ItemInfoPanel's step counter.
 */
#include "story/PrologueManager.h"

#include <string>

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "ui/StageAccess.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "story/ShakeObj.h"
#include "ui/AudioController.h"
#include "ui/ItemInfoPanel.h"

namespace yh {

namespace {

constexpr int kGuideGhost = 0;
constexpr int kGuideStick = 2;
constexpr int kGuideItemSlot = 3;
constexpr float kJumpPower = 5;
constexpr float kJumpSeconds = 1;

bool Busy() { return stage_access::Busy(); }

bool IsFlower(int item) {
  return item == PrologueManager::kItemGhost1 || item == PrologueManager::kItemGhost2 ||
         item == PrologueManager::kItemGhost3;
}

// The overlay is addressed by child order: 1 is the pointer and 2 the text box, whose own child 0
// holds the label. Reordering the scene nodes breaks the guide.
Node* GuideBox(Node* overlay) { return overlay ? overlay->ChildAt(2) : nullptr; }

void SetGuideText(Node* box, const std::string& text) {
  Node* label = box ? box->ChildAt(0) : nullptr;
  if (Text* t = label ? label->Get<Text>() : nullptr) t->text = text;
}

// The overlay with its pointer, shown, when the guide is at `step`;
// nullptr (and nothing changed) otherwise.
Node* BeginStep(int step) {
  if (ItemInfoPanel::GuideStep() != step) return nullptr;
  Node* overlay = guide::Overlay();
  if (!overlay || !overlay->ChildAt(1)) {
    Log::Warning("引导第" + std::to_string(step) + "步：场景中没有引导层，跳过");
    // The step is used up even with no overlay to draw on, so a scene without one does not hold
    // back the steps after it.
    ItemInfoPanel::AdvanceGuide();
    return nullptr;
  }
  overlay->SetActive(true);
  return overlay;
}

}  // namespace

// --- the guide overlay

Node* guide::Overlay() {
  if (ItemInfoPanel* panel = ItemInfoPanel::Instance(); panel && panel->guidePanel) return panel->guidePanel;
  Engine* engine = Engine::Current();
  return engine ? engine->Root().Find("GuidePanel") : nullptr;
}

void guide::Hide() {
  if (Node* overlay = Overlay()) overlay->SetActive(false);
}

// Where the riverside steps put their text box: above the river for the
// ghost (the pointer sits on the ghost's head), below the walkers for the
// pole (the pointer and the paper strip fill the sky above it).
constexpr float kGuideBoxGhost = 230;
constexpr float kGuideBoxStick = -500;

void guide::ShowGhostStep() {
  Node* overlay = BeginStep(kGuideGhost);
  if (!overlay) return;
  Engine* engine = Engine::Current();
  Node* ghost = engine ? engine->Root().Find("Ghost01") : nullptr;
  if (ghost) ItemInfoPanel::PointGuideAt(overlay->ChildAt(1), ghost);
  else Log::Warning("引导第0步：场景中没有找到鬼魂 Ghost01");
  if (Node* box = GuideBox(overlay)) {
    box->SetActive(true);
    box->SetAnchoredPosition({0, kGuideBoxGhost});
    SetGuideText(box, UiText("guide.tapFigure", "点一点河边的人影。"));
  }
  ItemInfoPanel::AdvanceGuide();
}

void guide::ShowStickStep(const Node* stickNode) {
  Node* overlay = BeginStep(kGuideStick);
  if (!overlay) return;
  if (stickNode) ItemInfoPanel::PointGuideAt(overlay->ChildAt(1), stickNode);
  if (Node* box = GuideBox(overlay)) {
    box->SetActive(true);
    box->SetAnchoredPosition({0, kGuideBoxStick});
    SetGuideText(box, UiText("guide.lookAround", "四处点点看，有些东西会给你线索。"));
  }
  ItemInfoPanel::AdvanceGuide();
}

void guide::ShowItemSlotStep() {
  Node* overlay = BeginStep(kGuideItemSlot);
  if (!overlay) return;
  Engine* engine = Engine::Current();
  Node* content = engine ? engine->Root().Find("Content") : nullptr;
  // The first slot as the player sees it: the leftmost one shown (the list
  // reuses its slots, so the first child need not be the first on screen).
  Node* slot = nullptr;
  // Picks the active child with the smallest world x. Children at 300, 100 and 200 give the second
  // one, an inactive child at 50 is passed over, and on a tie the earlier child stays.
  if (content)
    for (auto& child : content->Children())
      if (child->ActiveSelf() && (!slot || child->WorldPosition().x < slot->WorldPosition().x)) slot = child.get();
  if (slot) ItemInfoPanel::PointGuideAt(overlay->ChildAt(1), slot);
  else Log::Warning("引导第3步：场景中没有找到第一个物品格");
  // ShowStickStep may have left the text box on, and this step uses only the pointer.
  if (Node* box = GuideBox(overlay)) box->SetActive(false);
  ItemInfoPanel::AdvanceGuide();
}

// --- the panel

void PrologueManager::Register(TemplateRegistry& registry) {
  registry.Register("PrologueManager", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<PrologueManager>();
    r.Read("firstMoveTime", c->firstMoveTime);
    r.Read("secondMoveTime", c->secondMoveTime);
    r.Read("stickCount", c->stickCount);
    r.Read("leavesList", c->leafPaths);
    return c;
  });
  registry.Register<ShakeObj>("ShakeObj");
}

void PrologueManager::ConnectButton(Button* button, int& id, void (PrologueManager::*fn)()) {
  if (button) id = button->AddListener([this, fn] { (this->*fn)(); });
}

void PrologueManager::Awake() {
  count = 0;
  Bind(player, "Player");
  Bind(background, "Background");
  Bind(ghost1, "Ghost01");
  Bind(ghost2, "Ghost02");
  Bind(ghost3, "Ghost03");
  Bind(stick, "Stick");
  Bind(leftStick, "LeftStick");
  Bind(targetPos01, "TargetPos01");
  Bind(targetPos02, "TargetPos02");
  Bind(moveBtn, "MoveBtn");
  for (const std::string& path : leafPaths) {
    if (auto* leaf = Require<ShakeObj>(path)) leavesList.push_back(leaf);
  }
  // Past this check the methods use these nodes mostly without null tests. Returning here also
  // skips the button listeners and bus messages, so an incomplete panel is not set going by them.
  if (!player || !background || !ghost1 || !ghost2 || !ghost3 || !stick || !leftStick || !targetPos01 ||
      !targetPos02 || !moveBtn)
    return;  // the template has failed with the missing node's name

  // The slots are filled before the buttons are connected, because ConnectButton writes each
  // listener id into its slot. Filling them afterwards would reset the ids to 0, and OnDestroy
  // would then leave the listeners in place.
  ghosts_[0] = {ghost1, kDialogGhost1, kItemGhost1, 0};
  ghosts_[1] = {ghost2, kDialogGhost2, kItemGhost2, 0};
  ghosts_[2] = {ghost3, kDialogGhost3, kItemGhost3, 0};
  ConnectButton(moveBtn, moveListener_, &PrologueManager::StartMove);
  ConnectButton(ghost1, ghosts_[0].listener, &PrologueManager::Ghost01);
  ConnectButton(ghost2, ghosts_[1].listener, &PrologueManager::Ghost02);
  ConnectButton(ghost3, ghosts_[2].listener, &PrologueManager::Ghost03);
  ConnectButton(stick, stickListener_, &PrologueManager::Stick);
  Listen<PlayPrologue>([this](const PlayPrologue&) { OnPlay(); });
  Listen<HidePrologue>([this](const HidePrologue&) { HideObj(); });

  ResumeFromSave();
}

// Takes each flower among the player's items as a ghost already dealt with, hides that ghost and
// counts it. With none owned the scene starts from the beginning; otherwise a zero-length move
// sets up the state the first walk would have left.
void PrologueManager::ResumeFromSave() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  for (GhostSlot& g : ghosts_) {
    if (!gm->HasItem(g.item)) continue;
    g.button->GetNode()->Parent()->SetActive(false);
    ++ghostClickCount;
  }
  if (ghostClickCount <= 0) return;
  // Jump straight to the end of the first walk.
  tweener = Tw::MoveX(background, targetPos01->localPosition.x, 0).SetLink(Life()).OnComplete(
      [this] {
        background->SetParent(targetPos02, true);
        SetGhostsInteractable(true);
        // Takes count from 0 to 1, so the next StartMove makes the second walk.
        ++count;
        // With all three flowers owned no ghost is left to bring the button back, so it is shown
        // here. With one or two, the tap on the last ghost does it.
        if (ghostClickCount > 2) moveBtn->GetNode()->SetActive(true);
      },
      Life());
}

void PrologueManager::OnDestroy() {
  tweener.Kill();
  if (player) Tw::Kill(player);
  for (ShakeObj* leaf : leavesList) leaf->StopShake();
  auto drop = [](Button* b, int& id) {
    if (b && id) b->RemoveListener(id);
    id = 0;
  };
  drop(moveBtn, moveListener_);
  drop(stick, stickListener_);
  for (GhostSlot& g : ghosts_) drop(g.button, g.listener);
}

void PrologueManager::OnPlay() {
  // A resumed scene skips the intro dialogue; ResumeFromSave decides about the move button
  // instead.
  if (ghostClickCount > 0) {
    busy_.Release();
    return;
  }
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    busy_.Release();
    return;
  }
  LifeRef life = Life();
  stage->SetShowText(kDialogIntro, [this, life] {
    if (!life.Alive()) return;
    moveBtn->GetNode()->SetActive(true);
    busy_.Release();
  });
}

void PrologueManager::HideObj() {
  StageManager* stage = StageManager::Instance();
  if (stage) {
    stage->allowShowPhoneBtn = true;
    // The stage would otherwise keep naming a panel that is gone.
    stage->panels.Forget(GetNode());
  }
  if (Engine* engine = GetEngine()) engine->Destroy(GetNode());
}

void PrologueManager::SetGhostsInteractable(bool value) {
  for (GhostSlot& g : ghosts_) g.button->interactable = value;
}

// Hops on the spot while the background does the travelling. Each landing starts the next hop with
// the sign flipped: -0.1 lands at kPlayerBaseY + 0.1, then 0.1 lands at kPlayerBaseY - 0.1.
// Heights come from the constant, so they do not drift. The loop has no end of its own; the
// walk-end handlers and OnDestroy kill it.
void PrologueManager::PlayerMove(float value) {
  if (!player) return;
  LifeRef life = Life();
  Tw::Jump(player, {player->localPosition.x, kPlayerBaseY - value}, kJumpPower, 1, kJumpSeconds)
      .SetLink(life)
      .OnComplete([this, value] { PlayerMove(-value); }, life);
}

void PrologueManager::StartMove() {
  if (Busy()) return;
  // Held for the whole walk and released by the walk-end handler, so that taps on the ghosts or
  // the stick are ignored until then.
  busy_.Take();
  AudioController::PlayEffect("走路");
  moveBtn->GetNode()->SetActive(false);
  if (StageManager* stage = StageManager::Instance()) stage->UnSelectItem();
  PlayerMove(-0.1f);
  tweener.Kill();
  if (count == 0) {
    count = 1;
    tweener = Tw::MoveX(background, targetPos01->localPosition.x, firstMoveTime).SetEase(Ease::Linear);
    tweener.SetLink(Life()).OnComplete([this] { OnFirstWalkEnd(); }, Life());
  } else {
    tweener = Tw::AnchorMoveX(background, 0, secondMoveTime).SetEase(Ease::Linear);
    tweener.SetLink(Life()).OnComplete([this] { OnSecondWalkEnd(); }, Life());
  }
}

void PrologueManager::OnFirstWalkEnd() {
  guide::ShowGhostStep();
  Tw::Kill(player);
  SetGhostsInteractable(true);
  // The second walk aims at anchored x 0, which is measured under targetPos02, so the background
  // has to move to that parent first.
  background->SetParent(targetPos02, true);
  busy_.Release();
}

void PrologueManager::OnSecondWalkEnd() {
  Tw::Kill(player);
  stick->interactable = true;
  guide::ShowStickStep(stick->GetNode());
  busy_.Release();
}

void PrologueManager::Ghost01() { OnGhost(ghosts_[0]); }
void PrologueManager::Ghost02() { OnGhost(ghosts_[1]); }
void PrologueManager::Ghost03() { OnGhost(ghosts_[2]); }

void PrologueManager::OnGhost(GhostSlot& ghost) {
  if (Busy()) return;
  StageManager* stage = StageManager::Instance();
  if (!stage) return;
  // Switched off before the dialogue opens, so a second tap cannot collect the same flower again.
  ghost.button->interactable = false;
  guide::Hide();
  AudioController::PlayEffect("空灵声");
  LifeRef life = Life();
  GhostSlot* g = &ghost;
  stage->SetShowText(ghost.dialog, [this, life, g] {
    if (!life.Alive()) return;
    busy_.Release();
    if (GameManager* gm = GameManager::Instance) gm->AddItem(g->item, 1);
    g->button->GetNode()->Parent()->SetActive(false);
    // The first two ghosts raise the count to 1 and 2; the third finds it above 1 and shows the
    // move button. A save with one flower starts at 1 and needs two more taps.
    if (ghostClickCount > 1) {
      Statistics::Instance().Event("Story_Event", "Story_Event_On_Click_Ghost");
      moveBtn->GetNode()->SetActive(true);
    } else {
      ++ghostClickCount;
    }
  });
}

void PrologueManager::Stick() {
  if (Busy() || waving_) return;
  StageManager* stage = StageManager::Instance();
  if (!stage) return;
  const int hand = stage->SelectItemIndex;
  if (IsFlower(hand)) {
    AudioController::PlayEffect("丢水里");
    if (GameManager* gm = GameManager::Instance) gm->RemoveItem(hand, -1);
    stage->UnSelectItem();
    ++flowerCount;
    guide::Hide();
  } else {
    guide::Hide();
    LifeRef life = Life();
    stage->SetShowText(kDialogStick, [this, life] {
      if (!life.Alive()) return;
      guide::ShowItemSlotStep();
      busy_.Release();
    });
  }
  // The third flower makes flowerCount 3 and passes this test. A later tap cannot get here again,
  // because waving_ is set by then and Stick returns early.
  if (flowerCount > 2) {
    Statistics::Instance().Event("Story_Event", "Story_Event_On_Put_Flower");
    // One wave only: a later tap must not open the small map a second time.
    waving_ = true;
    stick->interactable = false;
    StartRoutine(MoveStick());
  }
}

void PrologueManager::ShowOrHideStick(bool value) {
  if (stick) stick->GetNode()->SetActive(value);
}

Routine PrologueManager::MoveStick() {
  busy_.Take();
  for (int i = 0; i < stickCount; ++i) {
    // Mirrors the stick on even turns and restores it on odd ones. A stickCount of 4 gives -1, 1,
    // -1, 1 and ends unmirrored, while an odd count leaves it mirrored.
    leftStick->scale = i % 2 == 0 ? Vec2{-1, 1} : Vec2{1, 1};
    co_await Wait(kStickFlipSeconds);
  }
  busy_.Release();
  if (StageManager* stage = StageManager::Instance()) stage->ShowSmallMapEvent(kFirstSmallMap);
  // Panels are drawn over small maps: staying in view would cover the small
  // map and its way out. The panel lives on, hidden, until the next map
  // display ends it.
  if (Node* node = GetNode()) node->SetActive(false);
}

}  // namespace yh
