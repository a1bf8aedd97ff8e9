/*
 * Builds a notice panel under the engine's root, placed by how many toasts are already there. The
 * Toast component added last serves both as the mark CountShown looks for and as the timer that
 * fades and destroys the node.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {
constexpr float kWidth = 560, kHeight = 96, kBottom = 360, kStackStep = 110;
}

int Toast::CountShown(Engine& engine) {
  int n = 0;
  for (auto& ch : engine.Root().Children())
    if (!ch->IsDestroyed() && ch->Get<Toast>()) ++n;
  return n;
}

Node* Toast::Show(Engine& engine, const std::string& text) {
  // Counted before the new node exists, so the first toast gets 0 and sits at 360, the next at
  // 470. The step of 110 against a height of 96 leaves a gap of 14.
  int stacked = CountShown(engine);
  Node* node = engine.Root().CreateChild(kNodeName);
  node->size = {kWidth, kHeight};
  node->anchor = {0.5f, 0};
  node->SetAnchoredPosition({0, kBottom + kStackStep * static_cast<float>(stacked)});

  auto* group = node->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // a notice never eats a tap
  auto* bg = node->AddComponent<Image>();
  bg->raycastTarget = false;
  if (AssetLoader* assets = engine.Assets()) bg->sprite = assets->LoadSprite("UI", "toast_bg");
  // Without an asset loader or a loaded sprite, a dark translucent fill keeps the text readable.
  if (!bg->sprite) bg->color = Color{0.05f, 0.05f, 0.06f, 0.85f};

  Node* label = node->CreateChild("Text");
  label->size = {kWidth - 40, kHeight};
  auto* t = label->AddComponent<Text>();
  t->text = text;
  t->fontSize = 34;
  t->alignment = TextAlign::MiddleCenter;
  t->color = Color{0.93f, 0.9f, 0.84f, 1};

  node->AddComponent<Toast>();
  return node;
}

void Toast::Update(float dt) {
  age_ += dt;
  Node* node = GetNode();
  if (age_ > kSeconds) {
    // At age 1.8 this gives 1 - 0.2 / 0.4 = 0.5; the child text has no fade of its own.
    if (auto* g = node->Get<CanvasGroup>()) g->alpha = std::max(0.0f, 1 - (age_ - kSeconds) / kFadeSeconds);
  }
  if (age_ >= kSeconds + kFadeSeconds)
    if (Engine* e = GetEngine()) e->Destroy(node);
}

}  // namespace yh
