/*
 * Gathers sound names from log lines: Write files the rest of a line under the kind its prefix
 * names, and the other methods read those sets. Unmatched lines are dropped, and a repeated name
 * counts once.
 */
#include "autoplay/HeardSounds.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace yh {

namespace {

struct Prefix {
  std::string_view text;
  const char* kind;
};
// Longest first: "播放音效 " is a prefix of nothing else, but keep it safe.
constexpr Prefix kPrefixes[] = {
    {"播放循环音效 ", "loops"}, {"播放音效 ", "effects"},  {"播放语音 ", "voices"},
    {"播放音乐 ", "music"},     {"播放环境声 ", "ambience"}, {"缺少音效 ", "missing"},
};

}  // namespace

void HeardSounds::Write(LogLevel, std::string_view text) {
  for (const auto& p : kPrefixes) {
    if (text.starts_with(p.text)) {
      // "播放音乐 BGM01" adds "BGM01" to "music"; the prefix's trailing space goes with it.
      byKind_[p.kind].insert(std::string(text.substr(p.text.size())));
      return;
    }
  }
}

const std::set<std::string>& HeardSounds::Missing() const {
  // Static, so the returned reference stays valid when no missing sound was logged.
  static const std::set<std::string> kNone;
  auto it = byKind_.find("missing");
  return it == byKind_.end() ? kNone : it->second;
}

std::string HeardSounds::Describe() const {
  std::string out;
  // Walks kKinds, not the map, so a kind never heard still gets its line, such as "music (0):
  // none".
  for (const char* kind : kKinds) {
    auto it = byKind_.find(kind);
    const size_t n = it == byKind_.end() ? 0 : it->second.size();
    out += std::string(kind) + " (" + std::to_string(n) + "):";
    if (n == 0) out += " none";
    bool first = true;
    if (it != byKind_.end())
      for (const auto& name : it->second) {
        out += (first ? " " : ", ") + name;
        first = false;
      }
    out += "\n";
  }
  return out;
}

std::string HeardSounds::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const char* kind : kKinds) {
    auto it = byKind_.find(kind);
    j[kind] = it == byKind_.end() ? nlohmann::json::array() : nlohmann::json(it->second);
  }
  return j.dump();
}

}  // namespace yh
