// youhe-tool: command-line tools for content authors, support and tests.
#include <cstdio>

int main(int, char**) {
  std::puts("usage: youhe-tool <command> ...");
  return 0;
}
