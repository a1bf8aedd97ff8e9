// youhe-tool check DIR [--assets ROOT] [--json] [--lang LANG|all]...: validates
// a content set the way the game will meet it (see content/check/Checker.h)
// and prints every diagnostic with its code and location, then a summary.
// With --lang, each language's string tables too (autoplay/LangCheck.h):
// what a translation lacks or has over, and the texts that do not fit their
// boxes, measured with the face the game draws that language in; those are
// findings of their own and do not change the exit code unless a text runs
// out of its box even shrunk (L102) or a table does not read (L000).
// Exit code 1 on any error, 2 on bad arguments, 0 otherwise (warnings do
// not fail).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Commands.h"
#include "autoplay/LangCheck.h"
#include "content/check/Checker.h"
#include "engine/lang/Strings.h"
#include "engine/sdl/SdlFont.h"
#include "engine/log/Log.h"
#include "state/ChapterStarts.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh::tool {

namespace {

int Usage() {
  std::fputs("usage: youhe-tool check DATA_DIR [--assets ASSET_ROOT] [--json] [--lang LANG|all]...\n", stderr);
  return 2;
}

// The chapter starts count as writers of their switches and variables.
void AddStart(const char* name, const char* save, check::CheckOptions& o) {
  SaveData s;
  std::string error;
  if (!ReadSaveString(save, s, error, SaveLog::Quiet)) {
    std::fprintf(stderr, "youhe-tool check: the %s start state does not read: %s\n", name, error.c_str());
    return;
  }
  check::StartState st{name, {}, {}, {}};
  for (const auto& [n, on] : s.switchList) {
    if (on) st.switchesOn.push_back(n);
    st.switchesListed.push_back(n);
  }
  for (const auto& [n, v] : s.variableList) st.variables.emplace_back(n, v);
  o.startStates.push_back(std::move(st));
}

}  // namespace

int RunCheck(int argc, char** argv) {
  check::CheckOptions o;
  bool json = false;
  std::vector<std::string> languages;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--json")) json = true;
    else if (!std::strcmp(argv[i], "--lang") && i + 1 < argc) {
      std::string l = argv[++i];
      if (l == "all") languages = Strings::Languages();
      else if (Strings::Offered(l) == l) languages.push_back(l);
      else return Usage();
    }
    else if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) o.assetRoot = argv[++i];
    else if (argv[i][0] == '-') return Usage();
    else if (o.dataDir.empty()) o.dataDir = argv[i];
    else return Usage();
  }
  if (o.dataDir.empty()) return Usage();
  // The checker reports what the asset loader would log; keep its own log
  // lines off the terminal.
  Log::SetStderrLevel(LogLevel::Error);
  AddStart("chapter-two", kChapter2Start, o);
  AddStart("chapter-three", kChapter3Start, o);

  check::CheckReport report = check::CheckContent(o);
  std::string text = json ? check::FormatJson(report) : check::FormatText(report);
  std::fputs(text.c_str(), stdout);
  bool ok = report.Ok();
  if (!languages.empty()) {
    const std::string assets = o.assetRoot.empty() ? o.dataDir + "/.." : o.assetRoot;
    auto font = SdlFont::OpenWithLatin(assets);
    for (const std::string& l : languages) {
      font->UseLatin(l != Strings::kSource);
      LangCheckOptions lo;
      lo.assetRoot = assets;
      lo.dataDir = o.dataDir;
      lo.language = l;
      auto findings = CheckLanguage(lo, *font);
      std::fputs(FormatLangFindings(l, findings).c_str(), stdout);
      for (const auto& f : findings) ok = ok && f.code != "L102" && f.code != "L000";
    }
  }
  return ok ? 0 : 1;
}

}  // namespace yh::tool
