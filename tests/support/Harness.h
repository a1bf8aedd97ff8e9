#pragma once
// The engine-level headless harness: an Engine with in-memory preferences
// (and, when given a folder, an AssetLoader over it), driven only the way a
// player would drive it: taps and drags routed through the real hit test, and
// the simulated clock. Every log line is captured.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace yh {
class AssetLoader;
}

namespace yh::test {

class Harness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // assetRoot empty: no AssetLoader (templates come from memory).
  explicit Harness(const std::string& assetRoot = "", EngineConfig config = {});
  ~Harness();

  Engine& GetEngine() { return *engine_; }
  Node& Root() { return engine_->Root(); }
  MemoryPrefs& Prefs() { return prefs_; }
  AssetLoader* Assets() { return assets_.get(); }
  CaptureSink& Log() { return *capture_; }

  // Under the root by default. Fails the test when instantiation fails.
  Node* Instantiate(const std::string& name, Node* parent = nullptr);
  Node* Instantiate(const char* name, Node* parent = nullptr) { return Instantiate(std::string(name), parent); }
  Node* Instantiate(const nlohmann::json& tree, Node* parent = nullptr, const std::string& name = "<inline>");

  // A node by path from the root ("Panel/Close"), else the first node of
  // that name anywhere; nullptr when neither exists.
  Node* Find(const std::string& path);

  // Taps the node's world centre through the hit test and runs a frame.
  // Fails the test (and taps nothing) when the node is missing, inactive or
  // covered by another node; returns whether the tap was made.
  bool Tap(const std::string& path);
  // Taps a point (design space, origin at the centre, y up), runs a frame.
  void Tap(Vec2 pos);
  // Press at `from`, `steps` moves to `to` (a frame each), release.
  void Drag(Vec2 from, Vec2 to, int steps = 5);
  // The world centre of a node's rectangle.
  static Vec2 CentreOf(const Node& node);

  void Frame(float dt = kFrame) { engine_->Frame(dt); }
  void Advance(float seconds) { engine_->Advance(seconds, kFrame); }

 private:
  ScopedLogCapture capture_;
  MemoryPrefs prefs_;
  std::unique_ptr<AssetLoader> assets_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace yh::test
