#pragma once
// The UI widgets. They are components holding what the renderer draws and
// what the hit test and the tweens need; no drawing code lives here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlign.h"

namespace yh {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Anything the hit test can stop at.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;  // none draws a flat rectangle of `color`
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;    // 0..1
  int fillOrigin = 0;      // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom,1 right,2 top,3 left
  bool fillClockwise = true;
  bool preserveAspect = false;
  void SetNativeSize();    // node size = sprite's native size
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;        // UTF-8; rich-text tags when richText is on
  float fontSize = 32;
  TextAlign alignment = TextAlign::UpperLeft;
  bool richText = true;
  float lineSpacing = 1.0f;
  bool bold = false;
  bool vertical = false;   // top-to-bottom columns, right to left
  // Characters shown (tags not counted); -1 shows all. The layout always uses
  // the whole text so that revealed lines never jump.
  int visibleCharacters = -1;
  // A text the player reads (dialogue, mask lines, item details, hints):
  // drawn at the reader's text size.
  bool readingScale = false;
  // A template's text keeps its id and its Chinese, so that a change of
  // language can replace it while it still shows what the template gave
  // (a text the code has set since is the code's to renew).
  bool translate = true;  // false: the same in every language (a language's own name)
  std::string textKey;
  std::string sourceText;
  std::string translatedText;
};

// Renews the template texts under `root` after a change of language.
void RetranslateTexts(Node& root);

// A texture made by rendering another subtree (a camera view).
class RawImage : public Graphic {
 public:
  NodeRef source;          // subtree rendered into the texture, at source's size
  bool live = true;        // re-rendered every frame when true
};

class Button : public Component {
 public:
  bool interactable = true;
  int AddListener(std::function<void()> fn);  // returns an id
  void RemoveListener(int id);
  void RemoveAllListeners();
  // Replaces every listener by this one.
  void SetListener(std::function<void()> fn);
  // Runs listeners when interactable (what a tap does).
  void Click();
  void OnClick(const PointerEvent&) override { Click(); }
  bool HandlesClick() const override { return true; }

 private:
  struct Entry { int id; std::function<void()> fn; };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

class Toggle : public Component {
 public:
  bool interactable = true;
  NodeRef checkmark;  // shown while on
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  int AddListener(std::function<void(bool)> fn);
  void RemoveAllListeners();
  void OnClick(const PointerEvent&) override;
  bool HandlesClick() const override { return true; }
  void Awake() override;  // shows the checkmark to match the state

 private:
  bool isOn_ = false;
  std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
  int nextId_ = 1;
};

// Clips its node's children to its rectangle (scroll views, masks).
class RectMask : public Component {};

// Multiplies the alpha of everything below it; can block input below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace yh
