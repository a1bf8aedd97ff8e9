/*
 * Looks texts up in two in-memory tables and falls back to the caller's source text when a lookup
 * finds nothing usable. SetLanguage reads both JSON files into a temporary Strings through
 * LoadInterface and LoadContent, and moves the tables into the live object only once both have
 * parsed. A refused or failed switch therefore leaves tables, language and revision as they were.
 * Ui, Record and Content only read those tables and never touch the disk.
 */
#include "engine/lang/Strings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/FileRead.h"
#include "engine/log/Log.h"

namespace yh {

namespace {
constexpr std::size_t kMaxTableBytes = 8u << 20;
using json = nlohmann::json;
}  // namespace

Strings& Strings::Instance() {
  static Strings strings;
  return strings;
}

const std::vector<std::string>& Strings::Languages() {
  static const std::vector<std::string> kLanguages = {kSource, "en"};
  return kLanguages;
}

// Cuts the locale at the first separator and lower-cases what comes before it, so "EN_us.UTF-8"
// becomes "en" and is found. The match is on the whole word: "english" gives an empty string.
std::string Strings::Offered(std::string_view locale) {
  std::string lang;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  const auto& offered = Languages();
  return std::find(offered.begin(), offered.end(), lang) != offered.end() ? lang : std::string();
}

std::string Strings::FromLocales(const std::vector<std::string>& locales) {
  for (const auto& l : locales)
    if (std::string lang = Offered(l); !lang.empty()) return lang;
  return kSource;
}

void Strings::Reset() {
  interface_.clear();
  content_.clear();
  // Must run before language_ is overwritten; a reset while already in the source language does
  // not count as a change.
  if (language_ != kSource) ++revision_;
  language_ = kSource;
}

bool Strings::SetLanguage(const std::string& language, const std::string& folder) {
  if (language == language_) return true;
  // Accepts only the short form: "en_GB" reduces to "en", differs from what was passed and is
  // refused. Pass a locale through Offered or FromLocales first.
  if (Offered(language) != language) {
    Log::Warning("language: \"" + language + "\" is not offered; the text stays Chinese");
    return false;
  }
  Strings next;
  next.language_ = language;
  // For the source language nothing is loaded, so the empty tables of `next` replace the old ones
  // below.
  if (language != kSource) {
    for (const char* file : {"interface", "content"}) {
      const std::string path = folder + "/" + file + ".json";
      FileReadResult read = ReadRegularFile(path, kMaxTableBytes);
      if (!read.bytes) {
        Log::Warning("language " + language + ": cannot read " + path + " (" + read.error + "); the text stays Chinese");
        return false;
      }
      std::string error;
      bool ok = std::string_view(file) == "interface" ? next.LoadInterface(*read.bytes, error)
                                                      : next.LoadContent(*read.bytes, error);
      if (!ok) {
        Log::Warning("language " + language + ": " + path + ": " + error + "; the text stays Chinese");
        return false;
      }
    }
  }
  interface_ = std::move(next.interface_);
  content_ = std::move(next.content_);
  language_ = language;
  ++revision_;
  Log::Info("language: " + language_);
  return true;
}

bool Strings::LoadInterface(std::string_view text, std::string& error) {
  // With exceptions off, bad JSON yields a discarded value, which is not an object either, so one
  // test covers both cases.
  json j = json::parse(text, nullptr, false);
  if (!j.is_object()) {
    error = "not a JSON object of id: text";
    return false;
  }
  // Filled apart from interface_, so a bad entry halfway through leaves the present table whole.
  std::map<std::string, std::string, std::less<>> table;
  for (auto& [id, value] : j.items()) {
    if (!value.is_string()) {
      error = "\"" + id + "\" is not a text";
      return false;
    }
    table.emplace(id, value.get<std::string>());
  }
  interface_ = std::move(table);
  return true;
}

bool Strings::LoadContent(std::string_view text, std::string& error) {
  json j = json::parse(text, nullptr, false);
  if (!j.is_object()) {
    error = "not a JSON object of tables";
    return false;
  }
  decltype(content_) tables;
  for (auto& [name, records] : j.items()) {
    if (!records.is_object()) {
      error = "table \"" + name + "\" is not an object of records";
      return false;
    }
    auto& table = tables[name];
    for (auto& [id, fields] : records.items()) {
      std::vector<std::string> v;
      if (fields.is_string()) {
        // A lone string is stored as a record of one field, the same as a list holding just that
        // string.
        v.push_back(fields.get<std::string>());
      } else if (fields.is_array()) {
        for (auto& f : fields) {
          if (!f.is_string()) {
            error = name + " " + id + ": a field is not a text";
            return false;
          }
          v.push_back(f.get<std::string>());
        }
      } else {
        error = name + " " + id + ": not a text or a list of texts";
        return false;
      }
      table.emplace(id, std::move(v));
    }
  }
  content_ = std::move(tables);
  return true;
}

std::string Strings::Ui(std::string_view id, std::string_view source) const {
  if (!interface_.empty()) {
    auto it = interface_.find(id);
    // An empty translation counts as untranslated.
    if (it != interface_.end() && !it->second.empty()) return it->second;
  }
  return std::string(source);
}

// The pointer leads into content_, so do not keep it across SetLanguage, LoadContent or Reset,
// which replace or clear that map.
const std::vector<std::string>* Strings::Record(std::string_view table, std::string_view id) const {
  auto t = content_.find(table);
  if (t == content_.end()) return nullptr;
  auto r = t->second.find(id);
  return r == t->second.end() ? nullptr : &r->second;
}

std::string Strings::Content(std::string_view table, std::string_view id, std::size_t field,
                             std::string_view source) const {
  if (const auto* r = Record(table, id); r && field < r->size() && !(*r)[field].empty()) return (*r)[field];
  return std::string(source);
}

std::string Strings::Content(std::string_view table, int id, std::size_t field, std::string_view source) const {
  // Saves turning the number into a string when no content table is loaded.
  if (content_.empty()) return std::string(source);
  return Content(table, std::to_string(id), field, source);
}

}  // namespace yh
