// youhe-tool: command-line tools for content authors, support and tests.
#include <cstdio>
#include <cstring>

#include "Commands.h"

namespace {

// One row of the dispatch table: `name` must equal the first argument exactly, and `help` is
// printed as it stands, so it has to spell out the command name itself.
struct Command {
  const char* name;
  // Gets the arguments with the subcommand's name at index 0, so its options start at 1; the
  // return value becomes the exit code.
  int (*run)(int, char**);
  const char* help;
};

// Every subcommand, once. A new tool adds its row here.
const Command kCommands[] = {
    {"save", yh::tool::RunSave, "save decode STRING | save encode < JSON | save chapter N"},
    {"content", yh::tool::RunContent, "content dump DIR"},
    {"check", yh::tool::RunCheck, "check DATA_DIR [--assets ASSET_ROOT] [--json]"},
    {"play", yh::tool::RunPlay, "play SCRIPT [--data DATA_DIR] [--assets ASSET_ROOT]"},
    {"soak", yh::tool::RunSoak, "soak --seed S --taps N [--chapter C] [--data DATA_DIR] [--assets ASSET_ROOT] [--all]"},
    {"prove", yh::tool::RunProve, "prove [--chapter N | --save STRING] [--data DATA_DIR] [--assets ASSET_ROOT] [--json] [--jobs N] [--witness DIR]"},
    {"shot", yh::tool::RunShot, "shot --template NAME --out FILE [--assets ROOT] [--size WxH] | shot --map N ..."},
};

void Usage(std::FILE* out) {
  std::fprintf(out, "usage: youhe-tool <command> [args]\n\ncommands:\n");
  for (const auto& c : kCommands) std::fprintf(out, "  %s\n", c.help);
}

}  // namespace

int main(int argc, char** argv) {
  // The argc test comes first so that strcmp never gets a missing argv[1]. Requested help goes to
  // stdout with 0, a bare call to stderr with 2.
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    Usage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  // `youhe-tool soak --all` has argc 3; RunSoak gets 2, with argv[0] "soak".
  for (const auto& c : kCommands)
    if (!std::strcmp(argv[1], c.name)) return c.run(argc - 1, argv + 1);
  std::fprintf(stderr, "youhe-tool: unknown command \"%s\"\n", argv[1]);
  Usage(stderr);
  return 2;
}
