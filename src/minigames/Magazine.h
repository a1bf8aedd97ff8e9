#pragma once
// The magazine on the bedside: the player opens it from its cover and turns its pages back and forth.
//
// Page -1 is the closed cover; opening fades the open page in over the
// cover, and turning back past the first page closes it again. The previous
// button is hidden on the cover and the next one on the last page. Nothing
// is written to the story state.
#include <memory>
#include <vector>

#include "minigames/PageReader.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
struct Sprite;

class MagazineGame : public PanelBase {
 public:
  std::vector<std::shared_ptr<const Sprite>> pageSprite;
  Image* pageChangeObj = nullptr;
  Image* pageImage = nullptr;
  Node* closeObj = nullptr;
  Node* openObj = nullptr;
  Button* PreBtn = nullptr;
  Button* NextBtn = nullptr;
  int cutPageNum = -1;

  void AwakePanel() override;
  void OnDestroy() override;

  void OnNextPage();
  void OnPrePage();

 private:
  PictureBook book_;
  PageReader reader_{*this};
};

}  // namespace yh
