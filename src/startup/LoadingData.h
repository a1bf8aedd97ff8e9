#pragma once
// The title screen's panel: the loading bar while the save and the content
// load, then Start and Delete. Start continues a save, or without one opens
// the chapter choice (chapter 1 always; 2 and 3 once an ending unlocked
// them). It also carries the delete confirmation, the agreement toggle and
// the warning shown after an unreadable save was reset.
//
// Node names it binds (below its own node): LoadingBar (its first child holds
// the fill Image), StateText, WarningText, ChooseChapter, Chapter01,
// Chapter02, Chapter02Lock, Chapter03, Chapter03Lock, CreateSaveData,
// StartButton, Agreement, AgreementToggle, AgreementTips, DeleteDataButton,
// DeleteDataWarming, DeleteDataConfirm, DeleteDataCancel.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "state/Links.h"

namespace yh {

class Button;
class DataLoader;
class Image;
class Text;
class Toggle;

class LoadingData : public Component, public LoadingView {
 public:
  Node* loadingBar = nullptr;
  Text* stateText = nullptr;
  Node* warningText = nullptr;
  Node* chooseChapterObj = nullptr;
  Button* chapter01 = nullptr;
  Button* chapter02 = nullptr;
  Node* chapter02Lock = nullptr;
  Button* chapter03 = nullptr;
  Node* chapter03Lock = nullptr;
  Node* createSaveDataObj = nullptr;
  Button* startButton = nullptr;
  Node* agreement = nullptr;  // not driven by code
  Toggle* agreementToggle = nullptr;
  Text* agreementTips = nullptr;  // not driven by code
  Button* deleteDataButton = nullptr;
  Node* deleteDataWarming = nullptr;
  Button* deleteDataConfirm = nullptr;
  Button* deleteDataCancel = nullptr;

  // The title scene's save lifecycle (configured in the template): this
  // panel reports its progress and starts its routines.
  NodeRef dataLoader;

  void Awake() override;
  void OnDestroy() override;

  // --- LoadingView (called by the save lifecycle)
  void SetLoadingFill(float fill) override;
  void SetStateText(const std::string& text) override;
  void ShowWarningText() override;
  void SetButtonsInteractable(bool interactable) override;
  void LoadEnd() override;
  void OnFinishLoad() override;
  void ShowContentError(const std::string& file, const std::string& record, const std::string& key,
                        const std::string& what) override;

  void StartGame();
  void ShowWarming();
  void HideWarming();
  void DeleteData();
  void ChooseChapter(int chapter);
  void HideChapterChoice();  // back from the chapter choice to Start and Delete

  float LoadingFill() const;

 private:
  DataLoader* Loader() const;
  // A save, or an unlocked chapter, is stored: Delete has something to clear.
  static bool HasSomethingToDelete();
  void ShowLockedReason(const std::string& why);
  // Hides the panel and covers the screen; behind the mask the scene music
  // starts and the prepared game scene may activate. Once only.
  void EnterGame();

  Image* fill_ = nullptr;
  bool entering_ = false;
  bool creating_ = false;
  NodeRef contentError_;
};

// The title scene's agreement area: holds the toggle, no behaviour of its own.
class Agreement : public Component {
 public:
  Toggle* toggle = nullptr;
  void Awake() override;  // binds "AgreementToggle"
};

}  // namespace yh
