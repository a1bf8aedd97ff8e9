// The particle emitter: the same seed gives the same shower, births follow
// the rate and stop at the pool's size, particles obey gravity, fade and
// lifetime, prewarm starts in full flow, and particles never take taps.
#include "engine/scene/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/scene/Widgets.h"
#include "support/Harness.h"

namespace yh::test {
namespace {

using Range = ParticleEmitter::Range;

// A shower like the paper money: born along a line at the top, falling.
ParticleEmitter* Shower(Harness& h, bool prewarm = false) {
  // The values here may still be changed by a caller after this returns: the emitter reads them
  // when it starts, which happens in the next frame or when a test calls Start itself.
  Node* n = h.Root().CreateChild("Shower");
  auto* e = n->AddComponent<ParticleEmitter>();
  e->rate = 20;
  // With 20 births a second and lives averaging 2 s, about 40 particles are alive at once, which
  // just fills this pool.
  e->maxParticles = 40;
  e->area = {600, 0};
  e->lifetime = {1.5f, 2.5f};
  e->speedX = {-20, 20};
  e->speedY = {-80, -40};
  e->gravity = {0, -60};
  e->sway = {10, 30};
  e->spin = {-90, 90};
  e->prewarm = prewarm;
  return e;
}

TEST(ParticleEmitter, OneSeedGivesOneShowerAndAnotherSeedAnother) {
  // Every run gets its own harness, which is destroyed on return, so the result has to be a copy
  // of the particles.
  auto run = [](unsigned seed) {
    EngineConfig config;
    config.randomSeed = seed;
    Harness h("", config);
    ParticleEmitter* e = Shower(h);
    h.Advance(3);
    return e->Alive();
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position) << i;
    EXPECT_EQ(a[i].rotation, b[i].rotation) << i;
  }
  bool differs = a.size() != c.size();
  // Unequal counts already prove a difference and skip the loop, so c is indexed only when it is
  // as long as a.
  for (size_t i = 0; !differs && i < a.size(); ++i) differs = !(a[i].position == c[i].position);
  EXPECT_TRUE(differs);
}

TEST(ParticleEmitter, BirthsFollowTheRateUpToThePoolAndParticlesDieAtTheirLifetime) {
  Harness h;
  ParticleEmitter* e = Shower(h);
  e->lifetime = {1, 1};
  // Start is called by hand and no frame is run, so only the Step calls below move the emitter's
  // time.
  e->Start();
  struct Case {
    float after;  // seconds since the start
    int alive;
  };
  // 20 births a second, each living 1 s: the count climbs to 20 and stays.
  float t = 0;
  for (Case c : {Case{0.5f, 10}, Case{1.0f, 20}, Case{3.0f, 20}}) {
    // The sum of 0.05f steps can land just under the target; without the small margin, that
    // rounding would add one step too many.
    while (t + 1e-4f < c.after) {
      e->Step(0.05f);
      t += 0.05f;
    }
    EXPECT_NEAR(e->AliveCount(), c.alive, 1) << "after " << c.after << " s";
    for (const auto& p : e->Alive()) EXPECT_LT(p.age, p.life);
  }
  // A pool smaller than the steady count caps it, and stays that size.
  e->maxParticles = 5;
  e->Clear();
  // These 100 steps make 5 s, enough for 100 births and a steady 20 alive, so a count of 5 can
  // only come from the pool.
  for (int i = 0; i < 100; ++i) e->Step(0.05f);
  EXPECT_EQ(e->AliveCount(), 5);
  EXPECT_LE(e->GetNode()->ChildCount(), 20) << "the pool made before is reused, never grown past the largest size";
}

TEST(ParticleEmitter, StopEndsBirthsAndTheShowerDrainsAway) {
  Harness h;
  ParticleEmitter* e = Shower(h);
  h.Advance(1);
  ASSERT_GT(e->AliveCount(), 10);
  e->Stop();
  // The longest life is 2.5 s, so 2.6 s outlasts even a particle born just before Stop. The nodes
  // remain as children, switched off.
  h.Advance(2.6f);
  EXPECT_EQ(e->AliveCount(), 0);
  for (const auto& child : e->GetNode()->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST(ParticleEmitter, OneParticleMovesUnderGravityAndFadesInAndOut) {
  Harness h;
  Node* n = h.Root().CreateChild("One");
  auto* e = n->AddComponent<ParticleEmitter>();
  e->rate = 1;
  e->maxParticles = 1;
  e->lifetime = {2, 2};
  e->speedY = {-50, -50};
  e->gravity = {0, -100};
  e->fadeIn = 0.5f;
  e->fadeOut = 0.5f;
  e->Start();
  e->Step(1.0f);  // the one birth, at age 0
  ASSERT_EQ(e->AliveCount(), 1);
  struct Case {
    float age;
    float alpha;
    float vy;
  };
  float age = 0;
  // At age 0.25 the fade-in of 0.5 s is half done, so alpha is 0.5, and the speed is -50 - 100 *
  // 0.25 = -75. At 1.75 only 0.25 s of life is left, half of the fade-out, so alpha is 0.5 again.
  // The last check comes before the life of 2 s ends.
  for (Case c : {Case{0.25f, 0.5f, -75}, Case{1.0f, 1.0f, -150}, Case{1.75f, 0.5f, -225}}) {
    while (age + 1e-4f < c.age) {
      e->Step(0.05f);
      age += 0.05f;
    }
    auto p = e->Alive();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].alpha, c.alpha, 0.02f) << "at age " << c.age;
    EXPECT_NEAR(p[0].velocity.y, c.vy, 1.0f);
    EXPECT_LT(p[0].position.y, 0);
    Node* drawn = n->ChildAt(0);
    EXPECT_NEAR(drawn->Get<Image>()->color.a, c.alpha, 0.02f) << "the drawn image shows the same alpha";
    EXPECT_EQ(drawn->localPosition, p[0].position);
  }
}

TEST(ParticleEmitter, PrewarmStartsInFullFlowWithAgesSpreadOverTheLifetime) {
  Harness h;
  ParticleEmitter* cold = Shower(h, false);
  ParticleEmitter* warm = Shower(h, true);
  h.Frame();  // Start
  EXPECT_LE(cold->AliveCount(), 1);
  EXPECT_GT(warm->AliveCount(), 30) << "20 a second for about 2 s of life";
  float youngest = 10, oldest = 0, lowest = 0;
  for (const auto& p : warm->Alive()) {
    youngest = std::min(youngest, p.age);
    oldest = std::max(oldest, p.age);
    lowest = std::min(lowest, p.position.y);
  }
  EXPECT_LT(youngest, 0.2f);
  EXPECT_GT(oldest, 1.3f);
  // Even the slowest start of 40 a second falls 40 * 2 + 30 * 4 = 200 in 2 s, so the bound needs
  // no lucky seed.
  EXPECT_LT(lowest, -150) << "the first ones have fallen a long way already";
}

// A float counter stops growing past about 2^20 s in steps of 1/30 s, so a
// very long lifetime used to hold Start for ever.
TEST(ParticleEmitter, PrewarmOfAnEndlessLifetimeIsBoundedAndStillFlows) {
  // The first value lies past 2^20, the second near the top of the float range. The test passes
  // only if the frame returns at all.
  for (float life : {2.0e6f, 3.0e38f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(life);
    Harness h;
    ParticleEmitter* e = Shower(h, true);
    e->lifetime = {1.5f, life};
    h.Frame();  // Start
    EXPECT_GE(e->AliveCount(), 30);
  }
}

TEST(ParticleEmitter, ParticlesNeverTakeTaps) {
  Harness h;
  Node* button = h.Root().CreateChild("Under");
  button->size = {200, 200};
  button->AddComponent<Image>();
  auto* b = button->AddComponent<Button>();
  int taps = 0;
  b->AddListener([&] { ++taps; });
  // The particles stand still within a 10 by 10 area, so at 300 by 300 they overlap the whole 200
  // by 200 button.
  ParticleEmitter* e = Shower(h, true);
  e->area = {10, 10};
  e->speedX = e->speedY = Range{0, 0};
  e->gravity = {0, 0};
  e->sway = Range{0, 0};
  e->size = {300, 300};  // every particle covers the button
  h.Frame();
  ASSERT_GT(e->AliveCount(), 0);
  EXPECT_TRUE(h.Tap("Under"));
  EXPECT_EQ(taps, 1);
}

TEST(ParticleEmitter, ReadsItsFieldsFromATemplateAndNamesABadSprite) {
  Harness h(std::string(YOUHE_SOURCE_DIR) + "/assets");
  nlohmann::json tree = {
      {"name", "Money"},
      {"components",
       {{{"type", "ParticleEmitter"},
         {"sprites", {"UI/slider_knob", "no-atlas"}},
         {"rate", 4},
         {"maxParticles", 3},
         {"lifetime", {5, 3}},
         {"gravity", {0, -10}},
         {"prewarm", true}}}}};
  Node* n = h.Instantiate(tree);
  ASSERT_NE(n, nullptr);
  auto* e = n->Get<ParticleEmitter>();
  ASSERT_NE(e, nullptr);
  // A sprite that cannot be found is logged and dropped, and the component is still built with the
  // other one.
  EXPECT_EQ(e->sprites.size(), 1u);
  EXPECT_TRUE(h.Log().Contains("no-atlas"));
  // The template gives the pair as 5, 3; reading it puts the smaller number first.
  EXPECT_FLOAT_EQ(e->lifetime.min, 3);
  EXPECT_FLOAT_EQ(e->lifetime.max, 5);
  h.Frame();
  // Four births a second with lives of at least 3 s would keep about 12 alive, so the pool of 3 is
  // what limits the count.
  EXPECT_EQ(e->AliveCount(), 3) << "prewarmed and capped by the pool";
  Node* p = n->ChildAt(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Get<Image>()->sprite, e->sprites[0]);
  EXPECT_EQ(p->size, (Vec2{56, 56})) << "the sprite's own size";
}

}  // namespace
}  // namespace yh::test
