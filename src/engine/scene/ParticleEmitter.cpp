/*
 * Simulates a pool of particles and copies the result onto child nodes. Update hands its time to
 * Step, which advances the state in Simulate and then writes it out in Apply; Prewarm and Clear
 * finish with Apply too. Simulate moves the living first, then turns accumulated fractions of
 * births into Spawn calls, each taking a slot from FreeSlot. Dead slots keep their nodes switched
 * off for reuse.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {

constexpr float kPrewarmStep = 1.0f / 30.0f;
// Prewarm runs at most this long: past it a shower looks the same, and a
// lifetime of days must not hold the frame that starts it.
constexpr float kMaxPrewarm = 20.0f;
constexpr float kTau = 6.2831853f;

// A generator for an emitter that is not attached to an engine (tools).
std::mt19937& LooseRandom() {
  // The fixed seed gives every run the same sequence, shared by all unattached emitters.
  static std::mt19937 g(12345);
  return g;
}

}  // namespace

void ParticleEmitter::Register(TemplateRegistry& registry) {
  registry.Register("ParticleEmitter", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ParticleEmitter>();
    auto range = [&r](const char* key, Range& out) {
      if (!r.Has(key)) return;
      Vec2 v{out.min, out.max};
      r.Read(key, v);
      // A missing key keeps the default, and reversed ends are sorted: (5, 2) becomes min 2, max
      // 5.
      out = {std::min(v.x, v.y), std::max(v.x, v.y)};
    };
    std::vector<std::string> names;
    r.Read("sprites", names);
    for (const std::string& full : names) {
      const auto slash = full.find('/');
      AssetLoader* assets = r.Host() ? r.Host()->Assets() : nullptr;
      if (slash == std::string::npos) {
        Log::Error(r.Where() + ": sprite \"" + full + "\" is not \"Atlas/name\"");
        continue;
      }
      // Without a loader the names are still checked for their form, but no sprite is added.
      if (!assets) continue;
      // Splits at the first slash, so "A/b/c" asks atlas "A" for "b/c". A sprite that fails to
      // load is left out of the draw.
      if (auto s = assets->LoadSprite(full.substr(0, slash), full.substr(slash + 1))) c->sprites.push_back(std::move(s));
    }
    r.Read("maxParticles", c->maxParticles);
    r.Read("rate", c->rate);
    r.Read("area", c->area);
    range("lifetime", c->lifetime);
    range("speedX", c->speedX);
    range("speedY", c->speedY);
    r.Read("gravity", c->gravity);
    range("sway", c->sway);
    range("swayFrequency", c->swayFrequency);
    range("startRotation", c->startRotation);
    range("spin", c->spin);
    range("startScale", c->startScale);
    r.Read("size", c->size);
    r.Read("color", c->color);
    r.Read("fadeIn", c->fadeIn);
    r.Read("fadeOut", c->fadeOut);
    r.Read("prewarm", c->prewarm);
    r.Read("playOnStart", c->playOnStart);
    if (c->maxParticles < 0 || c->rate < 0 || c->lifetime.min <= 0) {
      Log::Warning(r.Where() + ": negative count or rate, or a lifetime that is not positive; using safe values");
      c->maxParticles = std::max(c->maxParticles, 0);
      c->rate = std::max(c->rate, 0.0f);
      c->lifetime.min = std::max(c->lifetime.min, 0.01f);
      // Comes after min is raised: a lifetime of (-1, -0.5) ends as 0.01 for both.
      c->lifetime.max = std::max(c->lifetime.max, c->lifetime.min);
    }
    return c;
  });
}

// Uses up one number even when min equals max, so narrowing a range does not shift the later
// draws.
float ParticleEmitter::Draw(Range r) {
  SceneHost* engine = Host();
  std::mt19937& g = engine ? engine->Random() : LooseRandom();
  // 24 bits of the generator: the same floats with every standard library.
  const float unit = static_cast<float>(g() >> 8) * (1.0f / 16777216.0f);
  return r.min + (r.max - r.min) * unit;
}

void ParticleEmitter::Start() {
  emitting_ = playOnStart;
  if (prewarm) Prewarm();
}

void ParticleEmitter::Update(float dt) { Step(dt); }

void ParticleEmitter::Step(float dt) {
  if (dt <= 0) return;
  Simulate(dt);
  Apply();
}

void ParticleEmitter::Prewarm() {
  const bool was = emitting_;
  // Births are forced on for the run and the flag restored afterwards, so an emitter with
  // playOnStart off can still begin with particles in the air.
  emitting_ = true;
  const float span = lifetime.max < kMaxPrewarm ? lifetime.max : kMaxPrewarm;  // NaN too
  // A longest lifetime of 2 seconds takes 60 steps; the cap limits any run to 600.
  const int steps = static_cast<int>(std::ceil(span / kPrewarmStep));
  for (int i = 0; i < steps; ++i) Simulate(kPrewarmStep);
  emitting_ = was;
  Apply();
}

void ParticleEmitter::Clear() {
  for (Particle& p : pool_) p.alive = false;
  // Drops the owed fraction too, so the next birth waits its full interval.
  pending_ = 0;
  Apply();
}

int ParticleEmitter::AliveCount() const {
  return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

std::vector<ParticleEmitter::ParticleView> ParticleEmitter::Alive() const {
  std::vector<ParticleView> out;
  for (const Particle& p : pool_)
    if (p.alive) out.push_back({p.position, p.velocity, p.age, p.life, p.rotation, AlphaOf(p)});
  return out;
}

void ParticleEmitter::Simulate(float dt) {
  for (Particle& p : pool_) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      continue;
    }
    // Velocity changes before position, so a step already moves with the new speed.
    p.velocity += gravity * dt;
    // The swing is added to this step's motion only; storing it in velocity would make it
    // accumulate.
    const float swing = p.swayAmplitude * std::sin(kTau * p.swayFrequency * p.age + p.swayPhase);
    p.position += Vec2{p.velocity.x + swing, p.velocity.y} * dt;
    p.rotation += p.spin * dt;
  }
  if (!emitting_) return;
  // Rate 10 over 0.25 seconds owes 2.5: two are born now and 0.5 carries over.
  pending_ += rate * dt;
  while (pending_ >= 1) {
    pending_ -= 1;
    if (!FreeSlot()) {
      // A full pool owes nothing: births resume at the rate, not in a burst.
      pending_ = std::min(pending_, 1.0f);
      break;
    }
    // Births follow the movement loop, so a newborn is first shown at its birth place with age 0.
    Spawn();
  }
}

ParticleEmitter::Particle* ParticleEmitter::FreeSlot() {
  // Counting the living first keeps the limit even if maxParticles is lowered below the pool's
  // size.
  if (AliveCount() >= maxParticles) return nullptr;
  for (Particle& p : pool_)
    if (!p.alive) return &p;
  if (static_cast<int>(pool_.size()) >= maxParticles) return nullptr;
  Node* owner = GetNode();
  if (!owner) return nullptr;
  Particle p;
  p.node = owner->CreateChild("Particle" + std::to_string(pool_.size()));
  // Switched off before the image is added; Apply turns the node on once the particle has its
  // state.
  p.node->SetActive(false);
  p.image = p.node->AddComponent<Image>();
  p.image->raycastTarget = false;
  pool_.push_back(p);
  // The pointer holds only until the pool next grows.
  return &pool_.back();
}

void ParticleEmitter::Spawn() {
  // Finds the slot that Simulate's check has just found or created, so the pool does not grow
  // twice.
  Particle* p = FreeSlot();
  if (!p) return;
  p->alive = true;
  p->age = 0;
  const float life = Draw(lifetime);  // an endless range can draw inf or NaN
  // NaN fails the first comparison and becomes 0.01; infinity becomes 1.0e7.
  p->life = life > 0.01f ? (life < 1.0e7f ? life : 1.0e7f) : 0.01f;
  p->position = {Draw({-area.x / 2, area.x / 2}), Draw({-area.y / 2, area.y / 2})};
  p->velocity = {Draw(speedX), Draw(speedY)};
  p->rotation = Draw(startRotation);
  p->spin = Draw(spin);
  p->swayAmplitude = Draw(sway);
  p->swayFrequency = Draw(swayFrequency);
  p->swayPhase = Draw({0, kTau});
  p->scale = Draw(startScale);
  std::shared_ptr<const Sprite> sprite;
  if (!sprites.empty()) {
    // The cast rounds down to an index; the upper bound guards against a draw rounded up to the
    // count.
    const int pick = std::min(static_cast<int>(Draw({0, static_cast<float>(sprites.size())})),
                              static_cast<int>(sprites.size()) - 1);
    sprite = sprites[pick];
  }
  p->image->sprite = sprite;
  if (size.x > 0 && size.y > 0) p->node->size = size;
  else if (sprite) p->node->size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
  else p->node->size = {16, 16};
}

// The lower fade wins, so overlapping fades do not multiply. With life 2 and both fades 0.5, age
// 0.25 gives half of the colour's alpha.
float ParticleEmitter::AlphaOf(const Particle& p) const {
  float a = 1;
  if (fadeIn > 0) a = std::min(a, p.age / fadeIn);
  if (fadeOut > 0) a = std::min(a, (p.life - p.age) / fadeOut);
  return std::clamp(a, 0.0f, 1.0f) * color.a;
}

void ParticleEmitter::Apply() {
  for (Particle& p : pool_) {
    if (!p.node) continue;
    if (p.node->ActiveSelf() != p.alive) p.node->SetActive(p.alive);
    // A dead particle's node keeps its old placement, which is overwritten here when the slot is
    // reused.
    if (!p.alive) continue;
    p.node->localPosition = p.position;
    p.node->rotation = p.rotation;
    p.node->scale = {p.scale, p.scale};
    p.image->color = {color.r, color.g, color.b, AlphaOf(p)};
  }
}

}  // namespace yh
