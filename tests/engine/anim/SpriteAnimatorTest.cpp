// The sprite animator: it starts in its entry state, plays each state's
// frames at the state's rate (looping, or held on the last frame, or moving
// on), follows transitions as soon as a parameter has their value, jumps to
// a state on Play, and refuses names it does not know, in code and in a
// template.
#include "engine/anim/SpriteAnimator.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "support/Harness.h"

namespace yh::test {
namespace {

using json = nlohmann::json;

// A puppet: idle, talking (two frames at 4 a second), kneeling (three
// frames at 2 a second, held), bowing (two frames, then back to idle).
json Puppet() {
  // Apart from the "*" transition, nothing leads out of kneel or bow, and hide leads back only to
  // idle. The tests below count on both.
  return json::parse(R"({"name": "Doll", "components": [{"type": "Image"}, {"type": "SpriteAnimator",
    "parameters": ["Talk", "Scared"], "entry": "idle",
    "states": [{"name": "idle", "frames": ["Doll/idle"]},
               {"name": "talk", "frames": ["Doll/talk0", "Doll/talk1"], "fps": 4},
               {"name": "kneel", "frames": ["Doll/kneel0", "Doll/kneel1", "Doll/kneel2"], "fps": 2, "loop": false},
               {"name": "bow", "frames": ["Doll/bow0", "Doll/bow1"], "fps": 2, "loop": false, "next": "idle"},
               {"name": "hide", "frames": ["Doll/hide"]}],
    "transitions": [{"from": "idle", "to": "talk", "when": "Talk", "is": true},
                    {"from": "talk", "to": "idle", "when": "Talk", "is": false},
                    {"from": "*", "to": "hide", "when": "Scared", "is": true},
                    {"from": "hide", "to": "idle", "when": "Scared", "is": false}]}]})");
}

// Each test gets a fresh Harness with one puppet in it. The pointers are borrowed from the
// instantiated node and stay null if SetUp stops early.
struct PuppetTest : ::testing::Test {
  void SetUp() override {
    Node* n = h.Instantiate(Puppet());
    ASSERT_NE(n, nullptr);
    anim = n->Get<SpriteAnimator>();
    image = n->Get<Image>();
    ASSERT_NE(anim, nullptr);
  }
  // The sprite's name is the part after the slash, so "Doll/idle" shows as "idle". An image
  // without a sprite gives an empty string.
  std::string Shown() const { return image->sprite ? image->sprite->name : ""; }
  Harness h;
  SpriteAnimator* anim = nullptr;
  Image* image = nullptr;
};

TEST_F(PuppetTest, StartsInItsEntryStateAndTalksWhileTheParameterIsOn) {
  EXPECT_EQ(anim->CurrentState(), "idle");
  EXPECT_EQ(Shown(), "idle");
  ASSERT_TRUE(anim->SetBool("Talk", true));
  EXPECT_EQ(anim->CurrentState(), "talk") << "a transition fires as soon as its parameter has the value";
  EXPECT_EQ(Shown(), "talk0");
  // At 4 frames a second a frame lasts 0.25 s: 0.26 s is just past the first change, and 0.51 s in
  // total just past the second.
  h.Advance(0.26f);
  EXPECT_EQ(Shown(), "talk1");
  h.Advance(0.25f);
  EXPECT_EQ(Shown(), "talk0") << "a looping state comes round";
  ASSERT_TRUE(anim->SetBool("Talk", false));
  EXPECT_EQ(anim->CurrentState(), "idle");
  EXPECT_EQ(Shown(), "idle");
  EXPECT_FALSE(anim->GetBool("Talk"));
}

TEST_F(PuppetTest, AStateThatDoesNotLoopHoldsItsLastFrameOrMovesOn) {
  ASSERT_TRUE(anim->Play("kneel"));
  EXPECT_EQ(Shown(), "kneel0");
  // At 2 frames a second a frame lasts 0.5 s, so 0.55 s is in the second of three. The state runs
  // 1.5 s, which the 3 s below go well past.
  h.Advance(0.55f);
  EXPECT_EQ(Shown(), "kneel1");
  EXPECT_FALSE(anim->Finished());
  h.Advance(3);
  EXPECT_EQ(Shown(), "kneel2");
  EXPECT_TRUE(anim->Finished());
  EXPECT_EQ(anim->CurrentState(), "kneel");
  // The value is kept although nothing fires now; the bow below ends in idle and finds Talk still
  // on.
  anim->SetBool("Talk", true);
  EXPECT_EQ(anim->CurrentState(), "kneel") << "no transition leaves the kneel";

  ASSERT_TRUE(anim->Play("bow"));
  // Two frames at 2 a second take 1 s, so 1.1 s is past the end of the bow.
  h.Advance(1.1f);
  EXPECT_EQ(anim->CurrentState(), "talk") << "back to idle, where Talk (still on) takes it on";
}

TEST_F(PuppetTest, AnyStateTransitionsAndUnknownNamesAreRefused) {
  anim->SetBool("Talk", true);
  anim->SetBool("Scared", true);
  EXPECT_EQ(anim->CurrentState(), "hide");
  // One call takes two transitions: hide to idle because Scared is off, then idle to talk.
  anim->SetBool("Scared", false);
  EXPECT_EQ(anim->CurrentState(), "talk") << "idle, then talk: Talk is still on";

  EXPECT_FALSE(anim->SetBool("talk", true)) << "parameters are matched exactly";
  EXPECT_TRUE(h.Log().Contains("no parameter \"talk\""));
  EXPECT_FALSE(anim->Play("dance"));
  EXPECT_EQ(anim->CurrentState(), "talk");
}

TEST(SpriteAnimatorTemplate, ATemplateNamingWhatItDoesNotHaveIsRefused) {
  // The fields text completes the animator's JSON object, and error is a part of the message
  // expected in the log.
  struct Case {
    const char* what;
    const char* fields;
    const char* error;
  };
  const Case cases[] = {
      {"unknown entry", R"("entry": "sit", "states": [{"name": "idle"}])", "entry \"sit\" is no state"},
      {"unknown next", R"("states": [{"name": "a", "loop": false, "next": "b"}])", "goes on to \"b\""},
      {"transition to nothing", R"("parameters": ["P"], "states": [{"name": "a"}],
        "transitions": [{"from": "a", "to": "b", "when": "P"}])", "names no state"},
      {"undeclared parameter", R"("states": [{"name": "a"}, {"name": "b"}],
        "transitions": [{"from": "a", "to": "b", "when": "P"}])", "which is no parameter"},
      {"bad rate", R"("states": [{"name": "a", "fps": 0}])", "above 0"},
      {"bad frame", R"("states": [{"name": "a", "frames": ["nosprite"]}])", "is not a sprite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case, so that a message logged by one case cannot satisfy the check
    // of the next.
    Harness h;
    // The opening text stops inside the animator's object, after a comma, so fields must be bare
    // key and value pairs. The closing text ends that object, the component list and the node.
    json t = json::parse(std::string(R"({"name": "D", "components": [{"type": "Image"}, {"type": "SpriteAnimator", )") +
                         c.fields + "}]}");
    // One bad component refuses the whole node: the result is nullptr, not a doll without its
    // animator.
    EXPECT_EQ(h.GetEngine().Templates().Instantiate(t, &h.Root(), "D"), nullptr);
    EXPECT_TRUE(h.Log().Contains(c.error)) << "expected: " << c.error;
  }
}

}  // namespace
}  // namespace yh::test
