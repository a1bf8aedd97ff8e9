// Feeds arbitrary text to the template loader as a node tree. Whatever the
// text holds, instantiating it must either build a tree or log why not, and a
// built tree must survive a few frames, taps and drags across it and its
// destruction: no crash, no hang, no sanitizer report.
//
// The game's component types are registered as empty stand-ins (their own
// field readers need a running game), so the real templates of the seed
// corpus build and the mutations reach the engine's widgets, layout, hit test
// and lifetime code. The asset root is YOUHE_ASSETS or ./assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "game/GameComponents.h"

namespace {

using namespace yh;

class QuietSink : public LogSink {
 public:
  void Write(LogLevel, std::string_view) override {}
};

struct World {
  MemoryPrefs prefs;
  std::unique_ptr<AssetLoader> assets;
  std::unique_ptr<Engine> engine;

  World() {
    Log::ClearSinks();
    Log::SetStderrLevel(LogLevel::Error);
    Log::AddSink(std::make_shared<QuietSink>());
    const char* root = std::getenv("YOUHE_ASSETS");
    assets = std::make_unique<AssetLoader>(root && *root ? root : "assets");
    engine = std::make_unique<Engine>();
    engine->SetAssets(assets.get());
    engine->SetPrefs(&prefs);
    // Every game type name, as a stand-in that reads no field.
    Engine scratch;
    RegisterGameComponents(scratch.Templates());
    for (const auto& type : scratch.Templates().Types())
      if (!engine->Templates().IsRegistered(type))
        engine->Templates().Register(type, [](FieldReader&) { return std::make_unique<Component>(); });
  }
};

World& TheWorld() {
  static World w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = TheWorld();
  nlohmann::json tree = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (tree.is_discarded()) return 0;
  Engine& e = *w.engine;
  Node* node = e.Templates().Instantiate(tree, &e.Root(), "fuzz");
  if (node) {
    Input& in = e.GetInput();
    e.Frame(1.0f / 60);
    for (float x : {-300.0f, 0.0f, 300.0f})
      for (float y : {-700.0f, 0.0f, 700.0f}) in.Tap({x, y});
    e.Frame(1.0f / 60);
    in.PointerDown(1, {0, 0});
    for (int i = 1; i <= 4; ++i) in.PointerMove(1, {i * 40.0f, i * -30.0f});
    in.PointerUp(1, {160, -120});
    e.Frame(0.5f);
    e.Destroy(node);
  }
  e.Frame(1.0f / 60);
  e.FlushDestroyed();
  if (e.Root().ChildCount() != 0) std::abort();  // a tree outlived its destruction
  return 0;
}
