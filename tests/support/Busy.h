#pragma once
// The busy flag in tests: a test's own hold on it (what "an event is
// running" looks like to the code under test), and a stand-in for the
// stage's access point where a test runs a piece of the interface alone.
#include <memory>

#include "ui/BusyAuthority.h"
#include "ui/StageAccess.h"

namespace yh::test {

// Takes (true) or hands back (false) the running stage's busy flag under
// the name "test".
inline void HoldBusy(bool busy) {
  static BusyHold hold{"test"};
  if (busy) hold.Take();
  else hold.Release();
}

// A stage access point with only a busy authority, installed while it lives.
class LoneStage : public StageAccess {
 public:
  LoneStage() { stage_access::Install(this, life_.Ref()); }
  ~LoneStage() override {
    if (stage_access::Current() == this) stage_access::Install(nullptr, LifeRef());
  }
  BusyAuthority& Busy() override { return busy_; }
  int GamePanelTips() const override { return -1; }
  int HeldItem() const override { return -1; }
  void UnSelectItem() override {}
  void ShowText(int) override {}
  void SetTargetTips(std::shared_ptr<const TipsData>) override {}
  Button* BackgroundButton() override { return nullptr; }
  void HoldForPanel(bool) override {}
  void RequestSave(const std::string&) override {}

 private:
  BusyAuthority busy_;
  Lifetime life_;
};

}  // namespace yh::test
