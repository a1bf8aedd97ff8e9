// youhe-tool shot: renders a screen of the game to a PNG, headless, with the
// deterministic software renderer. For content authors checking a layout
// without playing up to it, and for reference images in tests.
//
//   shot --template NAME   one template with the game's real components (a
//                          scene template opens as that scene), Start run and
//                          a few frames advanced
//   shot --map N           the game scene on map N in a given state, entered
//                          from the title's Start button as a player would
//
// Both take the state from --save STRING or --chapter C (chapter one when
// neither is given), preferences from --pref KEY=VALUE, and may run a play
// script (docs/play-scripts.md) before the picture is taken; the map form can
// also open a puzzle or story panel (--panel) the way its event does.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/null/NullAudio.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/lang/Strings.h"
#include "engine/scene/TextFit.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlVideo.h"
#include "platform/SponsoredBreak.h"
#include "stage/EventObj.h"
#include "stage/GamePanel.h"
#include "stage/StageManager.h"
#include "autoplay/HeadlessGame.h"
#include "game/GameApp.h"
#include "autoplay/PlayScript.h"
#include "startup/SceneLoader.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/ADManager.h"

#include <nlohmann/json.hpp>

namespace yh::tool {

namespace {

constexpr const char* kStartButton = "Title/LoadingData/StartButton";
constexpr int kGameScene = 2;
constexpr float kFrame = 1.0f / 60.0f;

int Usage() {
  std::fputs(
      "usage: youhe-tool shot --template NAME --out FILE.png [options]\n"
      "       youhe-tool shot --map N --out FILE.png [--panel NAME] [options]\n"
      "options:\n"
      "  --save STRING | --chapter C   the story state (default: chapter 1's start)\n"
      "  --no-save                     store no save (the title then offers the chapter choice)\n"
      "  --script FILE                 a play script run before the picture (its setup lines apply too)\n"
      "  --panel NAME                  (map) open a panel by its name (Hanoi), template or number\n"
      "  --inside FILE                 (with --panel) a play script run once the panel is open: a panel half\n"
      "                                done, solved or skipped\n"
      "  --pref KEY=VALUE              a stored preference (a whole number is stored as one)\n"
      "  --after SECONDS               game time before the picture (template 0.1, map 1.5)\n"
      "  --report                      list buttons under 88x88 design pixels and buttons covered by others\n"
      "  --check-text                  list every text (shown or not) that runs out of its box as drawn in the\n"
      "                                language and text size of the preferences; exit 1 when there is one\n"
      "  --at X,Y                      list the shown nodes drawn at a point (design pixels from the top left)\n"
      "  --objects                     list the event objects shown on the map: number, arrow or not, and their\n"
      "                                rectangle in design pixels from the top left (x y w h)\n"
      "  --size WxH                    picture size in pixels (default 360x800)\n"
      "  --assets ROOT --data DIR      asset folder (default assets) and data files (default ROOT/data)\n",
      stderr);
  return 2;
}

struct ShotArgs {
  std::string templ, out, assets = "assets", data, save, script, panel, inside;
  bool noSave = false;
  bool report = false;
  bool checkText = false;
  bool objects = false;
  bool hasAt = false;
  float atX = 0, atY = 0;
  int map = -1;
  int chapter = 0;
  int width = 0, height = 0;
  double after = -1;
  std::vector<std::pair<std::string, std::string>> prefs;
};

bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || errno != 0 || v < -2147483647L || v > 2147483647L) return false;
  out = static_cast<int>(v);
  return true;
}

// 0 parsed; otherwise the exit code.
int ParseArgs(int argc, char** argv, ShotArgs& a) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], v;
    auto value = [&](std::string& to) {
      if (i + 1 >= argc) return false;
      to = argv[++i];
      return true;
    };
    if (arg == "--template") {
      if (!value(a.templ)) return Usage();
    } else if (arg == "--out") {
      if (!value(a.out)) return Usage();
    } else if (arg == "--assets") {
      if (!value(a.assets)) return Usage();
    } else if (arg == "--data") {
      if (!value(a.data)) return Usage();
    } else if (arg == "--save") {
      if (!value(a.save)) return Usage();
    } else if (arg == "--at") {
      char comma = 0, extra = 0;
      if (!value(v) || std::sscanf(v.c_str(), "%f%c%f%c", &a.atX, &comma, &a.atY, &extra) != 3 || comma != ',') {
        std::fprintf(stderr, "youhe-tool shot: --at wants X,Y in design pixels, e.g. 540,200\n");
        return 2;
      }
      a.hasAt = true;
    } else if (arg == "--report") {
      a.report = true;
    } else if (arg == "--check-text") {
      a.checkText = true;
    } else if (arg == "--objects") {
      a.objects = true;
    } else if (arg == "--no-save") {
      a.noSave = true;
    } else if (arg == "--script") {
      if (!value(a.script)) return Usage();
    } else if (arg == "--panel") {
      if (!value(a.panel)) return Usage();
    } else if (arg == "--inside") {
      if (!value(a.inside)) return Usage();
    } else if (arg == "--map") {
      if (!value(v) || !ParseInt(v, a.map) || a.map < 0) {
        std::fprintf(stderr, "youhe-tool shot: --map wants a map number, e.g. 1000\n");
        return 2;
      }
    } else if (arg == "--chapter") {
      if (!value(v) || !ParseInt(v, a.chapter) || a.chapter < 1 || a.chapter > 3) {
        std::fprintf(stderr, "youhe-tool shot: --chapter wants 1, 2 or 3\n");
        return 2;
      }
    } else if (arg == "--pref") {
      const auto eq = (value(v), v.find('='));
      if (v.empty() || eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "youhe-tool shot: --pref wants KEY=VALUE\n");
        return 2;
      }
      a.prefs.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (arg == "--size") {
      char x = 0, extra = 0;
      if (!value(v) || std::sscanf(v.c_str(), "%d%c%d%c", &a.width, &x, &a.height, &extra) != 3 ||
          (x != 'x' && x != 'X') || a.width < 16 || a.height < 16 || a.width > 8192 || a.height > 8192) {
        std::fprintf(stderr, "youhe-tool shot: --size wants WIDTHxHEIGHT, e.g. 360x800\n");
        return 2;
      }
    } else if (arg == "--after") {
      char* end = nullptr;
      if (!value(v) || (a.after = std::strtod(v.c_str(), &end), *end != '\0') || !(a.after >= 0) ||
          a.after > 3600)
        return Usage();
    } else {
      return Usage();
    }
  }
  if (a.out.empty() || a.templ.empty() == (a.map < 0)) return Usage();
  if (!a.save.empty() && a.chapter) {
    std::fputs("youhe-tool shot: give --save or --chapter, not both\n", stderr);
    return 2;
  }
  if (!a.panel.empty() && a.map < 0) {
    std::fputs("youhe-tool shot: --panel opens a panel on a map: give --map too\n", stderr);
    return 2;
  }
  if (!a.templ.empty() && !AssetLoader::IsSafeName(a.templ)) {
    std::fprintf(stderr, "youhe-tool shot: \"%s\" is not a template name\n", a.templ.c_str());
    return 2;
  }
  return 0;
}

// The panel row named by its enumerator ("Hanoi"), its template
// ("TowerOfHanoiObj") or its number.
const PanelRow* FindPanel(const std::string& name) {
  int number = 0;
  if (ParseInt(name, number)) return FindPanelRow(number);
  const PanelRow* rows = PanelRows();
  for (int i = 0; i < kGamePanelCount; ++i)
    if (name == rows[i].name || (rows[i].templateName && name == rows[i].templateName)) return &rows[i];
  return nullptr;
}

// Components the game's table does not know (a fixture's own types) stand in
// as empty ones: their fields are not read and they draw nothing, so the
// layout still shows.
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


// The story state: the save or chapter start, then the script's setup lines.
bool BuildState(const ShotArgs& a, const PlayScript& script, SaveData& state) {
  const std::string base = !a.save.empty() ? a.save : DataLoader::ChapterStartString(a.chapter ? a.chapter : 1);
  std::string why;
  if (!ReadSaveString(base, state, why, SaveLog::Quiet)) {
    std::fprintf(stderr, "youhe-tool shot: --save: not a save string: %s\n", why.c_str());
    return false;
  }
  if (!script.ApplySetup(state, why)) {
    std::fprintf(stderr, "youhe-tool shot: %s: %s\n", a.script.c_str(), why.c_str());
    return false;
  }
  return true;
}

template <class Fn>
bool Until(PlayRunner& runner, Fn done, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    runner.Frame();
  }
  return done();
}

bool Shown(Engine& engine, const char* path) {
  Node* n = engine.Root().FindPath(path);
  return n && n->ActiveInHierarchy();
}

bool ScreenSized(const Node& node) {
  const Rect r = node.LocalRect();
  const Vec2 scale = node.WorldScale();
  return std::abs(r.w * scale.x) >= 720 && std::abs(r.h * scale.y) >= 1600;
}

// Whether a node is a screen-sized layer that takes taps: a panel's backdrop
// (everything under it is meant to be out of reach).
bool BlockingLayer(const Node& node) {
  if (!ScreenSized(node)) return false;
  if (node.Get<Button>()) return true;
  const Image* image = node.Get<Image>();
  return image && image->raycastTarget;
}

// What a player's finger finds wrong with the buttons on screen: too small
// to hit (under 88 x 88 design pixels), or another, smaller button taking the
// tap at their centre (the main panel's corner buttons over a panel's exit).
// Screen-sized blockers (a panel's backdrop, the dialogue box's tap area) are
// meant to cover what lies under them and are not listed, nor is what lies
// under a layer that has one. Returns the number
// of findings.
int ReportButtons(Engine& engine, Node& node) {
  int found = 0;
  if (!node.ActiveInHierarchy()) return 0;
  if (auto* button = node.Get<Button>(); button && button->interactable && button->enabled) {
    const Rect r = node.LocalRect();
    const Vec2 scale = node.WorldScale();
    const float w = std::abs(r.w * scale.x), h = std::abs(r.h * scale.y);
    const Vec2 centre = node.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    if (w < 88 || h < 88) {
      std::printf("small button %s at %.0f,%.0f: %.0f x %.0f\n", node.PathFromRoot().c_str(), centre.x + 360,
                  800 - centre.y, w, h);
      ++found;
    }
    Node* hit = engine.GetInput().UnderPointer(centre);
    Node* over = hit;
    while (over && !over->Get<Button>()) over = over->Parent();
    bool modal = false;
    for (Node* up = over; up && !modal; up = up->Parent()) modal = BlockingLayer(*up);
    if (over && over != &node && !over->IsDescendantOf(&node) && !ScreenSized(node) && !ScreenSized(*over) &&
        !modal) {
      std::printf("covered button %s at %.0f,%.0f: %s takes its centre\n", node.PathFromRoot().c_str(),
                  centre.x + 360, 800 - centre.y, over->PathFromRoot().c_str());
      ++found;
    }
  }
  for (const auto& child : node.Children()) found += ReportButtons(engine, *child);
  return found;
}

// Every text under `node`, shown or waiting to be shown, laid out as the
// renderer lays it out: one line for each that does not stay in its box.
int CheckTexts(Node& node, const FontMetrics& font) {
  int found = 0;
  for (const auto& c : node.Components()) {
    auto* text = dynamic_cast<Text*>(c.get());
    if (!text || text->text.empty()) continue;
    const Rect r = node.LocalRect();
    float used = 0;
    TextLayoutResult layout = LayoutForDrawing(*text, {r.w, r.h}, font, &used);
    TextSettings st = LayoutSettings(*text, {r.w, r.h});
    st.fontSize = used;
    if (FitsBox(layout, st)) continue;
    std::printf("text outside its box %s: %.0fx%.0f in %.0fx%.0f at %.0f px: %s\n", node.PathFromRoot().c_str(),
                layout.extent.x, layout.extent.y, r.w, r.h, used, text->text.c_str());
    ++found;
  }
  for (const auto& child : node.Children()) found += CheckTexts(*child, font);
  return found;
}

// Every event object the player can see on the map, for measuring pictures:
// "object N arrow|thing X Y W H", the rectangle its picture covers on screen.
void ListObjects(Node& node) {
  if (!node.ActiveInHierarchy()) return;
  if (auto* obj = node.Get<EventObj>(); obj && obj->IsShown() && !obj->isSmallMapEvent) {
    const Node* shown = obj->icon ? obj->icon->GetNode() : &node;
    const Rect r = shown->LocalRect();
    const Affine t = shown->WorldTransform();
    Vec2 c[4] = {t.Apply({r.x, r.y}), t.Apply({r.x + r.w, r.y}), t.Apply({r.x + r.w, r.y + r.h}), t.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
      x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    const bool arrow = obj->eventData && obj->eventData->isMoveEvent;
    std::printf("object %d %s %.0f %.0f %.0f %.0f\n", obj->EventIndex, arrow ? "arrow" : "thing", x0 + 360, 800 - y1,
                x1 - x0, y1 - y0);
  }
  for (const auto& child : node.Children()) ListObjects(*child);
}

// Every shown node whose rectangle holds the point, in drawing order, with
// what draws it: for finding which node a stray shape in a picture is.
void ListAt(Node& node, Vec2 world) {
  if (!node.ActiveInHierarchy()) return;
  if (node.ContainsWorldPoint(world)) {
    const Rect r = node.LocalRect();
    const char* what = node.Get<Text>() ? " text" : node.Get<Image>() ? " image" : "";
    if (*what) std::printf("at: %s%s %.0f x %.0f\n", node.PathFromRoot().c_str(), what, r.w, r.h);
  }
  for (const auto& child : node.Children()) ListAt(*child, world);
}

// The scene index a template name opens as, or -1.
int SceneIndexOf(const std::string& name) {
  for (int i = 0; i <= kGameScene; ++i)
    if (SceneLoader::SceneName(i) == name) return i;
  return -1;
}

// Brings the screen up to the moment of the picture; "" or why not.
std::string ShowTemplate(const ShotArgs& a, GameApp& app, const PlayScript& script, PlayRunner& runner) {
  Engine& engine = app.GetEngine();
  const int scene = SceneIndexOf(a.templ);
  if (scene >= 0) {
    if (!app.Start(scene)) return "scene " + a.templ + " could not be opened";
  } else {
    // A template on its own still finds the story's data and state, as it
    // would inside the game.
    if (!app.Registry().LoadAll()) Log::Warning("shot: the data files did not load; the template is shown without them");
    std::vector<std::string> stood;
    if (auto tree = app.Assets().LoadTemplate(a.templ)) StandIn(*tree, engine.Templates(), stood);
    for (const auto& t : stood)
      std::fprintf(stderr, "youhe-tool shot: component %s drawn as an empty stand-in\n", t.c_str());
    ScopedLogCapture log;
    if (!engine.Templates().Instantiate(a.templ, nullptr)) {
      std::string why = "template " + a.templ + " could not be built";
      for (const auto& line : log->Lines())
        if (line.level != LogLevel::Info) why += "\n  " + line.text;
      return why;
    }
    engine.Frame(0);
  }
  for (int i = 0; i < 6; ++i) runner.Frame();
  if (auto failure = runner.Run(script)) return a.script + ": " + failure->Describe();
  runner.Advance(static_cast<float>(a.after >= 0 ? a.after : 0.1));
  return {};
}

std::string ShowMap(const ShotArgs& a, GameApp& app, const PlayScript& script, PlayRunner& runner) {
  Engine& engine = app.GetEngine();
  const PanelRow* panel = nullptr;
  if (!a.panel.empty() && !(panel = FindPanel(a.panel))) return "no panel named " + a.panel;
  if (!app.Start()) return "the game did not start";
  if (!Until(runner, [&] { return Shown(engine, kStartButton); }, 15)) return "the title never offered Start";
  if (auto bad = runner.Tap(kStartButton)) return "Start: " + *bad;
  if (!Until(runner, [&] { return app.Scenes().CurrentSceneIndex() == kGameScene && StageManager::Instance(); }, 10))
    return "the game scene never came up";
  if (!app.Registry().GetMapDataByIndex(a.map)) return "no map " + std::to_string(a.map) + " in the data files";
  runner.Advance(1);  // the first search and the uncovering mask
  // The first video has been asked for at start-up; let it arrive so a
  // script may watch one.
  for (int i = 0; i < 2000 && !ADManager::rewardVideoAdLoadSuccess; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runner.Frame();
  }
  if (auto failure = runner.Run(script)) return a.script + ": " + failure->Describe();
  if (panel) {
    StageManager* stage = StageManager::Instance();
    if (!stage || !stage->SetGamePanel(static_cast<GamePanel>(panel->value)))
      return std::string("panel ") + panel->name + " could not be opened";
    if (!a.inside.empty()) {
      PlayScript inside;
      if (!ReadPlayScript("shot", a.inside, inside)) return "could not read " + a.inside;
      runner.Advance(0.5f);  // the opening mask lifts
      if (auto failure = runner.Run(inside)) return a.inside + ": " + failure->Describe();
    }
  }
  runner.Advance(static_cast<float>(a.after >= 0 ? a.after : 1.5));
  if (GameManager::playerInfo.mapIndex != a.map)
    std::fprintf(stderr, "youhe-tool shot: note: the game is on map %d now\n", GameManager::playerInfo.mapIndex);
  return {};
}

}  // namespace

int RunShot(int argc, char** argv) {
  ShotArgs a;
  if (int rc = ParseArgs(argc, argv, a)) return rc;

  std::error_code ec;
  const std::string root = std::filesystem::absolute(a.assets, ec).string();
  if (!std::filesystem::is_directory(root, ec)) {
    std::fprintf(stderr, "youhe-tool shot: no asset folder at %s (pass --assets DIR)\n", root.c_str());
    return 1;
  }
  if (a.data.empty()) a.data = root + "/data";
  if (!a.templ.empty() && !std::filesystem::is_regular_file(root + "/templates/" + a.templ + ".json", ec)) {
    std::fprintf(stderr, "youhe-tool shot: no template %s in %s/templates\n", a.templ.c_str(), root.c_str());
    return 1;
  }
  PlayScript script;
  if (!a.script.empty() && !ReadPlayScript("shot", a.script, script)) return 2;
  SaveData state;
  if (!BuildState(a, script, state)) return 2;
  if (a.map >= 0) state.mapIndex = a.map;

  VideoOptions vo;
  vo.headless = true;
  vo.width = a.width;
  vo.height = a.height;
  vo.assetRoot = root;
  std::string error;
  auto video = SdlVideo::Create(vo, error);
  if (!video) {
    std::fprintf(stderr, "youhe-tool shot: %s\n", error.c_str());
    return 1;
  }
  // The picture is the output; the game's own complaints show from errors up
  // (YOUHE_SHOT_DEBUG=1: everything).
  Log::SetStderrLevel(std::getenv("YOUHE_SHOT_DEBUG") ? LogLevel::Info : LogLevel::Error);
  NullAudio audio;
  SetAudio(&audio);
  int status = 0;
  {
    // The stored save is the state the title finds; the agreement counts as
    // accepted unless a --pref says otherwise (the splash shows it then).
    MemoryPrefs prefs;
    if (a.templ != "Splash") prefs.SetString("Agreement", "ture");
    if (!a.noSave) prefs.SetString("TempData", WriteSaveString(state, SaveLog::Quiet));
    for (const auto& [key, value] : a.prefs) {
      int number = 0;
      if (ParseInt(value, number)) prefs.SetInt(key, number);
      else prefs.SetString(key, value);
    }
    GameApp app(HeadlessGameOptions(&prefs, root, a.data));
    // The rewarded-video stand-in with its break screen, loading at once.
    SponsoredBreakConfig ads;
    ads.loadSeconds = 0.01f;
    ADManager::Instance().ConfigureStandIns(app.GetEngine(), AdSettings{}, ads);
    GameManager::playerInfo = state;
    PlayRunner runner(app.GetEngine());

    const std::string why = a.map >= 0 ? ShowMap(a, app, script, runner) : ShowTemplate(a, app, script, runner);
    if (!why.empty()) {
      std::fprintf(stderr, "youhe-tool shot: %s\n", why.c_str());
      status = 1;
    } else {
      video->Render(app.GetEngine().Root());
      if (!video->SaveScreenshot(a.out)) {
        std::fprintf(stderr, "youhe-tool shot: could not write %s\n", a.out.c_str());
        status = 1;
      } else {
        std::printf("youhe-tool shot: wrote %s\n", a.out.c_str());
        if (a.report) ReportButtons(app.GetEngine(), app.GetEngine().Root());
        if (a.checkText) {
          auto font = SdlFont::OpenWithLatin(a.assets);
          font->UseLatin(!Strings::Instance().IsSource());
          if (int n = CheckTexts(app.GetEngine().Root(), *font); n > 0) {
            std::fprintf(stderr, "youhe-tool shot: %d text(s) outside their boxes\n", n);
            status = 1;
          }
        }
        if (a.hasAt) ListAt(app.GetEngine().Root(), {a.atX - 360, 800 - a.atY});
        if (a.objects) ListObjects(app.GetEngine().Root());
      }
    }
  }
  SetAudio(nullptr);
  return status;
}

}  // namespace yh::tool
