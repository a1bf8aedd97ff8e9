#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/SdlVideo.h"

namespace yh {
namespace {

using Kind = SdlVideo::SyntheticEvent::Kind;

// A 540 x 800 window under the dummy video driver: the canvas is scaled by
// 0.5 to 360 x 800 and centred, with 90-pixel bars left and right.
class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    VideoOptions o;
    o.width = 540;
    o.height = 800;
    o.vsync = false;
    std::string err;
    video_ = SdlVideo::Create(o, err);
    ASSERT_TRUE(video_) << err;
    root_.size = {720, 1600};
    // A button in the top-left quarter of the canvas.
    Node* b = root_.CreateChild("button");
    b->localPosition = {-180, 400};
    b->size = {200, 200};
    b->AddComponent<Image>();
    b->AddComponent<Button>()->AddListener([this] { ++clicks_; });
  }
  void Push(Kind k, float x, float y, long long finger = 0) {
    SdlVideo::SyntheticEvent e;
    e.kind = k;
    e.x = x;
    e.y = y;
    e.finger = finger;
    ASSERT_TRUE(video_->PushSyntheticEvent(e));
  }
  bool Pump() {
    bool open = video_->PumpEvents(input_);
    input_.Dispatch();
    return open;
  }
  std::unique_ptr<SdlVideo> video_;
  Node root_{"Canvas"};
  Input input_{root_};
  int clicks_ = 0;
};

TEST_F(WindowInput, MouseAndFingersReachTheSceneInDesignCoordinates) {
  // Design (-180, 400) is window pixel (90 + 180/2, 400 - 200) = (180, 200).
  Push(Kind::MouseDown, 180, 200);
  Push(Kind::MouseUp, 180, 200);
  EXPECT_TRUE(Pump());
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(input_.NameUnderPointer({-180, 400}), "button");

  // A finger at the same place (0..1 of the window).
  Push(Kind::FingerDown, 180.f / 540, 200.f / 800, 7);
  Push(Kind::FingerUp, 180.f / 540, 200.f / 800, 7);
  Pump();
  EXPECT_EQ(clicks_, 2);

  // Presses in the letterbox bar are not the scene's.
  Push(Kind::MouseDown, 40, 200);
  Push(Kind::MouseUp, 40, 200);
  Pump();
  EXPECT_EQ(clicks_, 2);
  EXPECT_FALSE(input_.IsPressed(0));

  // Away from the button: no click.
  Push(Kind::MouseDown, 400, 700);
  Push(Kind::MouseUp, 400, 700);
  Pump();
  EXPECT_EQ(clicks_, 2);
}

TEST_F(WindowInput, KeysGoToTheBusAndClosingQuits) {
  std::vector<std::string> keys;
  Subscription s = Bus::Instance().Subscribe<KeyEvent>([&](const KeyEvent& k) {
    if (k.down) keys.push_back(k.key);
  });
  for (const char* k : {"Escape", "A", "B"}) {
    SdlVideo::SyntheticEvent e;
    e.kind = Kind::KeyDown;
    e.key = k;
    video_->PushSyntheticEvent(e);
  }
  EXPECT_TRUE(Pump());
  EXPECT_EQ(keys, (std::vector<std::string>{"Escape", "A", "B"}));
  SdlVideo::SyntheticEvent quit;
  quit.kind = Kind::Quit;
  video_->PushSyntheticEvent(quit);
  EXPECT_FALSE(Pump());
}


// A window made enormous (a window manager, a script, a player dragging past
// every screen) is cut back to what a display can show, and the canvas is
// drawn at most at its design size in it: no drawable of gigabytes.
TEST_F(WindowInput, AHugeWindowIsCutBackAndTheCanvasLetterboxedAtItsDesignSize) {
  int maxW = 0, maxH = 0;
  video_->MaxWindowSize(maxW, maxH);
  EXPECT_GE(maxW, 720);  // the canvas at full size always fits
  EXPECT_GE(maxH, 1600);
  EXPECT_LE(maxW, 8192);
  EXPECT_LE(maxH, 8192);
  for (int side : {32767, 16383}) {
    SCOPED_TRACE(side);
    video_->SetWindowSize(side, side);
    EXPECT_TRUE(Pump());
    video_->Render(root_);
    Viewport vp = video_->CurrentViewport();
    EXPECT_LE(vp.outputWidth, maxW);
    EXPECT_LE(vp.outputHeight, maxH);
    EXPECT_LE(vp.scale, 1.f);  // no high-DPI density under this driver
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(video_->ReadPixels(rgba, w, h));
    EXPECT_EQ(w, vp.outputWidth);
    // Taps still land: the button's centre, wherever the canvas now sits.
    Vec2 centre = vp.DesignToPixel().Apply({-180, 400});
    Push(Kind::MouseDown, centre.x, centre.y);
    Push(Kind::MouseUp, centre.x, centre.y);
    Pump();
  }
  EXPECT_EQ(clicks_, 2);
  // Back to an ordinary size, fitted as before.
  video_->SetWindowSize(540, 800);
  Pump();
  EXPECT_FLOAT_EQ(video_->CurrentViewport().scale, 0.5f);
}

}  // namespace
}  // namespace yh
