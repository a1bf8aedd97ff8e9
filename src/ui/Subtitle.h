#pragma once
// A line of subtitle for a sound that carries the story (a door, a knock, a
// child's voice), for a player who plays without sound or cannot hear it.
// Shown only when the reading options ask for it, near the top of the
// screen, one at a time; it stays kSeconds and fades. Taps pass through.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace yh {

class Subtitle : public Component {
 public:
  static constexpr float kSeconds = 2.6f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr const char* kNodeName = "Subtitle";

  struct Entry {
    const char* clip;  // the effect's name, as played ("砸门")
    const char* id;    // its interface string
    const char* line;  // its Chinese
  };
  // Every sound that has a subtitle.
  static const Entry* Find(std::string_view clip);

  // Shows the subtitle of `clip` if it has one (replacing one already up);
  // the node, or nullptr.
  static Node* Show(Engine& engine, std::string_view clip);

  void Update(float dt) override;

 private:
  float age_ = 0;
};

}  // namespace yh
