/*
 * Looks a sound's name up in a fixed table and, when it has an entry, builds a captioned panel
 * under the engine's root. Show finishes the node by adding the Subtitle component, whose Update
 * then ages, fades and destroys that same node. The component also marks the node, which is how
 * the next Show finds the panel it must replace.
 */
#include "ui/Subtitle.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/lang/Strings.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {
constexpr float kWidth = 620, kHeight = 84, kTop = 230;

// The sounds the story speaks through; a plain effect (a page turning, a
// wheel clicking) shows on the screen already and gets none.
constexpr Subtitle::Entry kEntries[] = {
    {"砸门", "subtitle.knock", "（砰、砰——有人在砸门）"},
    {"关门", "subtitle.doorShut", "（门在身后关上了）"},
    {"开门音效", "subtitle.doorOpen", "（吱呀——门开了）"},
    {"女孩笑", "subtitle.girlLaughs", "（一个小女孩在笑）"},
    {"嘘声", "subtitle.hush", "（黑暗里有人“嘘”了一声）"},
    {"空灵声", "subtitle.hollowVoice", "（远处飘来一个空空的声音）"},
    {"开局叹息", "subtitle.sigh", "（有人长长地叹了口气）"},
    {"诵经", "subtitle.chanting", "（有人在低声念经）"},
    {"手机振动", "subtitle.phoneBuzz", "（手机在震动）"},
    {"泪水", "subtitle.sobbing", "（有人在小声地哭）"},
    {"落水", "subtitle.splash", "（扑通——有什么落进了水里）"},
    {"丢水里", "subtitle.dropInWater", "（扑通一声，落进了河里）"},
    {"惊吓音效", "subtitle.shriek", "（一声尖啸）"},
    {"怪物突脸", "subtitle.roar", "（一声嘶吼扑到眼前）"},
    {"走路", "subtitle.footsteps", "（脚步声）"},
};
}  // namespace

const Subtitle::Entry* Subtitle::Find(std::string_view clip) {
  // A linear scan for an exact match of the text; the result points into the static table, so
  // callers never free it.
  for (const Entry& e : kEntries)
    if (clip == e.clip) return &e;
  return nullptr;
}

Node* Subtitle::Show(Engine& engine, std::string_view clip) {
  const Entry* entry = Find(clip);
  // Leaving before the loop below means a sound without an entry does not take down a subtitle
  // still showing.
  if (!entry) return nullptr;
  for (auto& ch : engine.Root().Children())
    if (!ch->IsDestroyed() && ch->Get<Subtitle>()) engine.Destroy(ch.get());
  Node* node = engine.Root().CreateChild(kNodeName);
  node->size = {kWidth, kHeight};
  node->anchor = {0.5f, 1};
  // The anchor is the middle of the top edge, so the offset is negated to move the panel down into
  // view.
  node->SetAnchoredPosition({0, -kTop});
  auto* group = node->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  auto* bg = node->AddComponent<Image>();
  bg->raycastTarget = false;
  bg->color = Color{0.02f, 0.02f, 0.03f, 0.72f};

  Node* label = node->CreateChild("Text");
  label->size = {kWidth - 36, kHeight};
  auto* t = label->AddComponent<Text>();
  t->text = UiText(entry->id, entry->line);
  t->fontSize = 30;
  t->alignment = TextAlign::MiddleCenter;
  t->color = Color{0.86f, 0.84f, 0.78f, 1};
  t->readingScale = true;
  node->AddComponent<Subtitle>();
  return node;
}

void Subtitle::Update(float dt) {
  age_ += dt;
  Node* node = GetNode();
  // Alpha falls linearly after the hold: at age 2.85 it is 1 - 0.25 / 0.5 = 0.5. The clamp keeps a
  // long frame from pushing it below zero.
  if (age_ > kSeconds)
    if (auto* g = node->Get<CanvasGroup>()) g->alpha = std::max(0.0f, 1 - (age_ - kSeconds) / kFadeSeconds);
  if (age_ >= kSeconds + kFadeSeconds)
    if (Engine* e = GetEngine()) e->Destroy(node);
}

}  // namespace yh
