// youhe-tool shot: renders a template (or, once the stage exists, a map of
// the game in a given state) to a PNG, headless, with the deterministic
// software renderer. For content authors checking a layout without playing
// up to it, and for reference images in tests.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "Commands.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/null/NullAudio.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

namespace yh::tool {

namespace {

int Usage() {
  std::fputs(
      "usage: youhe-tool shot --template NAME --out FILE.png [--assets ROOT] [--size WxH] [--after SECONDS]\n"
      "       youhe-tool shot --map N [--save STRING] --out FILE.png   (needs the stage)\n",
      stderr);
  return 2;
}

// Game components are registered by the game at start-up, not here: a shot
// shows the layout, so component types the engine does not know stand in as
// empty components (their fields are not read and they draw nothing).
void StandIn(const nlohmann::json& node, TemplateRegistry& reg, std::vector<std::string>& stood) {
  if (!node.is_object()) return;
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const auto& c : *comps)
      if (c.is_object() && c.contains("type") && c["type"].is_string()) {
        std::string type = c["type"].get<std::string>();
        if (reg.IsRegistered(type)) continue;
        reg.Register(type, [](FieldReader&) { return std::make_unique<Component>(); });
        stood.push_back(type);
      }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const auto& k : *kids) StandIn(k, reg, stood);
}

}  // namespace

int RunShot(int argc, char** argv) {
  std::string templ, out, assets = "assets", map;
  int width = 0, height = 0;
  double after = 0;
  for (int i = 1; i < argc; ++i) {
    auto value = [&](std::string& to) {
      if (i + 1 >= argc) return false;
      to = argv[++i];
      return true;
    };
    std::string a = argv[i], v;
    if (a == "--template") {
      if (!value(templ)) return Usage();
    } else if (a == "--out") {
      if (!value(out)) return Usage();
    } else if (a == "--assets") {
      if (!value(assets)) return Usage();
    } else if (a == "--map" || a == "--save") {
      if (!value(v)) return Usage();
      if (a == "--map") map = v;
    } else if (a == "--size") {
      char x = 0, extra = 0;
      if (!value(v) || std::sscanf(v.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 ||
          (x != 'x' && x != 'X') || width < 16 || height < 16 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "youhe-tool shot: --size wants WIDTHxHEIGHT, e.g. 360x800\n");
        return 2;
      }
    } else if (a == "--after") {
      char* end = nullptr;
      if (!value(v) || (after = std::strtod(v.c_str(), &end), *end != '\0') || after < 0 || after > 3600)
        return Usage();
    } else {
      return Usage();
    }
  }
  if (out.empty() || templ.empty() == map.empty()) return Usage();
  if (!map.empty()) {
    std::fputs("youhe-tool shot: --map is not available yet: the stage that shows maps has not landed\n", stderr);
    return 1;
  }
  if (!AssetLoader::IsSafeName(templ)) {
    std::fprintf(stderr, "youhe-tool shot: \"%s\" is not a template name\n", templ.c_str());
    return 2;
  }

  std::error_code ec;
  std::string root = std::filesystem::absolute(assets, ec).string();
  if (!std::filesystem::is_directory(root, ec)) {
    std::fprintf(stderr, "youhe-tool shot: no asset folder at %s (pass --assets DIR)\n", root.c_str());
    return 1;
  }

  VideoOptions vo;
  vo.headless = true;
  vo.width = width;
  vo.height = height;
  vo.assetRoot = root;
  std::string error;
  auto video = SdlVideo::Create(vo, error);
  if (!video) {
    std::fprintf(stderr, "youhe-tool shot: %s\n", error.c_str());
    return 1;
  }
  // Stand-ins leave their fields unread; only real failures are worth a line.
  Log::SetStderrLevel(LogLevel::Error);
  NullAudio audio;
  SetAudio(&audio);
  int status = 0;
  {
    Engine engine;
    AssetLoader loader(root);
    MemoryPrefs prefs;
    engine.SetAssets(&loader);
    engine.SetPrefs(&prefs);
    std::vector<std::string> stood;
    if (auto tree = loader.LoadTemplate(templ)) StandIn(*tree, engine.Templates(), stood);
    for (const auto& t : stood) std::fprintf(stderr, "youhe-tool shot: component %s drawn as an empty stand-in\n", t.c_str());
    ScopedLogCapture log;
    Node* node = engine.Templates().Instantiate(templ, nullptr);
    if (!node) {
      std::fprintf(stderr, "youhe-tool shot: template %s could not be built:\n", templ.c_str());
      for (const auto& line : log->Lines())
        if (line.level != LogLevel::Info) std::fprintf(stderr, "  %s\n", line.text.c_str());
      status = 1;
    } else {
      engine.Frame(0);
      if (after > 0) engine.Advance(static_cast<float>(after));
      video->Render(engine.Root());
      if (!video->SaveScreenshot(out)) {
        std::fprintf(stderr, "youhe-tool shot: could not write %s\n", out.c_str());
        status = 1;
      } else {
        std::printf("youhe-tool shot: wrote %s\n", out.c_str());
      }
    }
  }
  SetAudio(nullptr);
  return status;
}

}  // namespace yh::tool
