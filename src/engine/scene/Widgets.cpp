/*
 * Implements what the widgets do beyond holding data: reacting to taps, keeping listeners and
 * renewing translated texts. A tap counts only if the control and every CanvasGroup from its node
 * up to the root are interactable; then listeners run from a copy of the list, so they may change
 * it or destroy the control. Setting a toggle from code skips that check.
 */
#include "engine/scene/Widgets.h"

#include <algorithm>

#include "engine/lang/Strings.h"

namespace yh {

namespace {

// A CanvasGroup that is not interactable switches off every control below it.
bool GroupsAllowInteraction(const Node* n) {
  for (; n; n = n->Parent())
    if (const CanvasGroup* g = n->Group(); g && !g->interactable) return false;
  return true;
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite || !GetNode()) return;
  GetNode()->size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

// --- Button

int Button::AddListener(std::function<void()> fn) {
  // Ids only count up, so an old id never removes a listener added later.
  int id = nextId_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::SetListener(std::function<void()> fn) {
  listeners_.clear();
  AddListener(std::move(fn));
}

void Button::Click() {
  if (!interactable || IsDestroyed() || !GroupsAllowInteraction(GetNode())) return;
  // Listeners may add, remove or replace listeners, or destroy this node:
  // run a snapshot, skip entries removed meanwhile, stop once we are dead.
  std::vector<Entry> snapshot = listeners_;
  LifeRef life = Life();
  for (auto& e : snapshot) {
    if (!life.Alive()) return;
    bool stillThere = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == e.id; });
    if (stillThere && e.fn) e.fn();
  }
}

// --- Toggle

void Toggle::SetIsOn(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  // The checkmark is set even when the state is unchanged; listeners hear only real changes.
  if (Node* mark = checkmark.Get()) mark->SetActive(on);
  if (!changed || !notify) return;
  auto snapshot = listeners_;
  LifeRef life = Life();
  for (auto& [id, fn] : snapshot) {
    if (!life.Alive()) return;
    // Each gets the value of this call, even if an earlier listener has set the toggle again.
    if (fn) fn(on);
  }
}

void Toggle::Awake() {
  if (Node* mark = checkmark.Get()) mark->SetActive(isOn_);
}

int Toggle::AddListener(std::function<void(bool)> fn) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}

void Toggle::RemoveAllListeners() { listeners_.clear(); }

void Toggle::OnClick(const PointerEvent&) {
  if (!interactable || !GroupsAllowInteraction(GetNode())) return;
  SetIsOn(!isOn_);
}

void RetranslateTexts(Node& root) {
  for (const auto& c : root.Components()) {
    auto* text = dynamic_cast<Text*>(c.get());
    if (!text || text->textKey.empty() || text->text != text->translatedText) continue;
    text->text = Strings::Instance().Ui(text->textKey, text->sourceText);
    // Without this the next change of language would take the text for one set by code and skip
    // it.
    text->translatedText = text->text;
  }
  for (const auto& child : root.Children()) RetranslateTexts(*child);
}

}  // namespace yh
