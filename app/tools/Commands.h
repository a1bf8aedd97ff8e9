#pragma once
// Subcommands of youhe-tool. Each takes the arguments after its own name
// (argv[0] is the subcommand name) and returns the process exit code.
#include <string>

namespace yh {
struct PlayScript;
}

namespace yh::tool {

int RunSave(int argc, char** argv);     // save decode|encode|chapter
int RunContent(int argc, char** argv);  // content dump DIR
int RunCheck(int argc, char** argv);    // check DIR [--assets ROOT] [--json]
int RunPlay(int argc, char** argv);     // play SCRIPT [--data DIR]
int RunShot(int argc, char** argv);     // shot --template NAME --out FILE
int RunSoak(int argc, char** argv);     // soak --seed S --taps N [--chapter C]
int RunProve(int argc, char** argv);    // prove [--chapter N | --save STRING] [--jobs N]

// Reads and parses a play script; false with "youhe-tool TOOL: ..." on stderr.
bool ReadPlayScript(const char* tool, const std::string& path, PlayScript& script);

}  // namespace yh::tool
