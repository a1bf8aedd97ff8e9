#include "harness/Script.h"

#include <gtest/gtest.h>

#include "state/SaveData.h"

namespace yh::test {

std::optional<PlayFailure> TryScript(GameHarness& game, std::string_view text, std::string* parseError) {
  PlayScript script;
  std::string error;
  if (!PlayScript::Parse(text, script, error)) {
    if (parseError) *parseError = error;
    return PlayFailure{0, "", error};
  }
  if (!script.setup.empty()) {
    const PlayStep& first = script.setup.front();
    return PlayFailure{first.line, first.source, "the game has started: setup lines cannot apply"};
  }
  PlayRunner runner(game.GetEngine());
  return runner.Run(script);
}

std::optional<PlayFailure> RunScript(GameHarness& game, std::string_view text) {
  auto failure = TryScript(game, text);
  if (failure) ADD_FAILURE() << "script: " << failure->Describe();
  return failure;
}

std::optional<PlayFailure> RunScript(std::string_view text, GameOptions options) {
  PlayScript script;
  std::string error;
  if (!PlayScript::Parse(text, script, error)) {
    ADD_FAILURE() << "script: " << error;
    return PlayFailure{0, "", error};
  }
  bool setupOk = true;
  auto before = options.setup;
  // The caller's setup was copied to before first; calling options.setup in here would make the
  // lambda call itself. The script's lines run second, so they win over the caller's values.
  options.setup = [&, before](SaveData& state) {
    if (before) before(state);
    setupOk = script.ApplySetup(state, error);
  };
  GameHarness game(options);
  // A setup error surfaces only once the harness is built, so it is checked before the first step
  // plays.
  if (!setupOk) {
    ADD_FAILURE() << "script: " << error;
    return PlayFailure{0, "", error};
  }
  PlayRunner runner(game.GetEngine());
  auto failure = runner.Run(script);
  if (failure) ADD_FAILURE() << "script: " << failure->Describe();
  return failure;
}

}  // namespace yh::test
