// Every picture, sound and template that the data or the code names must be
// found by the game's asset loader under the asset root.
#include <filesystem>
#include <set>

#include "content/CodeConstants.h"
#include "content/check/CheckContext.h"
#include "engine/assets/AssetLoader.h"

namespace yh::check {

namespace {

namespace fs = std::filesystem;

// Gathers the lookups that CheckAssets makes. Sprite and Clip first refuse an unsafe name, then
// skip an asset already judged, then look for it; Template does the last two steps only, as its
// names come from the code's own tables. A finding names the first record that asked for the
// asset, so the order of calls decides which record is blamed.
class Assets {
 public:
  Assets(const std::string& root, Reporter& out) : root_(root), loader_(root), out_(out) {}

  // Missing portraits are tolerated by the dialogue box (it hides the
  // picture), so those are warnings; every other picture is an error.
  void Sprite(const char* atlas, const std::string& name, const char* file, int record, const char* key,
              Severity severity = Severity::Error) {
    // The same string serves as the key for judging once and as the name in the message, such as
    // "MapImage/1001".
    std::string full = std::string(atlas) + "/" + name;
    // This comes before the set is touched, so a refused name is reported for every record that
    // uses it, not just the first.
    if (!Safe(name, file, record, key, "sprite")) return;
    // insert().second is false when the key was already there. The "s", "c" and "t" prefixes keep
    // a clip and a template of the same name apart in the one set.
    if (!checked_.insert("s\n" + full).second) return;
    if (loader_.HasSprite(atlas, name)) return;
    std::error_code ec;
    // Tells a single missing picture from a missing atlas folder. The error_code overload makes an
    // absent folder count as false instead of throwing.
    std::string why = fs::is_directory(fs::path(root_) / "sprites" / atlas, ec)
                          ? "sprite " + full + " not found (.svg or .png)"
                          : "sprite " + full + " not found: there is no atlas " + atlas;
    out_.Add(severity, severity == Severity::Error ? "E201" : "W201", file, Rec(record), key, why);
  }

  // Two stages share code E202: first the file must exist with either extension, then the loader
  // must give it a length above zero. The message tells which stage failed.
  void Clip(const std::string& name, const char* file, int record, const char* key) {
    if (!Safe(name, file, record, key, "audio clip")) return;
    if (!checked_.insert("c\n" + name).second) return;
    std::error_code ec;
    fs::path base = fs::path(root_) / "audio";
    if (!fs::is_regular_file(base / (name + ".ogg"), ec) &&
        !fs::is_regular_file(base / (name + ".wav"), ec)) {
      out_.Add(Severity::Error, "E202", file, Rec(record), key,
               "audio clip " + name + " not found (.ogg or .wav)");
      return;
    }
    auto clip = loader_.LoadClip(name);
    if (!clip || clip->length <= 0)
      out_.Add(Severity::Error, "E202", file, Rec(record), key,
               "audio clip " + name + " has no readable length; the game cannot time it");
  }

  void Template(const std::string& name, const char* file) {
    if (!checked_.insert("t\n" + name).second) return;
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(root_) / "templates" / (name + ".json"), ec)) {
      out_.Add(Severity::Error, "E203", file, "", "",
               "template " + name + " not found: the game's code loads it");
      return;
    }
    // Reached only when the file exists, so a failed load is reported as bad content (E204) and
    // not as a missing file (E203).
    if (!loader_.LoadTemplate(name))
      out_.Add(Severity::Error, "E204", file, "", "", "template " + name + " is not valid JSON");
  }

 private:
  // A negative number stands for a finding without a record, as with names from the code; 0 is
  // still printed as a record.
  static std::string Rec(int record) { return record < 0 ? std::string() : std::to_string(record); }

  bool Safe(const std::string& name, const char* file, int record, const char* key, const char* kind) {
    if (AssetLoader::IsSafeName(name)) return true;
    out_.Add(Severity::Error, "E205", file, Rec(record), key,
             std::string(kind) + " name \"" + name +
                 "\" is refused by the asset loader (empty, a path or control "
                 "characters)");
    return false;
  }

  std::string root_;
  AssetLoader loader_;
  Reporter& out_;
  std::set<std::string> checked_;  // each asset judged once
};

// Pads the number to two digits: "3" gives "BGM03", "12" gives "BGM12" and "123" gives "BGM123".
// The size test must come first, because 2 - size() is unsigned and would wrap for longer texts.
std::string Bgm(const std::string& text) {
  return "BGM" + (text.size() < 2 ? std::string(2 - text.size(), '0') : "") + text;
}

}  // namespace

void CheckAssets(const Content& c, const CheckOptions& options, Reporter& out) {
  std::error_code ec;
  // Without the root every lookup would fail, so one E200 replaces a flood of missing assets.
  if (!fs::is_directory(options.assetRoot, ec)) {
    out.Add(Severity::Error, "E200", "", "", "",
            "no asset folder at " + options.assetRoot + " (pass --assets DIR)");
    return;
  }
  Assets a(options.assetRoot, out);
  for (const auto& m : c.maps) {
    a.Sprite("MapImage", std::to_string(m->index), "MapData", m->index, "");
    // -1 means the map names no light picture; any other number is looked up.
    if (m->lightImg != -1)
      a.Sprite("LightImage", std::to_string(m->lightImg), "MapData", m->index, "lightImg");
  }
  // Move events share the one sprite "arrow", so if it is missing only the first of them is
  // reported. The others need a sprite named after their own number.
  for (const auto& e : c.events)
    a.Sprite("EventIcon", e->isMoveEvent ? "arrow" : std::to_string(e->index), "MapEvent", e->index,
             e->isMoveEvent ? "isMoveEvent" : "");
  for (const auto& ev : c.autoEvents) {
    if (ev->showImage != -1)
      a.Sprite("StoryImage", std::to_string(ev->showImage), "AutoEvent", ev->index, "showImage");
    if (!ev->isEmpty && ev->showPhoneImg != -1)
      a.Sprite("PhoneImage", std::to_string(ev->showPhoneImg), "AutoEvent", ev->index, "showPhoneImage");
    if (!ev->playBgm.empty()) a.Clip(Bgm(ev->playBgm), "AutoEvent", ev->index, "playBgm");
  }
  // Empty phone records are skipped, so their picture number is not looked up.
  for (const auto& p : c.phones)
    if (!p->isEmpty)
      a.Sprite("PhoneImage", std::to_string(p->showPhoneImg), "PhoneEvent", p->index, "ShowImg");
  for (const auto& p : c.panels)
    a.Sprite("SmallMapImage", std::to_string(p->index), "EventPanelData", p->index, "");
  for (const auto& l : c.lines) {
    // Portrait 0 asks for none (a voice heard, not seen): the missing
    // sprite is what hides the portrait.
    if (!l->talkName.empty() && l->personImage != 0)
      a.Sprite("NpcImage", l->talkName + std::to_string(l->personImage), "DialogData", l->index,
               "personImage", Severity::Warning);
    if (l->hasDubbing)
      a.Clip(std::to_string(l->index) + std::string(code::kAudioSuffix), "DialogData", l->index,
             "hasDubbing");
  }
  for (const auto& g : c.groups)
    if (!g->playSe.empty())
      a.Clip(g->playSe + std::string(code::kAudioSuffix), "DialogGroup", g->index, "playSe");
  for (const auto& t : c.tips)
    for (int page : t->tipsList) a.Sprite("TipsImage", std::to_string(page), "Tips", t->index, "tipsList");
  for (const auto& i : c.items) a.Sprite("ItemIcon", std::to_string(i->index), "Item", i->index, "");

  // From here on the names come from the code's tables, not from records, hence the file "<code>"
  // and the record -1.
  if (!options.codeNames) return;
  // Only what the chapters and panels of this content set need (Scoping);
  // each asset is judged once however many owners name it.
  for (const auto& e : code::Effects())
    if (c.scope.Needs(e.scope))
      a.Clip(std::string(e.name) + std::string(code::kAudioSuffix), "<code>", -1, "");
  for (const auto& m : code::MusicClips())
    if (c.scope.Needs(m.scope)) a.Clip(std::string(m.name), "<code>", -1, "");
  for (const auto& p : code::Panels())
    if (c.scope.panels[p.value]) a.Template(p.templateName, "<code>");
  for (const auto& t : code::Templates())
    if (c.scope.Needs(t.scope)) a.Template(std::string(t.name), "<code>");
}

}  // namespace yh::check
