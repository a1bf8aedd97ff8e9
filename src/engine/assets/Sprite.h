#pragma once
// A sprite as the scene sees it: where its picture lives and its native size
// in design pixels. The renderer turns the file into a texture and caches it.
#include <string>

namespace yh {

struct Sprite {
  std::string atlas;  // "MapImage", "EventIcon", ...
  std::string name;   // "1004", "arrow", ...
  std::string path;   // absolute or asset-root-relative file path (.svg or .png)
  int width = 0;      // native size in design pixels (from the file)
  int height = 0;
};

}  // namespace yh
