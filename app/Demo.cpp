/*
 * Builds a fixed scene under the engine's root in one call, with no template or asset loading. Two
 * helpers create the sized nodes, and tweens started here keep the text, lanterns, ring and list
 * moving once the caller advances the engine. A later node draws over an earlier sibling, so the
 * background is made first. Only the button reacts to the player, through a component that counts
 * its taps.
 */
#include "Demo.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {

Node* Panel(Node* parent, const char* name, Vec2 pos, Vec2 size, Color color) {
  Node* n = parent->CreateChild(name);
  n->localPosition = pos;
  n->size = size;
  n->AddComponent<Image>()->color = color;
  return n;
}

Text* Label(Node* parent, const char* name, Vec2 pos, Vec2 size, const std::string& text, float fontSize,
            TextAlign align = TextAlign::MiddleCenter) {
  Node* n = parent->CreateChild(name);
  n->localPosition = pos;
  n->size = size;
  Text* t = n->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  return t;
}

// Counts taps and answers each one visibly.
class TapCounter : public Component {
 public:
  Text* label = nullptr;
  Image* face = nullptr;
  // Odd counts turn the face red and even ones blue, so the first tap always shows a change from
  // the button's starting blue.
  int taps = 0;
  void OnTap() {
    ++taps;
    label->text = "已点击 " + std::to_string(taps) + " 次";
    Color c = taps % 2 ? Color{0.62f, 0.16f, 0.16f, 1} : Color{0.20f, 0.30f, 0.45f, 1};
    // Without a tween manager for this node the colour is set directly. Otherwise the running
    // tweens are killed first, so quick taps do not pile up.
    if (TweenManager::For(GetNode())) {
      Tw::Kill(GetNode(), true);
      Tw::Kill(face, true);
      Tw::Color(face, c, 0.25f);
      Tw::ShakePosition(GetNode(), 0.35f, {14, 0}, 12);
    } else {
      face->color = c;
    }
  }
};

}  // namespace

void BuildDemo(Engine& engine) {
  Node& root = engine.Root();
  Panel(&root, "Background", {}, {720, 1600}, {0.05f, 0.06f, 0.09f, 1});

  Label(&root, "Title", {0, 700}, {680, 100}, "幽河 · 引擎演示", 56);
  Text* story = Label(&root, "Story", {0, 520}, {600, 220}, "", 32, TextAlign::UpperLeft);
  story->lineSpacing = 1.2f;
  Tw::TextReveal(story,
                "夜色沉沉，<color=#E05050>河水</color>无声地流过村口的老槐树。远处传来铃铛声——"
                "「是谁在那里？」没有人回答。",
                6.0f)
      .SetEase(Ease::Linear)
      .SetLoops(-1);

  // Lanterns: rotated, faded, pulsing.
  Node* lanterns = root.CreateChild("Lanterns");
  lanterns->localPosition = {0, 180};
  lanterns->size = {720, 300};
  for (int i = 0; i < 5; ++i) {
    // Five lanterns 120 apart, at x = -240 to 240, with green rising from 0.45 to 0.85.
    Node* l = Panel(lanterns, "Lantern", {-240.f + i * 120.f, 0}, {70, 70}, {0.9f, 0.45f + 0.1f * i, 0.2f, 0.9f});
    l->rotation = 15.f * i;
    // A full turn from each lantern's own angle, so the loop has no visible jump: the third goes
    // from 30 to 390 degrees in 6 seconds.
    Tw::LocalRotate(l, l->rotation + 360.f, 4.f + i, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    Tw::Fade(l->Get<Image>(), 0.25f, 1.2f + 0.3f * i).SetLoops(-1, LoopType::Yoyo);
  }
  Image* ring = Panel(&root, "Ring", {-220, -80}, {160, 160}, {0.35f, 0.75f, 0.55f, 1})->Get<Image>();
  ring->fillMethod = FillMethod::Radial360;
  ring->fillAmount = 0;
  Tw::Fill(ring, 1, 2.5f).SetLoops(-1, LoopType::Yoyo);

  // The camera view: a live picture of the lanterns.
  Node* frame = Panel(&root, "CameraFrame", {180, -80}, {300, 140}, {0.6f, 0.6f, 0.65f, 1});
  Node* view = frame->CreateChild("CameraView");
  view->size = {288, 128};
  // Shows the lanterns' node by reference; the frame leaves a border of 6 on each side.
  view->AddComponent<RawImage>()->source = NodeRef(lanterns);

  // A masked list scrolling up and down.
  Node* list = Panel(&root, "List", {0, -360}, {600, 260}, {0.12f, 0.13f, 0.18f, 1});
  list->AddComponent<RectMask>();
  Node* content = list->CreateChild("Content");
  content->size = {600, 560};
  // Content of 560 in a window of 260 can travel 300, so it moves between -150 and 150 and its
  // ends just meet the mask's edges.
  content->localPosition = {0, -150};
  const char* items[] = {"铜钱", "旧照片", "红绳", "钥匙", "火柴", "手电筒", "日记"};
  // The count must match the items; seven rows at a pitch of 80 fill the content's 560.
  for (int i = 0; i < 7; ++i) {
    Node* row = Panel(content, "Item", {0, 240.f - i * 80.f}, {560, 70},
                      {0.22f, 0.24f, 0.32f, 1});
    Label(row, "Name", {}, {520, 70}, std::string(items[i]), 30, TextAlign::MiddleLeft);
  }
  Tw::Move(content, {0, 150}, 3.f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // The button.
  Node* button = Panel(&root, "Button", {0, -620}, {320, 110}, {0.20f, 0.30f, 0.45f, 1});
  auto* counter = button->AddComponent<TapCounter>();
  counter->face = button->Get<Image>();
  counter->label = Label(button, "Label", {}, {320, 110}, "点我", 40);
  // The listener holds a raw pointer, so the life handle is checked before the counter is used.
  button->AddComponent<Button>()->AddListener([counter, life = counter->Life()] {
    if (life.Alive()) counter->OnTap();
  });
}

}  // namespace yh
