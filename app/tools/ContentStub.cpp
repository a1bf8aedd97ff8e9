// Placeholder until the subcommand lands; its owner replaces this file.
#include <cstdio>

#include "Commands.h"

namespace yh::tool {
int RunContent(int, char**) { std::fputs("not built yet\n", stderr); return 1; }
}  // namespace yh::tool
