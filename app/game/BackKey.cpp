/*
 * Turns one back key press into a tap on a button already on screen, or into a question about
 * quitting. Press asks Target for the button, which walks the node tree from the root; only when
 * there is none and the title is active does it open the quit dialog. Nothing is kept between
 * presses: the tree itself says what is open.
 */
#include "game/BackKey.h"

#include <string_view>

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Widgets.h"
#include "startup/SplashEvent.h"

namespace yh::back_key {

namespace {

// Buttons that close, leave or cancel what they sit on.
bool IsBackName(std::string_view name) {
  // Matched whole and case-sensitive; a close button under another name is not found by the back
  // key.
  static constexpr std::string_view kNames[] = {
      "CloseBtn",      "ExitBtn",     "ExitGameBtn", "ExitPanelBtn",     "ExitTipsBtn",    "ExitNewspaper",
      "CloseDrawer",   "HideBtn",     "HideTipsBtn", "cancelSkip",       "DeleteDataCancel", "ChooseChapterBack",
      "QuitStay",      "ToBeContinued"};
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

Vec2 CentreOf(const Node& node) {
  const Rect r = node.LocalRect();
  return node.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

// Draw order is tree order: the last shown back button that a finger on its
// centre would reach is the topmost one.
void Collect(Engine& engine, Node& n, Node*& best) {
  // An inactive or destroyed node hides its whole subtree from the search.
  if (!n.ActiveSelf() || n.IsDestroyed()) return;
  if (IsBackName(n.Name()))
    if (auto* b = n.Get<Button>(); b && b->enabled && b->interactable) {
      // A button covered at its centre by something else yields another target and is passed over.
      Node* hit = ClickTargetOf(engine.GetInput().UnderPointer(CentreOf(n)));
      if (hit == &n) best = &n;
    }
  // Children come after their parent and in order, so a later match replaces an earlier one.
  for (auto& child : n.Children()) Collect(engine, *child, best);
}

void AskToQuit(Engine& engine) {
  // At most one quit dialog exists at a time.
  if (engine.Root().Find(kQuitDialog)) return;
  Node* shade = engine.Root().CreateChild(kQuitDialog);
  shade->size = {720, 1600};
  shade->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
  Node* panel = shade->CreateChild("Panel");
  panel->size = {560, 380};
  auto* bg = panel->AddComponent<Image>();
  if (AssetLoader* a = engine.Assets()) bg->sprite = a->LoadSprite("UI", "panel");
  // A plain colour stands in when there is no loader or no sprite.
  if (!bg->sprite) bg->color = Color{0.08f, 0.07f, 0.06f, 1};
  Node* text = panel->CreateChild("Message");
  text->size = {480, 120};
  text->localPosition = {0, 70};
  auto* t = text->AddComponent<Text>();
  t->text = UiText("quit.question", kQuitText);
  t->fontSize = 36;
  t->alignment = TextAlign::MiddleCenter;
  t->color = Color{0.9f, 0.86f, 0.78f, 1};
  auto button = [&](const char* name, const std::string& label, float x, const char* sprite) {
    Node* n = panel->CreateChild(name);
    n->size = {200, 88};
    n->localPosition = {x, -90};
    auto* img = n->AddComponent<Image>();
    if (AssetLoader* a = engine.Assets()) img->sprite = a->LoadSprite("UI", sprite);
    if (!img->sprite) img->color = Color{0.2f, 0.17f, 0.14f, 1};
    auto* b = n->AddComponent<Button>();
    Node* l = n->CreateChild("Label");
    l->size = {200, 88};
    auto* lt = l->AddComponent<Text>();
    lt->text = label;
    lt->fontSize = 32;
    lt->alignment = TextAlign::MiddleCenter;
    lt->color = Color{0.9f, 0.86f, 0.78f, 1};
    return b;
  };
  Engine* e = &engine;
  // This name is in the back button list, so a second back press closes the dialog. The engine
  // pointer is copied because the listener outlives this call.
  button("QuitStay", UiText("quit.stay", "留下"), -120, "button_cancel")->AddListener([e, shade] { e->Destroy(shade); });
  button("QuitLeave", UiText("quit.leave", "离开"), 120, "button_normal")->AddListener([] { Bus::Instance().Send(QuitRequest{}); });
}

}  // namespace

Node* Target(Engine& engine) {
  Node* best = nullptr;
  Collect(engine, engine.Root(), best);
  return best;
}

bool Press(Engine& engine) {
  if (Node* target = Target(engine)) {
    // The path is read before the click, since a listener may destroy the button's node.
    Log::Info("返回键：" + target->PathFromRoot());
    target->Get<Button>()->Click();
    return true;
  }
  // The title with nothing open: leaving the game is asked, never done at once.
  if (Node* title = engine.Root().Find("Title"); title && title->ActiveInHierarchy()) {
    AskToQuit(engine);
    return true;
  }
  // Nothing to close and no active title: the press is left unhandled.
  return false;
}

}  // namespace yh::back_key
