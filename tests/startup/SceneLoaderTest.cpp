// Scene switching on its own: held loads, activation, kept objects, bad
// requests and a scene template that fails.
#include "StartupFixture.h"

namespace yh::test {
namespace {

// Counts wake-ups of scene objects, to see when a scene really starts.
struct WakeCounter : Component {
  static int awakes;
  void Awake() override { ++awakes; }
};
int WakeCounter::awakes = 0;

class SceneLoaderTest : public StartupTest {
 protected:
  // An inert first scene, and a game scene that counts its wake-ups.
  void BeforeStart() override {
    E().Templates().Register<WakeCounter>("WakeCounter");
    E().Templates().AddInline("Splash", nlohmann::json::parse(R"({"name": "Splash"})"));
    E().Templates().AddInline("Game", nlohmann::json::parse(
                                          R"({"name": "Game", "components": [{"type": "WakeCounter"}]})"));
  }
  void SetUp() override {
    Launch(kSplashSceneIndex);
    WakeCounter::awakes = 0;
  }
};

TEST_F(SceneLoaderTest, AHeldLoadIsReadyButWakesNothingUntilAllowed) {
  SceneLoader& s = SceneLoader::Instance();
  s.LoadScene(kGameSceneIndex, false);
  EXPECT_FALSE(s.IsDone());
  Advance(0.1f);
  EXPECT_TRUE(s.IsDone());
  EXPECT_EQ(WakeCounter::awakes, 0);
  Advance(1.0f);
  EXPECT_EQ(SceneIndex(), kSplashSceneIndex);

  s.LoadSceneOver();
  Advance(0.05f);
  EXPECT_EQ(SceneIndex(), kGameSceneIndex);
  EXPECT_EQ(WakeCounter::awakes, 1);
  EXPECT_EQ(Find("Splash"), nullptr);
  s.LoadSceneOver();  // nothing in progress: only a warning
  Advance(0.05f);
  EXPECT_EQ(WakeCounter::awakes, 1);
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "没有正在加载的场景"));
}

TEST_F(SceneLoaderTest, KeptObjectsSurviveEverySwitchAndTheRestGoes) {
  SceneLoader& s = SceneLoader::Instance();
  Node* scene = s.CurrentScene();
  ASSERT_NE(scene, nullptr);
  Node* kept = scene->CreateChild("Kept");
  kept->localPosition = {10, 20};
  NodeRef keptRef(kept), other(scene->CreateChild("Other"));
  s.DontDestroyOnLoad(kept);
  for (int index : {kGameSceneIndex, kTitleSceneIndex, kGameSceneIndex}) {
    s.LoadScene(index, true);
    Advance(0.1f);
    EXPECT_EQ(SceneIndex(), index);
  }
  EXPECT_FALSE(other);
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(kept->Parent(), &E().Root());
  EXPECT_FLOAT_EQ(kept->WorldPosition().x, 10);
}

TEST_F(SceneLoaderTest, BadRequestsAreRefusedAndAFailedSceneIsReported) {
  SceneLoader& s = SceneLoader::Instance();
  s.LoadScene(7, true);
  EXPECT_FALSE(s.async.has_value());
  EXPECT_TRUE(log->Contains(LogLevel::Error, "不存在编号为7的场景"));

  // A later request replaces one not yet activated.
  s.LoadScene(kTitleSceneIndex, false);
  s.LoadScene(kGameSceneIndex, true);
  Advance(0.1f);
  EXPECT_EQ(SceneIndex(), kGameSceneIndex);

  E().Templates().AddInline("Title", nlohmann::json::parse(R"({"name": "Title", "components": [{"type": "Nope"}]})"));
  s.LoadScene(kTitleSceneIndex, true);
  Advance(0.1f);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "场景Title加载失败"));
  EXPECT_EQ(SceneIndex(), -1);
}

}  // namespace
}  // namespace yh::test
