#pragma once
// Scripted play for tests: the same line format as `youhe-tool play` (see
// docs/play-scripts.md), run over the game harness. A failing line becomes a
// test failure that names the line and what was found.
//
//   RunScript(R"(
//     set map 2001
//     event 10
//     settle
//     expect switch 101 on
//   )");
#include <optional>
#include <string>
#include <string_view>

#include "harness/GameHarness.h"
#include "autoplay/PlayScript.h"

namespace yh::test {

// Parses the script, starts a fresh game from its setup lines (over
// `options`, whose own setup runs first) and plays it. Returns the failure,
// if any, after reporting it (and a parse error) as a test failure. The
// game is gone when this returns; use the overload below to look further.
std::optional<PlayFailure> RunScript(std::string_view text, GameOptions options = {});

// Plays the lines of a script on a game that is already running. Setup
// lines are refused here (the game has started).
std::optional<PlayFailure> RunScript(GameHarness& game, std::string_view text);

// The same without reporting: for tests that expect a failure.
std::optional<PlayFailure> TryScript(GameHarness& game, std::string_view text, std::string* parseError = nullptr);

}  // namespace yh::test
