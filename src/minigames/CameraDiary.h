#pragma once
// The projectionist's log: the player leafs through its pages and taps a page to read what is written there.
//
// The pages lie stacked; only the page shown is opaque and takes taps. The
// first three pages each tell their text; next on the last page says there
// is no more, previous on the first does nothing. Nothing is written to the
// story state.
#include <vector>

#include "minigames/PageReader.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class CameraDiaryGame : public PanelBase {
 public:
  static constexpr int kWordPages = 3;
  static constexpr int kPageDialog[kWordPages] = {1078, 1079, 1080};
  static constexpr int kDialogLastPage = 1137;


  Image* changePageObj = nullptr;
  std::vector<Image*> pageList;
  std::vector<Button*> pageBtn;
  Button* PreBtn = nullptr;
  Button* NextBtn = nullptr;
  int cutPageNum = 0;

  void AwakePanel() override;
  void OnDestroy() override;

  void ShowPageWord(int dialogIndex);
  void OnNextPage();
  void OnPrePage();

 private:
  int LastPage() const { return static_cast<int>(pageList.size()) - 1; }
  void SetPageTaps(int page, bool on);

  PageReader reader_{*this};
};

}  // namespace yh
