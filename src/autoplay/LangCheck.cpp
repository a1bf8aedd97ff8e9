/*
 * Checks one language's tables against the Chinese source and measures the texts in the boxes that
 * show them, gathering every problem into one list. CheckLanguage loads the tables first and stops
 * with a single finding if one of them fails; it then turns the templates into a map of text
 * boxes. The interface pass looks up boxes by the interface id itself, while the content passes
 * use a few fixed boxes. Checker does the measuring and appends to the same list as the table
 * checks, so findings come out in the order the passes run. FormatLangFindings turns that list
 * into the printed report.
 */
#include "autoplay/LangCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/FileRead.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/lang/Strings.h"
#include "engine/scene/Widgets.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace yh {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// 16 MiB, the limit handed to every file read here.
constexpr std::size_t kMaxFile = 16u << 20;

// A text node as its template sets it up. Width and height stay 0 when the node gives no usable
// size, and Checker::Fit then skips the box.
struct Box {
  float width = 0, height = 0;
  TextSettings settings;  // at the middle size
  bool reading = false;
  bool chinese = false;   // the template's own text is Chinese (an interface string)
  std::string text;
};

// Returns true only when the root is an object, so callers can iterate its items. On failure the
// error starts with the path, which tells the reader which table was at fault.
bool ReadJson(const std::string& path, json& out, std::string& error) {
  FileReadResult r = ReadRegularFile(path, kMaxFile);
  if (!r.bytes) {
    error = path + ": " + r.error;
    return false;
  }
  // The last argument turns off parse exceptions: bad syntax yields a discarded value, which is
  // not an object, so the one test below catches both bad syntax and a wrong root type.
  out = json::parse(*r.bytes, nullptr, false);
  if (!out.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  return true;
}

// True if any code point is U+2E80 or above, which takes in full-width punctuation as well as the
// characters. U+FFFD lies in that range but is the Unicode replacement character, so it does not
// count.
bool HasChinese(const std::string& s) {
  for (char32_t c : DecodeUtf8(s))
    if (c >= 0x2E80 && c != 0xFFFD) return true;
  return false;
}

// Accepts a number or a name. The names must stay in the order of the TextAlign values, since a
// name's index is cast to the enum: "MiddleCenter" is 4. Numbers are clamped, so 12 becomes 8, and
// anything unrecognised falls back to UpperLeft.
TextAlign AlignOf(const json& c) {
  static const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                 "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  auto it = c.find("alignment");
  if (it == c.end()) return TextAlign::UpperLeft;
  if (it->is_number_integer()) return static_cast<TextAlign>(std::clamp(it->get<int>(), 0, 8));
  if (it->is_string())
    for (int i = 0; i < 9; ++i)
      if (it->get<std::string>() == kNames[i]) return static_cast<TextAlign>(i);
  return TextAlign::UpperLeft;
}

// Every text of every template, by the id the game gives a template text.
std::map<std::string, Box> TemplateBoxes(const std::string& folder) {
  std::map<std::string, Box> out;
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty range instead of an
  // exception, and the map comes back empty.
  for (auto& e : fs::directory_iterator(folder, ec)) {
    if (e.path().extension() != ".json") continue;
    const std::string name = e.path().stem().string();
    json tree;
    std::string error;
    if (!ReadJson(e.path().string(), tree, error)) continue;
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse into the
    // children.
    auto walk = [&](auto& self, const json& node, const std::string& path) -> void {
      if (!node.is_object()) return;
      if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (auto& c : *comps) {
          if (!c.is_object() || c.value("type", "") != "Text") continue;
          Box b;
          if (auto s = node.find("size"); s != node.end() && s->is_array() && s->size() == 2 && (*s)[0].is_number())
            b.width = (*s)[0].get<float>(), b.height = (*s)[1].get<float>();
          b.text = c.value("text", "");
          b.chinese = HasChinese(b.text) && c.value("translate", true);
          b.reading = c.value("readingScale", false);
          b.settings.width = b.width;
          b.settings.height = b.height;
          b.settings.fontSize = c.value("fontSize", 32.f);
          b.settings.alignment = AlignOf(c);
          b.settings.lineSpacing = c.value("lineSpacing", 1.f);
          b.settings.richText = c.value("richText", true);
          b.settings.bold = c.value("bold", false);
          b.settings.vertical = c.value("vertical", false);
          // The root goes by the file's stem and a child adds its name: "LoadingData" under the
          // root of Title.json is "Title/LoadingData". The root's own name is not used. When two
          // texts share a path, the later one replaces the earlier.
          out[path.empty() ? name : name + path] = b;
        }
      if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (auto& k : *kids) self(self, k, path + "/" + (k.is_object() ? k.value("name", "Node") : "Node"));
    };
    walk(walk, tree, "");
  }
  return out;
}

// Rounds up, so a text 100.2 wide in a box of 100 is reported as 101 and not as an equal 100.
std::string Size(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", std::ceil(v));
  return buf;
}

const char* StepName(TextSizeStep s) {
  return s == TextSizeStep::Small ? "small" : s == TextSizeStep::Large ? "large" : "middle";
}

// Keeps references to the font and the findings list, so both must outlive it.
class Checker {
 public:
  Checker(const FontMetrics& font, std::vector<LangFinding>& out) : font_(font), out_(out) {}

  // Measures a reading text at all three sizes and any other at the middle size only. Findings
  // differ by step, so one text can give several L101s; an L102 ends the loop and the larger sizes
  // are not tried.
  void Fit(const std::string& where, const std::string& text, const Box& box, bool reading) {
    if (text.empty() || box.width <= 0) return;
    const TextSizeStep steps[] = {TextSizeStep::Small, TextSizeStep::Middle, TextSizeStep::Large};
    for (TextSizeStep step : steps) {
      if (!reading && step != TextSizeStep::Middle) continue;
      TextSettings st = box.settings;
      st.fontSize *= reading ? ReadingOptions::TextScale(step) : 1.f;
      // Starts at the full size for this step and is lowered by the layout if it has to shrink the
      // text. Still being at the full size afterwards means there is nothing to report.
      float used = st.fontSize;
      TextLayoutResult layout = LayoutTextToFit(text, st, font_, true, &used);
      if (used >= st.fontSize) continue;
      std::string at = reading ? std::string(" at the ") + StepName(step) + " size" : "";
      // Laid out again without shrinking, so the message gives the room the text wants rather than
      // the room it was squeezed into.
      TextLayoutResult full = LayoutText(text, st, font_);
      std::string need = Size(full.extent.x) + "x" + Size(full.extent.y) + " in a box of " + Size(box.width) + "x" +
                         Size(box.height);
      if (!FitsBox(layout, st)) {
        out_.push_back({"L102", where, "does not fit its box even at half its size" + at + " (" + need + ")"});
        return;
      }
      // Relative to this step's scaled size, not the template's: 24 used out of 32 is reported as
      // 75%.
      const int percent = static_cast<int>(std::lround(100.f * used / st.fontSize));
      out_.push_back({"L101", where, "does not fit its box" + at + " (" + need + "); drawn at " +
                                         std::to_string(percent) + "%"});
    }
  }

 private:
  const FontMetrics& font_;
  std::vector<LangFinding>& out_;
};

// Steps over the three characters of each match, so "{n} / {n}" counts 2.
int Placeholders(const std::string& s) {
  int n = 0;
  for (std::size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at + 3)) ++n;
  return n;
}

// Keeps empty pieces: "a|b" gives two pages, "a|" gives "a" and an empty page, and an empty title
// gives one empty page. The result therefore has at least one entry.
std::vector<std::string> SplitPages(const std::string& title) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = title.find('|', start);
    pages.push_back(title.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return pages;
    start = bar + 1;
  }
}

}  // namespace

std::vector<LangFinding> CheckLanguage(const LangCheckOptions& o, const FontMetrics& font) {
  std::vector<LangFinding> out;
  const std::string data = o.dataDir.empty() ? o.assetRoot + "/data" : o.dataDir;
  const bool source = o.language == Strings::kSource;
  std::string error;

  json zhInterface, interface = json::object(), content = json::object();
  // The source language needs only its own interface table. For others the chain stops at the
  // first failure, so `error` describes the file that caused it.
  if (!ReadJson(data + "/lang/zh/interface.json", zhInterface, error) ||
      (!source && (!ReadJson(data + "/lang/" + o.language + "/interface.json", interface, error) ||
                   !ReadJson(data + "/lang/" + o.language + "/content.json", content, error)))) {
    out.push_back({"L000", o.language, error + " (run python3 tools/content/build_data.py)"});
    return out;
  }
  Strings tables;
  if (!source) {
    std::string e1, e2;
    if (!tables.LoadInterface(interface.dump(), e1) || !tables.LoadContent(content.dump(), e2)) {
      out.push_back({"L000", o.language, e1 + e2});
      return out;
    }
  }
  // These two give the text to measure: the source's own words when checking the source, since
  // `tables` is left unloaded then, and otherwise what the loaded tables return.
  auto shown = [&](const std::string& id, const std::string& zh) { return source ? zh : tables.Ui(id, zh); };
  auto shownContent = [&](const char* table, const std::string& id, std::size_t field, const std::string& zh) {
    return source ? zh : tables.Content(table, id, field, zh);
  };

  std::map<std::string, Box> boxes = TemplateBoxes(o.assetRoot + "/templates");
  Checker fit(font, out);

  // The interface.
  for (auto& [id, value] : zhInterface.items()) {
    if (!value.is_string()) continue;
    const std::string zh = value.get<std::string>();
    if (!source) {
      auto it = interface.find(id);
      // A non-string or empty value counts as untranslated. Placeholders are compared only when
      // there is a translation, and by number alone, not by position.
      if (it == interface.end() || !it->is_string() || it->get<std::string>().empty())
        out.push_back({"L001", "interface " + id, "no translation of \"" + zh + "\""});
      else if (Placeholders(it->get<std::string>()) != Placeholders(zh))
        out.push_back({"L004", "interface " + id, "the source has " + std::to_string(Placeholders(zh)) +
                                                      " {n}, the translation " +
                                                      std::to_string(Placeholders(it->get<std::string>()))});
    }
    // An id that matches no template text has no box, so it is not measured.
    if (auto b = boxes.find(id); b != boxes.end()) fit.Fit("interface " + id, shown(id, zh), b->second, b->second.reading);
  }
  if (!source)
    for (auto& [id, value] : interface.items())
      if (!zhInterface.contains(id)) out.push_back({"L002", "interface " + id, "not an id of the source"});

  // The content, in the boxes that show it.
  auto box = [&](const char* id) -> const Box* {
    auto it = boxes.find(id);
    return it == boxes.end() ? nullptr : &it->second;
  };
  // Each pointer is null if its template text was not found; that fit check is then skipped while
  // the translation checks still run. They point into `boxes`, which must not be changed from here
  // on.
  const Box* lineBox = box("Game/DialogPanel/DialogText");
  const Box* nameBox = box("Game/DialogPanel/NameBg/NpcName");
  const Box* itemNameBox = box("ItemInfo/ItemTips/Panel/ItemName");
  const Box* itemDescBox = box("ItemInfo/ItemTips/Panel/ItemDesc");
  const Box* tipsBox = box("MainPanel/TipsObj/Title");

  std::set<std::string> speakers;
  // An empty source field needs no translation. A record too short to reach the field counts as
  // lacking it: an Item record of two fields has no field 2.
  auto missing = [&](const char* table, const std::string& id, std::size_t field, const std::string& zh,
                     const char* what) {
    if (source || zh.empty()) return;
    const auto* r = tables.Record(table, id);
    if (!r || field >= r->size() || (*r)[field].empty())
      out.push_back({"L001", std::string(table) + " " + id, std::string("no translation of the ") + what + " \"" + zh + "\""});
  };
  // Only the keys of `records` matter, which lets the speakers pass hand in an object built from
  // names.
  auto extra = [&](const char* table, const json& records) {
    if (source || !content.contains(table) || !content[table].is_object()) return;
    for (auto& [id, v] : content[table].items())
      if (!records.contains(id)) out.push_back({"L002", std::string(table) + " " + id, "not a record of the source"});
  };

  json dialog, items, tips;
  if (ReadJson(data + "/DialogData.json", dialog, error)) {
    for (auto& [id, rec] : dialog.items()) {
      if (!rec.is_object()) continue;
      const std::string text = rec.value("dialogText", ""), name = rec.value("talkName", "");
      missing("DialogData", id, 0, text, "line");
      // Measured as a reading text whatever the template's own flag says.
      if (lineBox) fit.Fit("DialogData " + id, shownContent("DialogData", id, 0, text), *lineBox, true);
      if (!name.empty()) speakers.insert(name);
    }
    extra("DialogData", dialog);
  }
  // Speakers have no source table of their own: the names gathered from the dialogue serve as ids,
  // each checked once however many lines it speaks.
  json speakerRecords = json::object();
  for (const std::string& name : speakers) {
    speakerRecords[name] = true;
    missing("speakers", name, 0, name, "speaker");
    if (nameBox) fit.Fit("speakers " + name, shownContent("speakers", name, 0, name), *nameBox, false);
  }
  extra("speakers", speakerRecords);
  if (ReadJson(data + "/Item.json", items, error)) {
    for (auto& [id, rec] : items.items()) {
      if (!rec.is_object()) continue;
      // The order is the field order of a translated record: name 0, description 1, tips 2. The
      // tips must be translated but are not measured.
      const char* fields[] = {"name", "description", "tips"};
      for (std::size_t f = 0; f < 3; ++f) missing("Item", id, f, rec.value(fields[f], ""), fields[f]);
      if (itemNameBox) fit.Fit("Item " + id + " name", shownContent("Item", id, 0, rec.value("name", "")), *itemNameBox, false);
      if (itemDescBox)
        fit.Fit("Item " + id + " description", shownContent("Item", id, 1, rec.value("description", "")), *itemDescBox,
                true);
    }
    extra("Item", items);
  }
  if (ReadJson(data + "/Tips.json", tips, error)) {
    for (auto& [id, rec] : tips.items()) {
      if (!rec.is_object()) continue;
      const std::vector<std::string> pages = SplitPages(rec.value("title", ""));
      const auto* r = source ? nullptr : tables.Record("Tips", id);
      // A record's fields are its pages, so the sizes compare directly: a source title "a|b|c"
      // against a record of two gives L003 with 3 and 2. For the source language `r` is null and
      // neither branch applies.
      if (!source && !r) out.push_back({"L001", "Tips " + id, "no translation of its " + std::to_string(pages.size()) + " pages"});
      else if (r && r->size() != pages.size())
        out.push_back({"L003", "Tips " + id, "the source has " + std::to_string(pages.size()) + " pages, the translation " +
                                                 std::to_string(r->size())});
      for (std::size_t p = 0; p < pages.size(); ++p)
        if (tipsBox)
          fit.Fit("Tips " + id + " page " + std::to_string(p + 1), shownContent("Tips", id, p, pages[p]), *tipsBox, true);
    }
    extra("Tips", tips);
  }
  return out;
}

// One line per finding, then a summary such as "language en: 3 finding(s), L001 2, L101 1". The
// map keeps the codes sorted, and an empty list still gives the summary with 0.
std::string FormatLangFindings(const std::string& language, const std::vector<LangFinding>& findings) {
  std::string out;
  std::map<std::string, int> counts;
  for (const auto& f : findings) {
    out += f.code + " " + language + " " + f.where + ": " + f.message + "\n";
    ++counts[f.code];
  }
  out += "language " + language + ": " + std::to_string(findings.size()) + " finding(s)";
  for (auto& [code, n] : counts) out += ", " + code + " " + std::to_string(n);
  out += "\n";
  return out;
}

}  // namespace yh
