/*
 * Checks that DrawSignature gives a node tree a number that moves when its drawing would change
 * and stays put otherwise. A small scene is built, its signature taken, one thing altered and the
 * signature taken again. The table covers placement, widget settings, activity, sibling order and
 * a stage reached only through a camera view. The closing test points that view at its own root,
 * so the walk over the tree has to stop by itself. The trees stand alone here, without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/DrawSignature.h"
#include "engine/scene/Widgets.h"

namespace yh {
namespace {

// A small screen: a picture, a label, a group, a hidden panel and a camera
// view of a stage that is itself inactive (seen only through the view).
struct Screen {
  std::unique_ptr<Node> root = std::make_unique<Node>("Canvas");
  Node* picture = nullptr;
  Image* image = nullptr;
  Node* label = nullptr;
  Text* text = nullptr;
  Node* grouped = nullptr;
  CanvasGroup* group = nullptr;
  Node* hidden = nullptr;
  Node* stage = nullptr;
  Node* actor = nullptr;
  Node* view = nullptr;
  Button* button = nullptr;

  Screen() {
    root->size = {720, 1600};
    picture = root->CreateChild("Picture");
    image = picture->AddComponent<Image>();
    auto sprite = std::make_shared<Sprite>();
    sprite->path = "a.png";
    sprite->width = 10;
    sprite->height = 10;
    image->sprite = sprite;
    button = picture->AddComponent<Button>();
    label = root->CreateChild("Label");
    text = label->AddComponent<Text>();
    text->text = "夜深了";
    grouped = root->CreateChild("Grouped");
    group = grouped->AddComponent<CanvasGroup>();
    grouped->CreateChild("Inside")->AddComponent<Image>();
    hidden = root->CreateChild("Hidden");
    hidden->AddComponent<Image>();
    // Switched off only after its image is added, so showing it later must alter the signature
    // while moving it unseen must not.
    hidden->SetActive(false);
    stage = root->CreateChild("Stage");
    actor = stage->CreateChild("Actor");
    actor->AddComponent<Image>();
    stage->SetActive(false);
    view = root->CreateChild("View");
    // The stage's own flag is off, so a plain walk from the root skips it; this reference is the
    // one way its actor reaches the signature.
    view->AddComponent<RawImage>()->source = NodeRef(stage);
  }
};

TEST(DrawSignature, ChangesWithWhatIsDrawnAndOnlyWithThat) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> change;
    bool redraws;
  };
  // Some rows pin finer points. The new sprite is a copy with equal fields, so the identity of the
  // sprite object counts, not just its contents. An empty child counts too, though it has no
  // widget. Negative zero compares equal to zero but has other bits, so hashing the raw float
  // would report a change nobody can see.
  const std::vector<Case> cases = {
      {"move", [](Screen& s) { s.picture->localPosition.x += 1; }, true},
      {"resize", [](Screen& s) { s.picture->size.y = 7; }, true},
      {"turn", [](Screen& s) { s.picture->rotation = 90; }, true},
      {"scale", [](Screen& s) { s.picture->scale = {2, 2}; }, true},
      {"pivot", [](Screen& s) { s.picture->pivot = {0, 0}; }, true},
      {"anchor", [](Screen& s) { s.picture->anchor = {0, 1}; }, true},
      {"fade", [](Screen& s) { s.image->color.a = 0.5f; }, true},
      {"new sprite", [](Screen& s) { s.image->sprite = std::make_shared<Sprite>(*s.image->sprite); }, true},
      {"no sprite", [](Screen& s) { s.image->sprite.reset(); }, true},
      {"fill", [](Screen& s) { s.image->fillAmount = 0.5f; }, true},
      {"fill kind", [](Screen& s) { s.image->fillMethod = FillMethod::Radial360; }, true},
      {"text", [](Screen& s) { s.text->text = "夜深了。"; }, true},
      {"reveal", [](Screen& s) { s.text->visibleCharacters = 2; }, true},
      {"font size", [](Screen& s) { s.text->fontSize = 30; }, true},
      {"widget off", [](Screen& s) { s.text->enabled = false; }, true},
      {"node off", [](Screen& s) { s.label->SetActive(false); }, true},
      {"hidden shown", [](Screen& s) { s.hidden->SetActive(true); }, true},
      {"group alpha", [](Screen& s) { s.group->alpha = 0.3f; }, true},
      {"sibling order", [](Screen& s) { s.view->SetSiblingIndex(0); }, true},
      {"new child", [](Screen& s) { s.label->CreateChild("Mote"); }, true},
      {"seen through the view", [](Screen& s) { s.actor->localPosition.y = 5; }, true},
      {"view source gone", [](Screen& s) { s.view->Get<RawImage>()->source = NodeRef(); }, true},
      {"renamed", [](Screen& s) { s.picture->SetName("Other"); }, false},
      {"hit test only", [](Screen& s) { s.image->raycastTarget = false; }, false},
      {"button state", [](Screen& s) { s.button->interactable = false; }, false},
      {"inside a hidden node", [](Screen& s) { s.hidden->localPosition.x = 40; }, false},
      {"negative zero", [](Screen& s) { s.picture->rotation = -0.f; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh screen per row keeps one change from leaking into the next.
    Screen s;
    std::uint64_t before = DrawSignature(*s.root);
    EXPECT_EQ(DrawSignature(*s.root), before);  // reading changes nothing
    c.change(s);
    EXPECT_EQ(DrawSignature(*s.root) != before, c.redraws);
  }
}

TEST(DrawSignature, ACameraViewOfItselfEnds) {
  Screen s;
  s.view->Get<RawImage>()->source = NodeRef(s.root.get());  // a view inside what it shows
  std::uint64_t a = DrawSignature(*s.root);
  s.actor->localPosition.x = 3;  // the stage is inactive and no longer viewed
  EXPECT_EQ(DrawSignature(*s.root), a);
  // The picture is still drawn directly, so moving it must show even though the root is also
  // reached through the view.
  s.picture->localPosition.x = 3;
  EXPECT_NE(DrawSignature(*s.root), a);
}

}  // namespace
}  // namespace yh
