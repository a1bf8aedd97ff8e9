#include "startup/LoadingData.h"

#include <utility>

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "platform/Statistics.h"
#include "startup/SceneLoader.h"
#include "startup/SplashEvent.h"
#include "state/BusMessages.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/Toast.h"

namespace yh {

namespace {
constexpr const char* kAccepted = "ture";

void SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}
void SetActive(Component* c, bool on) {
  if (c && c->GetNode()) c->GetNode()->SetActive(on);
}
}  // namespace

void LoadingData::ShowContentError(const std::string& file, const std::string& record, const std::string& key,
                                   const std::string& what) {
  // The log stays Chinese; the screen speaks the player's language.
  auto describe = [&](bool shown) {
    auto word = [shown](const char* id, const char* source) { return shown ? UiText(id, source) : std::string(source); };
    std::string where = word("contentError.file", "文件：") + file + ".json";
    if (!record.empty()) where += "\n" + word("contentError.record", "记录：") + record;
    if (!key.empty()) where += "\n" + word("contentError.field", "字段：") + key;
    return std::pair{where, word("contentError.reason", "原因：") + what};
  };
  const auto [logWhere, logReason] = describe(false);
  Log::Error("游戏数据出错，无法继续。" + logWhere + "\n" + logReason);
  const auto [where, reason] = describe(true);
  if (contentError_.Get()) return;
  Engine* engine = GetEngine();
  Node* scene = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
  Node* screen = engine ? engine->Templates().Instantiate("ContentError", scene) : nullptr;
  if (!screen) {
    // Without the screen, at least the line under the bar says it.
    if (stateText) stateText->text = UiText("contentError.title", "游戏数据出错，无法继续");
    return;
  }
  screen->SetAsLastSibling();  // above the mask too
  contentError_ = NodeRef(screen);
  // The screen's words and its one button live in its own framed panel; a
  // node missing from it is named, and the screen still offers what it has.
  Node* panel = screen->FindPath("Panel");
  auto part = [panel](const char* name) -> Node* {
    Node* n = panel ? panel->FindPath(name) : nullptr;
    if (!n) Log::Error(std::string("数据错误界面（ContentError）缺少 Panel/") + name);
    return n;
  };
  if (Node* n = part("Where"))
    if (auto* t = n->Get<Text>()) t->text = where;
  if (Node* n = part("Reason"))
    if (auto* t = n->Get<Text>()) t->text = reason;
  if (Node* n = part("QuitButton"))
    if (auto* b = n->Get<Button>()) b->AddListener([] { Bus::Instance().Send(QuitRequest{}); });
}

void LoadingData::Awake() {
  Bind(loadingBar, "LoadingBar");
  Bind(stateText, "StateText");
  Bind(warningText, "WarningText");
  Bind(chooseChapterObj, "ChooseChapter");
  Bind(chapter01, "Chapter01");
  Bind(chapter02, "Chapter02");
  Bind(chapter02Lock, "Chapter02Lock");
  Bind(chapter03, "Chapter03");
  Bind(chapter03Lock, "Chapter03Lock");
  Bind(createSaveDataObj, "CreateSaveData");
  Bind(startButton, "StartButton");
  Bind(agreement, "Agreement");
  Bind(agreementToggle, "AgreementToggle");
  Bind(agreementTips, "AgreementTips");
  Bind(deleteDataButton, "DeleteDataButton");
  Bind(deleteDataWarming, "DeleteDataWarming");
  Bind(deleteDataConfirm, "DeleteDataConfirm");
  Bind(deleteDataCancel, "DeleteDataCancel");
  if (loadingBar) {
    Node* first = loadingBar->ChildAt(0);
    fill_ = first ? first->Get<Image>() : nullptr;
    if (!fill_) Log::Error("标题界面的加载条缺少填充图片（第一个子节点的 Image）");
  }

  // Every listener checks this panel's lifetime: a button may outlive it.
  LifeRef life = Life();
  auto guard = [life](auto fn) {
    return [life, fn] {
      if (life.Alive()) fn();
    };
  };
  if (startButton) startButton->AddListener(guard([this] { StartGame(); }));
  if (deleteDataButton) deleteDataButton->AddListener(guard([this] { ShowWarming(); }));
  if (deleteDataConfirm) deleteDataConfirm->AddListener(guard([this] { DeleteData(); }));
  if (deleteDataCancel) deleteDataCancel->AddListener(guard([this] { HideWarming(); }));
  if (chapter01) chapter01->AddListener(guard([this] { ChooseChapter(1); }));
  if (chapter02) chapter02->AddListener(guard([this] { ChooseChapter(2); }));
  if (chapter03) chapter03->AddListener(guard([this] { ChooseChapter(3); }));
  // A way back from the chapter choice to Start and Delete, for a player who
  // opened it by mistake (optional in the scene).
  if (Node* back = FindNode("ChooseChapterBack"))
    if (auto* b = back->Get<Button>()) b->AddListener(guard([this] { HideChapterChoice(); }));
  // A locked card starts nothing, but says why (when the scene gives it a
  // button): a card that ignores a tap reads as a broken game.
  for (auto [lock, chapter] : {std::pair{chapter02Lock, 2}, std::pair{chapter03Lock, 3}})
    if (lock)
      if (auto* b = lock->Get<Button>())
        b->AddListener(guard([this, chapter = chapter] {
          ShowLockedReason(chapter == 2 ? UiText("title.lockedChapter02", "通关第一章后解锁")
                                        : UiText("title.lockedChapter03", "通关第二章后解锁"));
        }));

  if (agreementToggle) {
    agreementToggle->AddListener([life](bool on) {
      if (!life.Alive() || !on) return;
      if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetString(kPrefAgreement, kAccepted);
    });
    Prefs* prefs = GameManager::GetPrefs();
    if (prefs && prefs->GetString(kPrefAgreement) == kAccepted) agreementToggle->SetIsOn(true, false);
  }

  if (DataLoader* dl = Loader()) dl->SetLoadingPanel(this, Life());
  else Log::Error("标题界面没有存档加载器");
}

void LoadingData::OnDestroy() {
  for (Button* b : {startButton, deleteDataButton, deleteDataConfirm, deleteDataCancel, chapter01, chapter02, chapter03})
    if (b) b->RemoveAllListeners();
  for (Node* lock : {chapter02Lock, chapter03Lock})
    if (lock)
      if (auto* b = lock->Get<Button>()) b->RemoveAllListeners();
  if (agreementToggle) agreementToggle->RemoveAllListeners();
}

DataLoader* LoadingData::Loader() const {
  Node* n = dataLoader.Get();
  return n ? n->Get<DataLoader>() : nullptr;
}

float LoadingData::LoadingFill() const { return fill_ ? fill_->fillAmount : 0.0f; }

void LoadingData::SetLoadingFill(float fill) {
  if (fill_) fill_->fillAmount = fill;
}

void LoadingData::SetStateText(const std::string& text) {
  if (stateText) stateText->text = text;
}

void LoadingData::ShowWarningText() { SetActive(warningText, true); }

void LoadingData::SetButtonsInteractable(bool interactable) {
  if (startButton) startButton->interactable = interactable;
  if (deleteDataButton) deleteDataButton->interactable = interactable;
}

void LoadingData::LoadEnd() {
  Statistics::Instance().Event("On_Enter_Game");
  SetLoadingFill(1.0f);
  SetActive(stateText, false);
  SetActive(loadingBar, false);
  SetActive(startButton, true);
  // Delete only when there is something to delete: on a first launch the
  // button would offer to wipe nothing.
  SetActive(deleteDataButton, HasSomethingToDelete());
}

bool LoadingData::HasSomethingToDelete() {
  if (DataLoader::hasData || DataLoader::unlockChapter02 || DataLoader::unlockChapter03) return true;
  Prefs* prefs = GameManager::GetPrefs();
  return prefs && (!prefs->GetString(kPrefTempData).empty() || prefs->GetInt(kPrefUnlockChapter02) == 1 ||
                   prefs->GetInt(kPrefUnlockChapter03) == 1);
}

void LoadingData::ShowLockedReason(const std::string& why) {
  if (entering_ || creating_) return;
  if (Engine* e = GetEngine()) Toast::Show(*e, why);
  Log::Info("章节未解锁：" + why);
}

void LoadingData::StartGame() {
  if (entering_) return;
  if (DataLoader::hasData) {
    EnterGame();
    return;
  }
  SetActive(chapter02, DataLoader::unlockChapter02);
  SetActive(chapter02Lock, !DataLoader::unlockChapter02);
  SetActive(chapter03, DataLoader::unlockChapter03);
  SetActive(chapter03Lock, !DataLoader::unlockChapter03);
  SetActive(chooseChapterObj, true);
}

void LoadingData::HideChapterChoice() {
  if (entering_ || creating_) return;
  SetActive(chooseChapterObj, false);
}

void LoadingData::OnFinishLoad() { EnterGame(); }

void LoadingData::EnterGame() {
  if (entering_) return;
  entering_ = true;
  SetActive(GetNode(), false);
  Statistics::Instance().Event("Start_Game");
  Bus::Instance().Send(LoadDataFinish{});
  // The callback outlives this panel (the scene it belongs to is what it
  // replaces), so it reaches only the kept services.
  auto enter = [] {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySceneBGM();
    SceneLoader::Instance().LoadSceneOver();
  };
  if (Bus::Instance().HandlerCount<ShowMask>() == 0) {
    // Nobody can cover the screen: go on uncovered rather than wait forever.
    Log::Warning("没有遮罩，直接进入游戏场景");
    enter();
    return;
  }
  Bus::Instance().Send(ShowMask{enter, false});
}

void LoadingData::ShowWarming() { SetActive(deleteDataWarming, true); }

void LoadingData::HideWarming() { SetActive(deleteDataWarming, false); }

void LoadingData::DeleteData() {
  if (DataLoader* dl = Loader()) {
    dl->StartRoutine(dl->DeleteData());
    SetActive(deleteDataButton, false);  // nothing is left to delete
  } else {
    Log::Error("标题界面没有存档加载器，无法清除存档");
  }
  HideWarming();
}

void LoadingData::ChooseChapter(int chapter) {
  if (creating_ || entering_) return;
  DataLoader* dl = Loader();
  if (!dl) {
    Log::Error("标题界面没有存档加载器，无法创建存档");
    return;
  }
  creating_ = true;
  SetActive(createSaveDataObj, true);
  dl->StartRoutine(dl->CreateSaveData(chapter));
}

void Agreement::Awake() { Bind(toggle, "AgreementToggle"); }

}  // namespace yh
