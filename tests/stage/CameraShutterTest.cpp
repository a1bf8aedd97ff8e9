// The phone camera's shutter, pressed through the real phone: a shot flashes
// for half a second, then the map's camera event runs when its conditions
// hold; shots while busy and a second quick tap make no second shot.
#include "RunnerFixture.h"
#include "engine/scene/Input.h"
#include "engine/scene/Widgets.h"
#include "support/Busy.h"
#include "stage/PhonePanel.h"

namespace yh::test {
namespace {

constexpr int kCameraSwitch = 538;

struct CameraShutter : ::testing::Test {
  RunnerGame g;
  std::shared_ptr<MapData> map;

  void SetUp() override {
    map = g.AddMap(2000);
    map->cameraShowSwitch = {301};
    map->cameraActivationSwitch = {{302, true}};
    // What the shot makes due runs at once.
    map->autoEvents = {RunnerGame::Event(1, 303, {302})};
    GameManager::playerInfo.switchList.Set(kCameraSwitch, true);
    g.Start(2000);
    g.Run(1);
    PhonePanel* phone = g.stage->phonePanel.Get();
    ASSERT_NE(phone, nullptr);
    phone->Show();
    ASSERT_TRUE(TapNode(phone->cameraBtn->GetNode()));
    ASSERT_TRUE(phone->IsCameraShown());
  }
  bool TapNode(Node* n) {
    if (!n || !n->ActiveInHierarchy()) return false;
    const Vec2 at = Harness::CentreOf(*n);
    Node* hit = g.h.GetEngine().GetInput().UnderPointer(at);
    if (hit != n && !(hit && hit->IsDescendantOf(n))) return false;
    g.h.Tap(at);
    return true;
  }
  bool Shutter() { return TapNode(g.stage->phonePanel->ShutterBtn->GetNode()); }
  int Shots() {
    int n = 0;
    for (const auto& line : g.h.Log().Lines()) n += line.text == "照相机事件";
    return n;
  }
  bool Flashing() { return g.stage->runner.screenFlashImg->GetNode()->ActiveSelf(); }
};

TEST_F(CameraShutter, ConditionsDecideWhetherTheShotChangesTheStory) {
  struct Case {
    bool condition;
    std::vector<int> switchesOn;
  };
  for (Case c : {Case{false, {}}, Case{true, {302, 303}}}) {
    SCOPED_TRACE(c.condition);
    g.gm->SetSwitch(301, c.condition);
    g.switchesOn.clear();
    ASSERT_TRUE(Shutter());
    EXPECT_TRUE(Flashing());
    EXPECT_TRUE(stage_access::Busy()) << "the flash holds the busy flag";
    g.Run(0.4f);
    EXPECT_TRUE(g.switchesOn.empty()) << "the camera event waits for the end of the flash";
    g.Run(2);
    EXPECT_FALSE(Flashing());
    EXPECT_EQ(g.switchesOn, c.switchesOn);
    EXPECT_FALSE(stage_access::Busy());
  }
}

TEST_F(CameraShutter, TwoQuickTapsGiveOneShot) {
  g.gm->SetSwitch(301, true);
  g.switchesOn.clear();
  g.h.Log().Clear();
  ASSERT_TRUE(Shutter());
  g.Run(0.1f);
  ASSERT_TRUE(Shutter());  // lands in the flash
  g.Run(2);
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(g.switchesOn, (std::vector<int>{302, 303}));
}

TEST_F(CameraShutter, AShotWhileBusyIsIgnoredWithoutAFlash) {
  g.gm->SetSwitch(301, true);
  g.switchesOn.clear();
  g.h.Log().Clear();
  test::HoldBusy(true);  // an event is running
  ASSERT_TRUE(Shutter());
  EXPECT_FALSE(Flashing());
  g.Run(1);
  EXPECT_EQ(Shots(), 0);
  EXPECT_TRUE(g.switchesOn.empty());
  test::HoldBusy(false);
  ASSERT_TRUE(Shutter()) << "once the event is over the shutter works again";
  g.Run(2);
  EXPECT_EQ(Shots(), 1);
}

}  // namespace
}  // namespace yh::test
