/*
 * Plays runs of sprites on an Image and switches between them by bool parameters. The registered
 * factory reads and checks a template; Awake then finds the Image, clears the parameter values and
 * enters the first state. From there Update advances the frames by time, while SetBool and the
 * move to a state's `next` let Follow take open transitions. State changes go through Enter, which
 * restarts the frame and the time and redraws.
 */
#include "engine/anim/SpriteAnimator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {
// CurrentState returns a reference, so the empty name must outlive the call.
const std::string kNone;
// Transitions taken in a row at most, so two that undo each other cannot loop.
constexpr int kMaxChain = 8;

// Splits at the first slash, so "A/b/c" is the name "b/c" in atlas "A". Both halves must be
// non-empty; otherwise the reader is failed and null returned, which the caller detects through
// Failed().
std::shared_ptr<const Sprite> ReadFrame(FieldReader& r, const std::string& full) {
  const size_t slash = full.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == full.size()) {
    r.Fail("frame \"" + full + "\" is not a sprite \"Atlas/name\"");
    return nullptr;
  }
  const std::string atlas = full.substr(0, slash), name = full.substr(slash + 1);
  if (AssetLoader* assets = r.Host() ? r.Host()->Assets() : nullptr) return assets->LoadSprite(atlas, name);
  auto sprite = std::make_shared<Sprite>();  // no asset folder: the name alone (tests)
  sprite->atlas = atlas;
  sprite->name = name;
  return sprite;
}
}  // namespace

void SpriteAnimator::Register(TemplateRegistry& registry) {
  registry.Register("SpriteAnimator", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<SpriteAnimator>();
    r.Read("parameters", c->parameters);
    r.Read("entry", c->entry);
    // Sees only the states read so far, so names may be checked with it only once the whole list
    // is in.
    auto known = [&](const std::string& state) {
      return std::any_of(c->states.begin(), c->states.end(), [&](const AnimState& s) { return s.name == state; });
    };
    if (const nlohmann::json* it = r.Take("states")) {
      if (!it->is_array()) {
        r.Fail("\"states\" must be a list");
        return c;
      }
      for (const auto& js : *it) {
        AnimState s;
        if (!js.is_object() || !js.contains("name") || !js["name"].is_string()) {
          r.Fail("a state needs a \"name\"");
          return c;
        }
        s.name = js["name"].get<std::string>();
        if (js.contains("fps")) {
          // Update divides by fps, so zero must not get through.
          if (!js["fps"].is_number() || js["fps"].get<float>() <= 0) {
            r.Fail("state \"" + s.name + "\": \"fps\" must be a number above 0");
            return c;
          }
          s.fps = js["fps"].get<float>();
        }
        // Left out, "loop" stays true; a value that is not a boolean counts as false.
        if (js.contains("loop")) s.loop = js["loop"].is_boolean() && js["loop"].get<bool>();
        if (js.contains("next") && js["next"].is_string()) s.next = js["next"].get<std::string>();
        if (js.contains("frames") && js["frames"].is_array()) {
          for (const auto& f : js["frames"]) {
            if (!f.is_string()) {
              r.Fail("state \"" + s.name + "\": a frame must be a sprite name");
              return c;
            }
            s.frames.push_back(ReadFrame(r, f.get<std::string>()));
            if (r.Failed()) return c;
          }
        }
        c->states.push_back(std::move(s));
      }
    }
    // A separate pass, because a state may go on to one listed after it.
    for (const AnimState& s : c->states)
      if (!s.next.empty() && !known(s.next)) {
        r.Fail("state \"" + s.name + "\" goes on to \"" + s.next + "\", which is no state");
        return c;
      }
    if (!c->entry.empty() && !known(c->entry)) {
      r.Fail("entry \"" + c->entry + "\" is no state");
      return c;
    }
    if (const nlohmann::json* it = r.Take("transitions"); it && it->is_array()) {
      for (const auto& jt : *it) {
        AnimTransition t;
        t.from = jt.value("from", std::string("*"));
        t.to = jt.value("to", std::string());
        t.parameter = jt.value("when", std::string());
        t.value = jt.value("is", true);
        if ((t.from != "*" && !known(t.from)) || !known(t.to)) {
          r.Fail("transition " + t.from + " -> " + t.to + " names no state");
          return c;
        }
        if (std::find(c->parameters.begin(), c->parameters.end(), t.parameter) == c->parameters.end()) {
          r.Fail("transition " + t.from + " -> " + t.to + " waits for \"" + t.parameter + "\", which is no parameter");
          return c;
        }
        c->transitions.push_back(std::move(t));
      }
    }
    return c;
  });
}

// Enters the first state without looking at transitions: one that waits for a parameter to be
// false is not taken here, only at the next Follow.
void SpriteAnimator::Awake() {
  image_ = GetNode()->Get<Image>();
  if (!image_) Log::Warning("SpriteAnimator on " + GetNode()->Name() + " has no Image to draw into");
  values_.assign(parameters.size(), 0);
  if (states.empty()) return;
  const int first = entry.empty() ? 0 : Find(entry);
  Enter(first < 0 ? 0 : first);
}

int SpriteAnimator::Find(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int SpriteAnimator::ParameterIndex(const std::string& parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i] == parameter) return static_cast<int>(i);
  return -1;
}

const std::string& SpriteAnimator::CurrentState() const { return state_ >= 0 ? states[state_].name : kNone; }

// True as soon as the last frame is up, not after its time has run out; a state with one frame or
// none is therefore finished on entry.
bool SpriteAnimator::Finished() const {
  if (state_ < 0) return false;
  const AnimState& s = states[state_];
  return !s.loop && frame_ >= static_cast<int>(s.frames.size()) - 1;
}

bool SpriteAnimator::SetBool(const std::string& parameter, bool value) {
  const int i = ParameterIndex(parameter);
  if (i < 0) {
    Log::Warning("SpriteAnimator on " + GetNode()->Name() + " has no parameter \"" + parameter + "\"");
    return false;
  }
  // The sizes differ before Awake has run or when the public parameter list was changed; all
  // values then restart at false, and the index below stays in range.
  if (values_.size() != parameters.size()) values_.assign(parameters.size(), 0);
  values_[i] = value ? 1 : 0;
  Follow();
  return true;
}

bool SpriteAnimator::GetBool(const std::string& parameter) const {
  const int i = ParameterIndex(parameter);
  return i >= 0 && i < static_cast<int>(values_.size()) && values_[i];
}

// Restarts the state even if it is already playing. Transitions are not followed here, so the
// state holds until a later SetBool or its own `next` moves on.
bool SpriteAnimator::Play(const std::string& state) {
  const int i = Find(state);
  if (i < 0) {
    Log::Warning("SpriteAnimator on " + GetNode()->Name() + " has no state \"" + state + "\"");
    return false;
  }
  Enter(i);
  return true;
}

void SpriteAnimator::Enter(int state) {
  state_ = state;
  frame_ = 0;
  time_ = 0;
  Show();
}

void SpriteAnimator::Show() {
  if (!image_ || state_ < 0) return;
  const auto& frames = states[state_].frames;
  // The clamp keeps the index inside the list should the frames have become fewer.
  if (!frames.empty()) image_->sprite = frames[std::min<size_t>(frame_, frames.size() - 1)];
}

// Takes transitions until none is open, so one SetBool can pass through several states. In each
// state the first match in list order wins, which makes the order of the list its priority.
void SpriteAnimator::Follow() {
  for (int chain = 0; chain < kMaxChain && state_ >= 0; ++chain) {
    const AnimTransition* hit = nullptr;
    for (const AnimTransition& t : transitions) {
      if (t.from != "*" && t.from != states[state_].name) continue;
      // Without this a "*" transition whose condition still holds would match its own target,
      // hiding the transitions listed after it.
      if (t.from == "*" && t.to == states[state_].name) continue;
      if (GetBool(t.parameter) == t.value) {
        hit = &t;
        break;
      }
    }
    if (!hit) return;
    const int to = Find(hit->to);
    if (to < 0 || to == state_) return;
    Enter(to);
  }
}

void SpriteAnimator::Update(float dt) {
  if (state_ < 0) return;
  const AnimState& s = states[state_];
  const int count = static_cast<int>(s.frames.size());
  // A single looping frame needs no clock. A state that goes on to another does, even with one
  // frame or none: it lasts one step first.
  if (count > 1 || (!s.loop && !s.next.empty())) {
    time_ += dt;
    const float step = 1.0f / s.fps;
    // Catches up after a long frame: at 8 fps a step is 0.125 s, so 0.3 s advances two frames and
    // leaves 0.05 s for the next update.
    while (time_ >= step) {
      time_ -= step;
      if (frame_ + 1 < count) {
        ++frame_;
      } else if (s.loop) {
        frame_ = 0;
      } else {
        // Enter changes state_ and clears the time, while `s` still names the old state, so the
        // loop must not continue. Follow runs because the parameters may already open a way out of
        // the new state.
        if (const int next = Find(s.next); next >= 0) {
          Enter(next);
          Follow();
          return;
        }
        // Drops the time while the last frame is held, so that it does not pile up.
        time_ = 0;
        break;
      }
    }
    Show();
  }
}

}  // namespace yh
