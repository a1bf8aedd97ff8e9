/*
 * Runs the in-game overlay: item bar, hearts, hint book, phone button, tap punishment and death
 * panel. Awake finds the widgets and publishes the instance; OnOpen then connects the listeners
 * and fills the bar from GameManager::playerInfo, the shared state behind items and hearts. An
 * empty tap goes through InvalidClick to WarnOfTheGhost and, at zero, to GetHit, whose finished
 * ghost tween leads either to a dialog or to OnDeath. Reviving and unlocking a hint page both pass
 * through Video, so their effects happen in its reward callback. UpdateTips picks the hint record
 * and SetTipsData draws its current page.
 */
#include "ui/MainPanel.h"

#include <algorithm>
#include <string>

#include "content/Lang.h"
#include "content/Records.h"
#include "content/ResManager.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ScrollList.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "platform/Statistics.h"
#include "state/BusMessages.h"
#include "state/Const.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AudioController.h"
#include "ui/ItemInfoPanel.h"
#include "ui/ItemObj.h"
#include "ui/SettingPanel.h"
#include "ui/StageAccess.h"
#include "ui/Toast.h"

namespace yh {

namespace {

constexpr int kJumpScareDialog = -1;
constexpr float kGhostSeconds = 0.5f;
constexpr float kGhostScale = 2.0f;
constexpr float kSoftGhostScale = 0.6f;  // reduced motion: the ghost smaller
constexpr float kSoftGhostAlpha = 0.55f;  // and seen through

MainPanel* gInstance = nullptr;
LifeRef gInstanceLife;

// A type outside 0 to 4 holds, so such a condition never hides a hint. With type 3 and value 5, 5
// and 6 pass and 4 fails.
bool Holds(int value, const VariableData& cond) {
  switch (cond.type) {
    case 0: return value == cond.value;
    case 1: return value > cond.value;
    case 2: return value < cond.value;
    case 3: return value >= cond.value;
    case 4: return value <= cond.value;
    default: return true;
  }
}

// The game manager's store wins over the engine's. The result is nullptr when neither exists, so
// callers check it and use a default or skip the write.
Prefs* GamePrefs(Engine* engine) {
  if (Prefs* p = GameManager::GetPrefs()) return p;
  return engine ? engine->GetPrefs() : nullptr;
}

AssetLoader* Loader(Engine* engine) {
  if (GameManager::Instance && GameManager::Instance->loader) return GameManager::Instance->loader;
  return engine ? engine->Assets() : nullptr;
}

ResManager& Registry() {
  if (GameManager::Instance && GameManager::Instance->resManager) return *GameManager::Instance->resManager;
  return ResManager::Instance();
}

void Video(std::function<void()> onWatched, LifeRef owner) {
  // Guarded here as well as by the gate: whatever route the reward takes, a
  // destroyed panel is never called.
  auto guarded = Guarded(owner, std::move(onWatched));
  if (GameManager::Instance)
    GameManager::Instance->ShowVideo(std::move(guarded));
  else
    ADManager::Instance().ShowRewardAd(std::move(guarded), owner);
}

void SetActive(Component* c, bool on) {
  if (c) c->GetNode()->SetActive(on);
}

}  // namespace

std::shared_ptr<const TipsData> FindTips(ResManager& registry, GameManager& game, int gamePanelTips) {
  // An open mini-game's record is returned as it is: neither its conditions nor isGameTips are
  // looked at.
  if (gamePanelTips != -1) return registry.GetTipsDataByIndex(gamePanelTips);
  const auto& all = registry.tipsData;
  // Backwards, so of several records that hold the later one wins. A record without conditions
  // passes both all_of tests and therefore, unless it is a game hint, hides the records before it.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const TipsData& t = **it;
    if (t.isGameTips) continue;
    bool ok = std::all_of(t.showSwitch.begin(), t.showSwitch.end(),
                          [&](const auto& s) { return game.GetSwitch(s.first) == s.second; });
    ok = ok && std::all_of(t.showVariable.begin(), t.showVariable.end(),
                           [&](const auto& v) { return Holds(game.GetVariable(v.first), v.second); });
    if (ok) return *it;
  }
  return nullptr;
}

MainPanel* MainPanel::Instance() { return gInstance && gInstanceLife.Alive() ? gInstance : nullptr; }

void MainPanel::Awake() {
  // Child order is heart order: OnSetHp fills hpImg from index 0 up. Children without an Image are
  // left out and take no index.
  if (Node* hp = RequireNode("Hp"))
    for (auto& ch : hp->Children())
      if (auto* img = ch->Get<Image>()) hpImg.push_back(img);
  Bind(deathTips, "DeathTips");
  Bind(reviveBtn, "DeathTips/ReviveBtn");
  if (Node* title = FindNode("DeathTips/TitleBtn")) titleBtn = title->Get<Button>();
  Bind(phoneBtn, "PhoneBtn");
  unreadDot = FindNode("PhoneBtn/UnreadDot");
  if (unreadDot) unreadDot->SetActive(false);
  Bind(tipsBtn, "TipsBtn");
  Bind(settingBtn, "SettingBtn");
  Bind(clickMaskBtn, "ClickMaskBtn");
  Bind(tipsObj, "TipsObj");
  Bind(hideTipsBtn, "TipsObj/HideTipsBtn");
  Bind(noTipsObj, "TipsObj/NoTips");
  Bind(nextTips, "TipsObj/NextTips");
  Bind(preTips, "TipsObj/PreTips");
  Bind(tipsPageText, "TipsObj/PageText");
  Bind(tipsImg, "TipsObj/TipsImg");
  Bind(tipsImgMask, "TipsObj/TipsImgMask");
  Bind(tipsTitle, "TipsObj/Title");
  if (tipsTitle) tipsTitle->readingScale = true;
  Bind(femaleGhostImage, "FemaleGhost");
  Bind(mLoopListView, "ItemBar/List");
  gInstance = this;
  gInstanceLife = Life();
}

void MainPanel::OnDestroy() {
  if (clickMaskBtn) clickMaskBtn->RemoveListener(clickMaskListener_);
  if (tipsBtn) tipsBtn->RemoveListener(tipsListener_);
  if (hideTipsBtn) hideTipsBtn->RemoveListener(hideTipsListener_);
  if (titleBtn) titleBtn->RemoveListener(titleListener_);
  // The background button belongs to the map, not to this panel, so it is looked up again through
  // its NodeRef and may already be gone.
  if (Node* bg = background_.Get())
    if (auto* b = bg->Get<Button>()) b->RemoveListener(backgroundListener_);
  shake_.Kill();
  if (gInstance == this) gInstance = nullptr;
}

int MainPanel::OwnedCount() const { return static_cast<int>(GameManager::playerInfo.itemList.size()); }

void MainPanel::OnOpen() {
  if (opened_) return;  // the listeners below must not be connected twice
  opened_ = true;
  Engine* engine = GetEngine();

  // The bar never has fewer than kMinSlots rows: 3 owned items give 5 rows, the last 2 empty, and
  // 8 items give 8.
  if (mLoopListView)
    mLoopListView->InitListView(std::max(kMinSlots, OwnedCount()),
                                [this](ScrollList& list, int index) { return OnGetItemByIndex(list, index); });
  Listen<UpdateItemUI>([this](const UpdateItemUI&) { UpdateUI(); });

  if (clickMaskBtn) clickMaskListener_ = clickMaskBtn->AddListener([this] { InvalidClick(); });
  // In the game scene the map's own background button lies under every event
  // object: a tap there is the tap that hit nothing. A full-screen catcher
  // above the map would swallow the event objects' taps, so it goes away.
  if (Button* background = stage_access::BackgroundButton()) {
    if (clickMaskBtn) clickMaskBtn->GetNode()->SetActive(false);
    backgroundListener_ = background->AddListener([this, life = Life()] {
      if (life.Alive()) InvalidClick();
    });
    background_ = background->GetNode();
  }
  if (tipsBtn) tipsListener_ = tipsBtn->AddListener([this] { ShowTips(); });
  if (hideTipsBtn) hideTipsListener_ = hideTipsBtn->AddListener([this] { HideTips(); });
  if (titleBtn) titleListener_ = titleBtn->AddListener([this] { SettingPanel::BackToTitle(GetEngine()); });
  if (settingBtn) settingBtn->AddListener([this] { ShowSetting(); });
  if (nextTips) nextTips->AddListener([this] { OnNextTips(); });
  if (preTips) preTips->AddListener([this] { OnPreTips(); });

  // The item popup and the guide overlay are shared widgets of the UI root,
  // just above this panel.
  if (!ItemInfoPanel::Instance() && engine && GetNode()->Parent()) {
    if (Node* info = engine->Templates().Instantiate("ItemInfo", GetNode()->Parent()))
      info->SetSiblingIndex(GetNode()->SiblingIndex() + 1);
  }
  if (!settingPanel && engine) {
    settingPanel = engine->Templates().Instantiate("SettingPanel", GetNode());
    if (settingPanel) settingPanel->SetActive(false);
  }
  // Read before any shake can move the button; PausePhoneShake puts it back here.
  if (phoneBtn) phoneRest_ = phoneBtn->GetNode()->localPosition;
  if (femaleGhostImage) femaleGhostImage->GetNode()->SetActive(false);

  // Started on a saved death: the revive gives what it would have given
  // where the player died.
  if (GameManager::playerInfo.selfHp <= 0)
    OnDeath([this] {  // run by the revive, itself bound to this panel's life
      Prefs* prefs = GamePrefs(GetEngine());
      // The clamp bounds the stored number on both sides: a stored 0 gives 1, and anything above
      // Const::maxHp gives maxHp. Without a store or a note it is kReviveHp.
      int hp = prefs ? prefs->GetInt(kReviveHpKey, kReviveHp) : kReviveHp;
      GameManager::playerInfo.selfHp = std::clamp(hp, kReviveHp, Const::maxHp);
    });
}

void MainPanel::UpdateUI() {
  if (mLoopListView) mLoopListView->SetListItemCount(std::max(kMinSlots, OwnedCount()), true);
}

Node* MainPanel::OnGetItemByIndex(ScrollList& list, int index) {
  if (index < 0 || index >= list.ItemCount()) return nullptr;
  const auto& owned = GameManager::playerInfo.itemList;
  std::shared_ptr<const ItemData> data;
  if (index < static_cast<int>(owned.size())) {
    data = Registry().GetItemDataByIndex(owned[index].itemIndex);
    if (!data) return nullptr;  // an owned item without a record gets no slot
  }
  bool created = false;
  Node* row = list.NewListItem("ItemObj", &created);
  if (!row) return nullptr;
  auto* slot = row->Get<ItemObj>();
  if (!slot) {
    Log::Error("template \"ItemObj\": no ItemObj component");
    return row;
  }
  // Init is run only on a row that has not had it, while the data below is written on every call,
  // so a row used before cannot keep its former item.
  if (!slot->IsInited()) slot->Init();
  if (data)
    slot->SetItemData(data, index);
  else
    slot->SetEmptyData(index);
  return row;
}

// Bounded by both maxHp and the images found, so a layout with fewer hearts is never overrun. At
// selfHp 2, images 0 and 1 get enableHp and the others disableHp; at 0 or below none is lit.
void MainPanel::OnSetHp() {
  int hp = GameManager::playerInfo.selfHp;
  for (int i = 0; i < Const::maxHp && i < static_cast<int>(hpImg.size()); ++i)
    hpImg[i]->sprite = i < hp ? enableHp : disableHp;
}

// Counts one tap that hit nothing. With the default of 30, the 20th tap leaves 10 and the 27th
// leaves 3, the two warnings; the 30th leaves 0 and strikes.
void MainPanel::InvalidClick() {
  if (GameManager::playerInfo.mapIndex <= kLastQuietMap || !invalidClickOpen) return;
  // A count used up earlier is refilled before the subtraction, so a new round again lasts the
  // full invalidClickCountMax taps.
  if (invalidClickCount <= 0) invalidClickCount = invalidClickCountMax;
  --invalidClickCount;
  Log::Info("剩余点击次数" + std::to_string(invalidClickCount));
  WarnOfTheGhost(invalidClickCount);
  if (invalidClickCount <= 0) {
    // Switched off before the strike, so taps made while the ghost is up are not counted.
    invalidClickOpen = false;
    GetHit();
  }
}

// The ghost does not strike out of nowhere: a while before, something is
// heard behind the player and a line says it is watching; close to the end
// a girl laughs and the line says it is right behind. The line after the strike
// (group -1) takes it up: 「它一直在看着你。」
void MainPanel::WarnOfTheGhost(int tapsLeft) {
  for (const GhostWarning& w : kGhostWarnings) {
    // Equality, not a threshold: the count falls by one per tap, so each sign comes at most once
    // in a round. With a maximum of 10 the first tap already leaves 9 and the first sign is
    // skipped.
    if (w.tapsLeft != tapsLeft) continue;
    AudioController::PlayEffect(w.effect);
    Engine* engine = GetEngine();
    if (!engine) continue;
    if (Node* old = warning_.Get()) engine->Destroy(old);
    warning_ = Toast::Show(*engine, UiText(w.lineId, w.line));
  }
}

void MainPanel::GetHit() {
  // The ghost takes the screen: a warning still up gives way to it.
  if (Node* warning = warning_.Get())
    if (Engine* engine = GetEngine()) engine->Destroy(warning);
  // The heart is taken and the save requested before the ghost moves, so the loss does not depend
  // on the tween being finished.
  GameManager::playerInfo.selfHp -= 1;
  int hp = GameManager::playerInfo.selfHp;
  OnSetHp();
  // Has to precede the save request: a saved death needs its revive value beside it, which OnOpen
  // reads at the next start.
  if (hp <= 0) NoteRevive(kReviveHp);
  stage_access::RequestSave("main panel");

  AudioController::PlayEffect("惊吓音效");
  Statistics::Instance().Event("Normal_Event", "Normal_Event_Minus_Hp");
  if (!femaleGhostImage) {
    if (hp <= 0) OnDeath(nullptr);
    return;
  }
  Node* ghost = femaleGhostImage->GetNode();
  ghost->SetAsLastSibling();
  ghost->SetActive(true);
  ghost->scale = {0, 0};
  // A tween left from an earlier strike would fight over the scale, and its completion could hide
  // the ghost early.
  Tw::Kill(ghost);
  // Reduced motion: the ghost comes as close in the same time, but smaller
  // and half seen through.
  const bool soft = ReadingOptions::Current().reducedMotion;
  femaleGhostImage->color.a = soft ? kSoftGhostAlpha : 1.0f;
  Tw::Scale(ghost, soft ? kGhostScale * kSoftGhostScale : kGhostScale, kGhostSeconds)
      .SetLink(Life())
      .OnComplete(
          [this, ghost, hp] {
            ghost->scale = {0, 0};
            ghost->SetActive(false);
            // Uses the hp captured at the strike, so a later change of selfHp does not alter which
            // way this ends.
            if (hp <= 0)
              OnDeath(nullptr);
            else
              stage_access::ShowText(kJumpScareDialog);
          },
          Life());
}

// Shows the death panel and arms the revive button. The callback may restore selfHp by its own
// rule; nullptr means a revive to 1. Without the panel or its button nothing is shown.
void MainPanel::OnDeath(std::function<void()> callback) {
  if (!deathTips || !reviveBtn) return;
  deathTips->SetActive(true);
  deathTips->SetAsLastSibling();
  reviveBtn->SetListener([this, callback] {
    Statistics::Instance().Event("Normal_Event", "Normal_Event_Click_Revival");
    Video(
        [this, callback] {
          Statistics::Instance().Event("Normal_Event", "Normal_Event_Watch_Ad_For_Revival");
          // The callback runs first and the floor comes after: 3 restored hearts stay 3, while 0
          // becomes 1.
          if (callback) callback();
          // Whatever the callback restored, nobody walks on with no heart
          // left: that would bring the death panel back at the next scene.
          if (!callback || GameManager::playerInfo.selfHp <= 0) GameManager::playerInfo.selfHp = 1;
          OnSetHp();
          stage_access::RequestSave("main panel");
          deathTips->SetActive(false);
        },
        Life());
  });
}

void MainPanel::NoteRevive(int hp) {
  if (Prefs* prefs = GamePrefs(GetEngine())) prefs->SetInt(kReviveHpKey, hp);
}

void MainPanel::PhoneShake() {
  if (!phoneBtn) return;
  Node* btn = phoneBtn->GetNode();
  // A second message while shaking restarts the shake from the rest place.
  if (shake_.IsValid()) {
    shake_.Kill();
    btn->localPosition = phoneRest_;
  } else {
    // Read only while no shake is running, since a position taken in mid-shake would become a
    // wrong rest place.
    phoneRest_ = btn->localPosition;
  }
  shake_ = Tw::ShakePosition(btn, 100, {8, 8}, 50, 90, true, true).SetEase(Ease::Linear).SetId(kShakeId).SetLink(Life());
}

void MainPanel::PausePhoneShake() {
  // Asked before the kill, because afterwards the handle no longer tells whether a shake was
  // running.
  bool wasShaking = shake_.IsValid();
  Tw::KillById(kShakeId);
  // A killed shake leaves the button wherever it was: put it back.
  if (wasShaking && phoneBtn) phoneBtn->GetNode()->localPosition = phoneRest_;
}

void MainPanel::SetUnread(bool unread) {
  if (unreadDot) unreadDot->SetActive(unread);
}

void MainPanel::ShowTips() {
  UpdateTips();
  if (tipsObj) {
    tipsObj->SetActive(true);
    tipsObj->SetAsLastSibling();
  }
  Statistics::Instance().Event("Normal_Event", "Normal_Event_On_Tips_Click");
}

void MainPanel::UpdateTips() {
  target_ = GameManager::Instance ? FindTips(Registry(), *GameManager::Instance, stage_access::GamePanelTips())
                                  : nullptr;
  // SetTipsData clamps the page to 0..pages - 1 and so needs at least one page; std::clamp with
  // the bounds 0 and -1 is undefined.
  if (target_ && target_->tipsList.empty()) target_ = nullptr;  // nothing to show
  stage_access::SetTargetTips(target_);
  if (target_) {
    if (noTipsObj) noTipsObj->SetActive(false);
    SetActive(tipsTitle, true);
    if (target_->index != tipsIndex) {
      tipsIndex = target_->index;
      tipsCurPage = 0;
    }
    SetTipsData();
    return;
  }
  // Forgets the last record: whichever is found next, the same one included, opens at page 0.
  tipsIndex = -1;
  if (noTipsObj) noTipsObj->SetActive(true);
  SetActive(tipsTitle, false);
  SetActive(tipsImg, false);
  SetActive(tipsImgMask, false);
  SetActive(preTips, false);
  SetActive(nextTips, false);
  SetActive(tipsPageText, false);
}

void MainPanel::ShowPage(int page) {
  SetActive(tipsImgMask, false);
  if (!tipsImg) return;
  SetActive(tipsImg, true);
  AssetLoader* assets = Loader(GetEngine());
  tipsImg->sprite = assets ? assets->LoadSprite("TipsImage", std::to_string(page)) : nullptr;
  if (!tipsImg->sprite) SetActive(tipsImg, false);
}

void MainPanel::SetTipsData() {
  if (!target_ || target_->tipsList.empty()) return;
  int pages = static_cast<int>(target_->tipsList.size());
  // Takes in the unchecked steps of OnNextTips and OnPreTips: with 3 pages, 3 becomes 2 and -1
  // becomes 0.
  tipsCurPage = std::clamp(tipsCurPage, 0, pages - 1);
  int page = target_->tipsList[tipsCurPage];
  Prefs* prefs = GamePrefs(GetEngine());
  // The key uses the picture number, not the position in the record. Page 12 gives "TipsIndex12",
  // so a picture used by two records is unlocked in both.
  std::string key = std::string(kTipsKey) + std::to_string(page);

  if (prefs && prefs->GetInt(key, 0) != 0) {
    ShowPage(page);
  } else {
    SetActive(tipsImg, false);
    SetActive(tipsImgMask, true);
    // The watch button must be the first child of the mask; the template's child order matters
    // here.
    Node* watch = tipsImgMask ? tipsImgMask->GetNode()->ChildAt(0) : nullptr;
    if (Button* b = watch ? watch->Get<Button>() : nullptr) {
      int record = target_->index;
      // page, record and key are copied now, because target_ and tipsCurPage may name something
      // else when the reward comes.
      b->SetListener([this, page, record, key] {
        Statistics::Instance().Event("Normal_Event", "Normal_Event_Watch_Ad_On_Tips");
        Video(
            [this, page, record, key] {
              // The page asked for is the one unlocked, even if the book
              // moved on meanwhile; it is drawn only if it is still shown.
              StartRoutine([](MainPanel* self, int page, int record, std::string key) -> Routine {
                // The lambda captures nothing and takes everything as parameters: a coroutine
                // copies its parameters into its frame, while captures live in the closure, which
                // is gone once the statement that made it ends.
                co_await EndOfFrame();
                if (Prefs* p = GamePrefs(self->GetEngine())) p->SetInt(key, 1);
                const auto& t = self->target_;
                if (t && t->index == record && self->tipsCurPage < static_cast<int>(t->tipsList.size()) &&
                    t->tipsList[self->tipsCurPage] == page)
                  self->ShowPage(page);
              }(this, page, record, key));
            },
            Life());
      });
    }
  }

  SetActive(nextTips, true);
  SetActive(preTips, true);
  if (tipsCurPage >= pages - 1) SetActive(nextTips, false);
  if (tipsCurPage <= 0) SetActive(preTips, false);

  if (tipsPageText) {
    SetActive(tipsPageText, true);
    tipsPageText->text = std::to_string(tipsCurPage + 1) + "/" + std::to_string(pages);
  }
  if (tipsTitle)
    tipsTitle->text = ShownTipsTitle(*target_, tipsCurPage);
}

void MainPanel::OnNextTips() {
  ++tipsCurPage;
  SetTipsData();
}

void MainPanel::OnPreTips() {
  --tipsCurPage;
  SetTipsData();
}

// Only hides the book: tipsIndex and tipsCurPage stay, so the next ShowTips with the same record
// opens on the same page.
void MainPanel::HideTips() {
  if (tipsObj) tipsObj->SetActive(false);
}

void MainPanel::ShowSetting() {
  if (!settingPanel) return;
  settingPanel->SetActive(true);
  settingPanel->SetAsLastSibling();
}

void RegisterPanelComponents(TemplateRegistry& registry) {
  registry.Register("MainPanel", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<MainPanel>();
    r.ReadSprite("enableHp", c->enableHp);
    r.ReadSprite("disableHp", c->disableHp);
    r.Read("invalidClickCountMax", c->invalidClickCountMax);
    // The member default is 30 taps, so the count has to follow the value just read; a template
    // with 20 would otherwise strike only after 30 taps in the first round.
    c->invalidClickCount = c->invalidClickCountMax;
    return c;
  });
  registry.Register<ItemObj>("ItemObj");
  registry.Register<ItemInfoPanel>("ItemInfoPanel");
  registry.Register<SettingPanel>("SettingPanel");
}

}  // namespace yh
