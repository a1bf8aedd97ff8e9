// youhe-tool play: plays a script (docs/play-scripts.md) on the whole game,
// headless, on the simulated clock, from the title's Start button on, with
// the script's setup lines as the stored save. Prints the final state as
// `save decode` prints it; a failed line exits 1 with its number and what
// was found.
//   play SCRIPT [--data DIR] [--assets ROOT]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Commands.h"
#include "engine/log/Log.h"
#include "autoplay/PlayGame.h"
#include "autoplay/PlayScript.h"
#include "state/SaveData.h"

namespace yh::tool {

namespace {

int Usage() {
  std::fputs("usage: youhe-tool play SCRIPT [--data DATA_DIR] [--assets ASSET_ROOT] [--pref KEY=VALUE]...\n", stderr);
  return 2;
}

}  // namespace

bool ReadPlayScript(const char* tool, const std::string& path, PlayScript& script) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "youhe-tool %s: cannot read %s\n", tool, path.c_str());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  if (!PlayScript::Parse(text.str(), script, error)) {
    std::fprintf(stderr, "youhe-tool %s: %s: %s\n", tool, path.c_str(), error.c_str());
    return false;
  }
  return true;
}

int RunPlay(int argc, char** argv) {
  std::string scriptPath;
  PlayGameOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--data" || a == "--assets") && i + 1 < argc) {
      (a == "--data" ? options.dataDir : options.assetsDir) = argv[++i];
    } else if (a == "--pref" && i + 1 < argc) {
      const std::string kv = argv[++i];
      const auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) return Usage();
      options.prefs.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    } else if (!a.empty() && a[0] != '-' && scriptPath.empty()) {
      scriptPath = a;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) return Usage();

  PlayScript script;
  if (!ReadPlayScript("play", scriptPath, script)) return 2;
  std::string error;
  if (SaveData probe; !script.ApplySetup(probe, error)) {
    std::fprintf(stderr, "youhe-tool play: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }

  // The play output is the state; the game's log shows on stderr from
  // warnings up, so a failing run shows what the game complained about.
  Log::SetStderrLevel(std::getenv("YOUHE_PLAY_DEBUG") ? LogLevel::Info : LogLevel::Warning);
  const PlayGameResult result = PlayGame(script, options);
  int rc = 0;
  if (result.launchError) {
    std::fprintf(stderr, "youhe-tool play: %s\n", result.launchError->c_str());
    rc = 1;
  } else if (result.failure) {
    std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), result.failure->Describe().c_str());
    rc = 1;
  }
  // What the run heard, on stderr so stdout stays the state: a sound the
  // content asks for without a clip shows under "missing".
  std::fprintf(stderr, "sounds heard:\n%s", result.sounds.Describe().c_str());
  std::fprintf(stderr, "game time: %.1f s\n", result.gameSeconds);
  // The state as it stands, whatever happened: a failing run shows where
  // the story got to.
  std::string saved = result.saveString;
  std::string decode = "decode";
  std::string name = "save";
  char* args[] = {name.data(), decode.data(), saved.data(), nullptr};
  if (RunSave(3, args) != 0 && rc == 0) rc = 1;
  return rc;
}

}  // namespace yh::tool
