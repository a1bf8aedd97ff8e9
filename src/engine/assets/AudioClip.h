#pragma once
// A sound or music clip as the game sees it: its asset name, the file the
// audio backend plays, and its length in seconds read from the file header
// (0 when the file does not say).
#include <string>

namespace yh {

struct AudioClip {
  std::string name;  // asset name, e.g. "bgm_title"
  std::string path;  // file path (.ogg or .wav)
  float length = 0;  // seconds
};

}  // namespace yh
