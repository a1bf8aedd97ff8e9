// The game's executable. Until the scenes exist it only reports that.
#include <cstdio>

int main(int, char**) {
  std::puts("youhe: the game scenes are not built yet.");
  return 0;
}
