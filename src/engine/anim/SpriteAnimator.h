#pragma once
// A small sprite-animation state machine for puppets and props: named
// states, each a run of sprites played at its own rate (looping, or held on
// its last frame and then, if it names one, moving on to a next state); bool
// parameters; and transitions that fire as soon as a parameter has the
// value they wait for. It draws by putting the current frame into the Image
// on its own node.
//
// In a template:
//   {"type": "SpriteAnimator", "parameters": ["Talk"], "entry": "idle",
//    "states": [{"name": "idle", "frames": ["TV/father_idle"]},
//               {"name": "talk", "frames": ["TV/father_talk0", "TV/father_talk1"], "fps": 6},
//               {"name": "kneel", "frames": ["TV/father_kneel0", "TV/father_kneel1"], "fps": 4,
//                "loop": false}],
//    "transitions": [{"from": "idle", "to": "talk", "when": "Talk", "is": true},
//                    {"from": "talk", "to": "idle", "when": "Talk", "is": false}]}
// "from" may be "*" (any state but the target). A parameter, a state or a
// transition's state the animator does not know is refused with a located
// error when the template is read, and by name (false, and a warning) when
// code asks for it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace yh {

class Image;
class TemplateRegistry;
struct Sprite;

struct AnimState {
  std::string name;
  std::vector<std::shared_ptr<const Sprite>> frames;
  float fps = 8;
  bool loop = true;
  std::string next;  // for a state that does not loop: where it goes after its last frame ("" holds it)
};

struct AnimTransition {
  std::string from;  // a state, or "*" for any
  std::string to;
  std::string parameter;
  bool value = true;
};

class SpriteAnimator : public Component {
 public:
  static void Register(TemplateRegistry& registry);

  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  std::vector<std::string> parameters;  // the bool parameters, all false at the start
  std::string entry;                    // the first state; "" is the first listed

  // Sets a parameter and takes the transition it opens at once.
  bool SetBool(const std::string& parameter, bool value);
  bool GetBool(const std::string& parameter) const;
  // Jumps to a state, from its first frame.
  bool Play(const std::string& state);
  // The state now shown ("" before the first) and its frame.
  const std::string& CurrentState() const;
  int CurrentFrame() const { return frame_; }
  // A state that does not loop has shown its last frame.
  bool Finished() const;

  void Awake() override;

 private:
  void Update(float dt) override;
  int Find(const std::string& state) const;
  int ParameterIndex(const std::string& parameter) const;
  void Enter(int state);
  void Show();
  void Follow();
  Image* image_ = nullptr;
  int state_ = -1;
  int frame_ = 0;
  float time_ = 0;
  std::vector<char> values_;
};

}  // namespace yh
