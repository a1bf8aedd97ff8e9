// Chapter one's story on the real game, along the scripted playthrough
// (tests/play/chapter1.play): what the script's own expectations do not
// hold line by line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/PlayGame.h"
#include "autoplay/PlayScript.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh {
namespace {

constexpr int kStoryVariable = 5;

TEST(ChapterOneStory, TheStoryVariableNeverGoesBackAndTheChapterEndsOnChapterTwosPhone) {
  const std::string path = std::string(YOUHE_SOURCE_DIR) + "/tests/play/chapter1.play";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  PlayScript script;
  std::string error;
  ASSERT_TRUE(PlayScript::Parse(text.str(), script, error)) << path << ": " << error;

  // (line, value) at every change of the story variable.
  std::vector<std::pair<int, int>> steps;
  PlayGameOptions o;
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  o.afterStep = [&](const PlayStep& s) {
    const int* v = GameManager::playerInfo.variableList.Find(kStoryVariable);
    const int now = v ? *v : 0;
    if (steps.empty() || steps.back().second != now) steps.emplace_back(s.line, now);
  };
  const PlayGameResult r = PlayGame(script, o);
  ASSERT_TRUE(r.Ok()) << (r.launchError ? *r.launchError : r.failure->Describe());

  ASSERT_GT(steps.size(), 30u);
  for (std::size_t i = 1; i < steps.size(); ++i)
    EXPECT_GT(steps[i].second, steps[i - 1].second)
        << "line " << steps[i].first << " took the story from step " << steps[i - 1].second << " back to "
        << steps[i].second;
  EXPECT_EQ(steps.back().second, 38);

  SaveData end;
  ASSERT_TRUE(ReadSaveString(r.saveString, end, error, SaveLog::Quiet)) << error;
  // The door leads on to chapter two's far bank, where its first message
  // already waits on the phone.
  EXPECT_EQ(end.mapIndex, 2020);
  EXPECT_EQ(end.showMessage, 1005);
  EXPECT_TRUE(end.itemList.empty());
}

}  // namespace
}  // namespace yh
