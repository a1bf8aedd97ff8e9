/*
 * Keeps one program-wide pointer to the running stage, with a reference to its lifetime, and sends
 * the interface's questions and requests through it. Install sets both, and the other functions
 * reach the stage through Current on every call, so a destroyed stage counts as absent even if it
 * never uninstalled itself.
 */
#include "ui/StageAccess.h"

#include "engine/bus/Bus.h"
#include "state/BusMessages.h"
#include "ui/BusyAuthority.h"
#include "ui/Saver.h"

namespace yh::stage_access {

namespace {
StageAccess* gStage = nullptr;
LifeRef gStageLife;
}  // namespace

void Install(StageAccess* stage, LifeRef life) {
  gStage = stage;
  gStageLife = stage ? std::move(life) : LifeRef();
}

StageAccess* Current() { return gStage && gStageLife.Alive() ? gStage : nullptr; }

BusyAuthority* Authority() {
  StageAccess* s = Current();
  return s ? &s->Busy() : nullptr;
}
bool Busy() {
  BusyAuthority* a = Authority();
  return a && a->Busy();
}
std::string BusyHolder() {
  BusyAuthority* a = Authority();
  return a ? a->Holder() : std::string();
}
void RequestSave(const std::string& who) {
  if (StageAccess* s = Current()) s->RequestSave(who);
  else Saver::WriteNow();
}
void EndBusy() {
  if (BusyAuthority* a = Authority()) a->Clear();
}
int GamePanelTips() {
  StageAccess* s = Current();
  return s ? s->GamePanelTips() : -1;
}
int SelectItemIndex() {
  StageAccess* s = Current();
  return s ? s->HeldItem() : -1;
}
void UnSelectItem() {
  // The qualifier is needed: inside this namespace the plain name is the function, while
  // yh::UnSelectItem is the bus message.
  if (StageAccess* s = Current()) s->UnSelectItem();
  else Bus::Instance().Send(yh::UnSelectItem{});
}
void ShowText(int dialogGroup) {
  if (StageAccess* s = Current()) s->ShowText(dialogGroup);
}
void SetTargetTips(std::shared_ptr<const TipsData> tips) {
  if (StageAccess* s = Current()) s->SetTargetTips(std::move(tips));
}
Button* BackgroundButton() {
  StageAccess* s = Current();
  return s ? s->BackgroundButton() : nullptr;
}

}  // namespace yh::stage_access
