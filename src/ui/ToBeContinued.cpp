/*
 * Covers the screen with an opaque card of three texts and sends the player back to the title. A
 * tap on the card's button and the timer in Update both end in Leave, which acts once.
 */
#include "ui/ToBeContinued.h"

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "ui/SettingPanel.h"

namespace yh {

Node* ToBeContinued::Show(Engine& engine) {
  // Handing back the existing card keeps its timer running; a repeated call does not restart the
  // wait.
  for (auto& ch : engine.Root().Children())
    if (!ch->IsDestroyed() && ch->Get<ToBeContinued>()) return ch.get();
  Node* node = engine.Root().CreateChild(kNodeName);
  node->size = {720, 1600};
  auto* bg = node->AddComponent<Image>();
  bg->color = Color{0.02f, 0.02f, 0.03f, 1};  // opaque: takes every tap, hides the empty stage

  auto text = [&](const char* name, const std::string& value, float y, float size, Color color) {
    Node* n = node->CreateChild(name);
    // The box height follows the font size, so the 72-point title gets 115.2 units.
    n->size = {640, size * 1.6f};
    n->localPosition = {0, y};
    auto* t = n->AddComponent<Text>();
    t->text = value;
    t->fontSize = size;
    t->alignment = TextAlign::MiddleCenter;
    t->color = color;
    return t;
  };
  text("Title", UiText("toBeContinued.title", kTitle), 60, 72, Color{0.9f, 0.86f, 0.78f, 1})->bold = true;
  text("Line", UiText("toBeContinued.line", kLine), -40, 32, Color{0.62f, 0.58f, 0.52f, 1});
  text("Hint", UiText("toBeContinued.hint", "轻触返回标题"), -600, 26, Color{0.45f, 0.42f, 0.38f, 1});

  // The button shares the node with the full-size image, so a tap anywhere on the card counts.
  auto* button = node->AddComponent<Button>();
  auto* card = node->AddComponent<ToBeContinued>();
  button->AddListener([card] { card->Leave(); });
  return node;
}

void ToBeContinued::Update(float dt) {
  age_ += dt;
  if (age_ >= kSeconds) Leave();
}

void ToBeContinued::Leave() {
  // Once the time is up Update calls this on each further frame, and a tap may come as well;
  // without the flag each call would ask for the title again.
  if (left_) return;
  left_ = true;
  Log::Info("未完待续：返回标题");
  SettingPanel::BackToTitle(GetEngine());
}

}  // namespace yh
