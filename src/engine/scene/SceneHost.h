#pragma once
// What the scene, and the engine's folders above it, need of the engine a
// tree belongs to. The engine (engine/Engine.h) assembles every folder of
// engine/ and is the one host; no folder below it includes it. Code here
// reaches the engine's services through this interface and hands the engine
// itself on unopened (Node::GetEngine) to the game code above, which knows it.
#include <random>

namespace yh {

class AssetLoader;
class Engine;
class Node;
class TemplateRegistry;

class SceneHost {
 public:
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  // The engine this host is.
  Engine& GetEngine() const { return engine_; }

  virtual Node& Root() = 0;
  // Marks a node destroyed now and frees it at the end of the frame.
  virtual void Destroy(Node* node) = 0;
  virtual TemplateRegistry& Templates() = 0;
  virtual AssetLoader* Assets() const = 0;  // may be null in small tests
  virtual std::mt19937& Random() = 0;

  // The most recently registered host that is still alive (nullptr: none).
  static SceneHost* Current();

 protected:
  explicit SceneHost(Engine& engine) : engine_(engine) {}
  ~SceneHost();
  // Joins (leaves) the hosts Current() chooses from; the engine does it once
  // its services exist (once they are gone).
  void Register();
  void Unregister();

 private:
  Engine& engine_;
};

}  // namespace yh
