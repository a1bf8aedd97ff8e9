#pragma once
// Page turning for the panels that are read rather than solved: the page
// sound and the input lock while a page turns, the cover faded in over the
// page and out again (0.5 s each way), picture books shown one page at a time
// in a single image, and the button wiring the panel removes when destroyed.
//
// A reader never clears the lock before its last fade has ended, so a tap in
// mid-turn is refused by the panel's own busy check. Every step that runs
// after a fade is tied to the owning panel's lifetime: a panel the stage
// destroys in mid-turn runs nothing more.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace yh {

class Button;
class Component;
class FieldReader;
class Image;
struct Sprite;

// The sprites a template lists under `key` ("Atlas/name" strings), in order.
// A name the loader cannot find stays as an empty entry (logged by the
// loader), so page numbers keep their places.
void ReadSpriteList(FieldReader& reader, const char* key, std::vector<std::shared_ptr<const Sprite>>& out);

// A book of page pictures shown in one image: page -1 is the closed cover
// (the image transparent), 0 and up the open pages.
struct PictureBook {
  std::vector<std::shared_ptr<const Sprite>> pages;
  Image* pageImage = nullptr;
  Image* cover = nullptr;  // the page-turn cover
  Button* PreBtn = nullptr;
  Button* NextBtn = nullptr;

  int LastPage() const { return static_cast<int>(pages.size()) - 1; }
  // Puts the book at `page` at once: its picture, the open image's alpha and
  // which of the two page buttons show. `page` must lie in -1..LastPage().
  void ShowAt(int page);
};

class PageReader {
 public:
  static constexpr float kTurnSeconds = 0.5f;

  explicit PageReader(Component& owner) : owner_(owner) {}
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  // Connects a button; Unwire (from the panel's OnDestroy) removes every
  // listener connected here. A null button is skipped.
  void Wire(Button* button, std::function<void()> fn);
  void Unwire();

  // The start of every turn: the input lock and the page sound.
  static void BeginTurn();
  static void EndTurn();

  // Fades `cover` in, runs `covered`, fades it out and runs `uncovered`.
  // Without a cover both steps run at once, in order.
  void UnderCover(Image* cover, std::function<void()> covered, std::function<void()> uncovered);
  // Fades `image` to `alpha` over a turn, then runs `then`.
  void FadeThen(Image* image, float alpha, std::function<void()> then);

  // Turns `book` one page forward (+1) or back (-1) from `cutPageNum`, which
  // changes at once: opening from the cover and closing onto it fade the open
  // image; other turns change the picture under the cover. `settled` runs
  // when the last fade has ended (EndTurn when none is given). Refused
  // (false, nothing changes) past either end of the book or for another step.
  bool TurnBook(PictureBook& book, int& cutPageNum, int step, std::function<void()> settled = {});

 private:
  Component& owner_;
  std::vector<std::pair<Button*, int>> wired_;
};

}  // namespace yh
