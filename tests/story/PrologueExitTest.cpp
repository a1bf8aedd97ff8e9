// The water's exit on the shipped data: leaving small map 1 plays "回家。",
// the eyes closing and the ferry's map once. The exit event moves the map
// while it is still in the exit list, so the ferry's arrival event, which
// ends by searching the exit list again, found it due a second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "harness/GameHarness.h"
#include "harness/Script.h"
#include "state/SaveData.h"

namespace yh::test {
namespace {

// chapter1.play from its first line after "start new" to the ferry.
std::string PrologueLines() {
  std::ifstream in(std::string(YOUHE_SOURCE_DIR) + "/tests/play/chapter1.play");
  std::stringstream out;
  std::string line;
  bool started = false;
  while (std::getline(in, line)) {
    if (line == "start new") {
      started = true;
      continue;
    }
    if (!started) continue;
    if (line.starts_with("# The ferry")) break;
    out << line << '\n';
  }
  return out.str();
}

TEST(PrologueExit, TheWatersExitPlaysOnce) {
  GameHarness game({.fixture = std::string(YOUHE_SOURCE_DIR) + "/assets/data",
                    .setup = [](SaveData& s) { s.mapIndex = 1000; }});
  const std::string lines = PrologueLines();
  ASSERT_NE(lines.find("tap ExitBtn"), std::string::npos) << "the script no longer leaves the water";
  ASSERT_FALSE(RunScript(game, lines + "settle\nexpect map 1001\nadvance 3\nsettle\n"));
  int exits = 0, ferries = 0, maps = 0;
  for (const auto& l : game.Log().Lines()) {
    exits += l.text == "执行自动事件2";
    ferries += l.text == "执行自动事件3";
    maps += l.text == "地图号1001";
  }
  EXPECT_EQ(exits, 1) << "the water's exit event ran again";
  EXPECT_EQ(ferries, 1) << "the ferry's arrival ran again";
  EXPECT_EQ(maps, 1) << "the ferry's map was loaded again";
}

}  // namespace
}  // namespace yh::test
