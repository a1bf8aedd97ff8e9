// The story picture between two events: the same picture again is set and
// faded to full without going dark first; a different one fades out first.
#include <algorithm>

#include "RunnerFixture.h"
#include "engine/scene/Widgets.h"

namespace yh::test {
namespace {

TEST(StoryPicture, TheSamePictureAgainDoesNotFadeOut) {
  struct Case {
    int second;       // the picture of the second event
    bool dips;        // the picture goes dark between the two
  };
  for (Case c : {Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.second);
    RunnerGame g;
    auto map = g.AddMap(2000);
    auto first = RunnerGame::Event(1, 101);
    first->showImage = 3;
    auto second = RunnerGame::Event(2, 102, {101});
    second->showImage = c.second;
    map->autoEvents = {second, first};
    g.Start(2000);
    Image* picture = g.stage->runner.storyImg;
    ASSERT_NE(picture, nullptr);
    float lowest = 1;
    for (int frame = 0; frame < 180 && g.switchesOn.size() < 2; ++frame) {
      g.h.Frame();
      if (!g.switchesOn.empty()) lowest = std::min(lowest, picture->color.a);
    }
    ASSERT_EQ(g.switchesOn, (std::vector<int>{101, 102}));
    EXPECT_EQ(lowest < 0.5f, c.dips) << "lowest alpha " << lowest;
    EXPECT_EQ(g.stage->runner.showStoryImgIndex, c.second);
    EXPECT_TRUE(picture->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(picture->color.a, 1);
  }
}

}  // namespace
}  // namespace yh::test
