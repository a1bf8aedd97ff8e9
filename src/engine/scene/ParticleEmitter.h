#pragma once
// A small sprite emitter: particles are born at a steady rate anywhere in a
// box centred on the emitter's node, fly with a start velocity under
// gravity, sway sideways, spin, fade in and out, and die at the end of their
// lifetime. Prewarm starts the effect as if it had already run for a whole
// lifetime (a shower in full flow instead of the first few drops).
//
// Each particle is a pooled child node of the emitter carrying an Image, so
// the ordinary renderer draws it; particles never take taps. The simulation
// is in the emitter's local space and draws every random number from the
// engine's generator, so one seed gives one shower. Nothing is allocated
// after the pool is full.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yh {

class Image;
class TemplateRegistry;
struct Sprite;

class ParticleEmitter : public Component {
 public:
  // A range [min, max]; a value is drawn uniformly from it.
  struct Range {
    float min = 0, max = 0;
  };

  // --- settings (template fields of the same names)
  std::vector<std::shared_ptr<const Sprite>> sprites;  // one drawn per particle; none: flat squares
  int maxParticles = 50;       // alive at once; births wait for a free slot
  float rate = 10;             // births per second while emitting
  Vec2 area{0, 0};             // the birth box (width, height)
  Range lifetime{2, 2};        // seconds
  Range speedX, speedY;        // start velocity, units per second (y up)
  Vec2 gravity{0, 0};          // units per second squared
  Range sway;                  // sideways swing amplitude, units per second
  Range swayFrequency{1, 1};   // swings per second
  Range startRotation;         // degrees
  Range spin;                  // degrees per second
  Range startScale{1, 1};
  Vec2 size{0, 0};             // particle size; 0 0 takes the sprite's own
  Color color = Color::White();
  float fadeIn = 0;            // seconds from transparent to full
  float fadeOut = 0;           // seconds before death from full to transparent
  bool prewarm = false;        // read when the emitter starts
  bool playOnStart = true;

  // Registers "ParticleEmitter" with its fields.
  static void Register(TemplateRegistry& registry);

  void Start() override;
  void Update(float dt) override;

  void Play() { emitting_ = true; }
  // Stops births; the particles in the air live out their lifetimes.
  void Stop() { emitting_ = false; }
  // Removes every particle at once.
  void Clear();
  // Runs one lifetime (the longest) of the effect now, in small steps.
  void Prewarm();
  // Advances the simulation by dt seconds (what Update does each frame).
  void Step(float dt);

  bool IsEmitting() const { return emitting_; }
  int AliveCount() const;

  // What a test or a tool may read about one particle.
  struct ParticleView {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float rotation = 0;
    float alpha = 0;
  };
  std::vector<ParticleView> Alive() const;

 private:
  struct Particle {
    Node* node = nullptr;
    Image* image = nullptr;
    bool alive = false;
    Vec2 position, velocity;
    float age = 0, life = 1;
    float rotation = 0, spin = 0;
    float swayAmplitude = 0, swayFrequency = 0, swayPhase = 0;
    float scale = 1;
  };

  float Draw(Range r);
  void Simulate(float dt);
  void Spawn();
  Particle* FreeSlot();
  float AlphaOf(const Particle& p) const;
  void Apply();  // particle state -> nodes

  std::vector<Particle> pool_;
  float pending_ = 0;  // births owed, fractional
  bool emitting_ = false;
};

}  // namespace yh
