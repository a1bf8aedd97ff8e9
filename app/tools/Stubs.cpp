// Placeholders until the subcommands land; each owner deletes its stub.
#include <cstdio>

#include "Commands.h"

namespace yh::tool {
int RunSave(int, char**) { std::fputs("save: not built yet\n", stderr); return 1; }
int RunContent(int, char**) { std::fputs("content: not built yet\n", stderr); return 1; }
}  // namespace yh::tool
