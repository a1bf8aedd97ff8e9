/*
 * Turns taps on a close-up picture into ticks on a list and, when the list is full, one item.
 * AwakePanel gathers parallel lists in which index i joins a tick, a polygon tap area and a
 * picture; OnClick looks for the area under the finger, and ClickObjectShow lights and ticks that
 * index. A picture's enabled flag is the record of a find, so finds last no longer than the
 * panel's nodes. Completion goes into a GameManager switch, which AwakePanel reads to decide
 * whether the carpet button is wired at all.
 */
#include "minigames/ObjectSearch.h"

#include <memory>
#include <string>

#include "engine/core/Polygon.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
// Without a GameManager each switch reads as off, so the search counts as not yet done.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
}  // namespace

bool PolygonArea::ContainsWorldPoint(Vec2 world) const {
  const Node* node = GetNode();
  return node && polygon::Contains(outline, node->WorldToLocal(world));
}

YH_PANEL_UNIT(ObjectSearch) {
  registry.Register<ObjectSearchGame>("ObjectSearchGame");
  registry.Register("PolygonArea", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<PolygonArea>();
    // "outline": [x0, y0, x1, y1, ...], the corners in order (design pixels).
    std::vector<int> flat;
    r.Read("outline", flat);
    if (r.Failed()) return c;
    if (flat.size() % 2 != 0) {
      r.Fail("field \"outline\": corners come in x, y pairs");
      return c;
    }
    // The length is even here, so k + 1 stays in range: [0, 0, 10, 0, 10, 5] gives the corners (0,
    // 0), (10, 0) and (10, 5).
    for (size_t k = 0; k + 1 < flat.size(); k += 2)
      c->outline.emplace_back(static_cast<float>(flat[k]), static_cast<float>(flat[k + 1]));
    if (!polygon::Encloses(c->outline)) r.Fail("field \"outline\": the corners enclose no area");
    return c;
  });
}

void ObjectSearchGame::AwakePanel() {
  if (!(Bind(objects, "Objects") && Bind(mailboxBtn, "MailboxBtn") && Bind(carpetBtn, "CarpetBtn") &&
        Bind(carpet, "Carpet")))
    return;
  // An entry without a child is stored as null instead of being skipped; dropping it would shift
  // every later tick onto the wrong object.
  for (const auto& entry : objects->Children())
    ticks_.push_back(entry->Children().empty() ? nullptr : entry->Children().front().get());
  Node* hidden = carpet->Children().empty() ? nullptr : carpet->Children().front().get();
  if (hidden)
    for (const auto& child : hidden->Children()) {
      // Both lists grow together, null entries included, so an index below Count() is also valid
      // in pictures_.
      areas_.push_back(child->Get<PolygonArea>());
      pictures_.push_back(child->Get<Image>());
    }
  if (areas_.empty() || areas_.size() != ticks_.size())
    Log::Error("寻物：地毯里藏了" + std::to_string(areas_.size()) + "样东西，清单上有" + std::to_string(ticks_.size()) +
               "样，两者应一一对应");
  for (Image* img : pictures_)
    if (img) img->enabled = false;
  for (Node* tick : ticks_)
    if (tick) tick->SetActive(false);
  carpet->SetActive(false);

  bindings_.emplace_back(mailboxBtn, mailboxBtn->AddListener([this] { OnMailbox(); }));
  // The carpet's listener id is kept apart from bindings_ because completing the search removes it
  // while the panel is still open.
  if (On(kSwitchDone)) ShowDone();
  else carpetId_ = carpetBtn->AddListener([this] { OnCarpet(); });
}

void ObjectSearchGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  if (carpetBtn && carpetId_) carpetBtn->RemoveListener(carpetId_);
  carpetId_ = 0;
  PanelBase::OnDestroy();
}

void ObjectSearchGame::ShowDone() {
  if (Node* mark = carpetBtn->GetNode()->Children().empty() ? nullptr : carpetBtn->GetNode()->Children().front().get())
    mark->SetActive(true);
}

bool ObjectSearchGame::CloseUpShown() const { return carpet && carpet->ActiveInHierarchy(); }

bool ObjectSearchGame::IsFound(int i) const {
  return i >= 0 && i < static_cast<int>(pictures_.size()) && pictures_[i] && pictures_[i]->enabled;
}

void ObjectSearchGame::OnMailbox() {
  if (Busy()) return;
  SetBusy(true);
  ShowDialog(kDialogMailbox, [] { SetBusy(false); });
}

void ObjectSearchGame::OnCarpet() {
  if (Busy() || On(kSwitchDone)) return;
  carpet->SetActive(true);
}

bool ObjectSearchGame::BeforeLeave() {
  // With the close-up open, an exit press only hides it and cancels the leave; the next press
  // finds it hidden and leaves.
  if (!CloseUpShown()) return true;
  carpet->SetActive(false);
  return false;
}

void ObjectSearchGame::OnClick(const PointerEvent& ev) {
  if (Busy() || !CloseUpShown()) return;
  // Where outlines overlap, the lowest index takes the tap, even if that object was already found.
  for (int i = 0; i < Count(); ++i)
    if (areas_[i] && areas_[i]->ContainsWorldPoint(ev.position)) {
      ClickObjectShow(i);
      return;
    }
}

void ObjectSearchGame::ClickObjectShow(int i) {
  if (i < 0 || i >= Count() || !pictures_[i] || IsFound(i)) return;
  AudioController::PlayEffect("小鸡啄米");
  pictures_[i]->enabled = true;
  if (i < static_cast<int>(ticks_.size()) && ticks_[i]) ticks_[i]->SetActive(true);
  // One unlit tick ends the call here, so only the find that completes the list reaches the
  // reward.
  for (Node* tick : ticks_)
    if (!tick || !tick->ActiveSelf()) return;
  if (On(kSwitchDone)) return;  // the candle is given once
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemCandle, 1);
    gm->SetSwitch(kSwitchDone, true);
    gm->SetSwitch(kSwitchDoneStory, true);
  }
  ShowDone();
  if (carpetId_) carpetBtn->RemoveListener(carpetId_);
  carpetId_ = 0;
}

}  // namespace yh
