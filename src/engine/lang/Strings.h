#pragma once
// The string tables of the player's language. Chinese is the source: every
// text the game shows is written in Chinese where it is made (a template, the
// data files, a call in the code), and a table of another language replaces
// it by a stable id. A text the table lacks stays Chinese, so a translation
// that is not finished still gives a playable game.
//
// Ids:
//   interface  "<Template>/<node path>" for a template's text (given when the
//              template is built), a dotted name for a text the code makes
//              (UiText("title.lockedChapter02", "通关第一章后解锁"))
//   content    the record's number in its data file ("DialogData", "Item",
//              "Tips"), a speaker by the Chinese name ("speakers")
//
// Tables on disk (written by tools/content/build_data.py):
//   <folder>/interface.json  {"id": "text", ...}
//   <folder>/content.json    {"DialogData": {"1300": ["..."]}, "Item": {"2": [name, description, tips]},
//                             "Tips": {"2": [page, page]}, "speakers": {"周远": ["Zhou Yuan"]}, ...}
//
// One instance for the process, used from the main thread.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace yh {

class Strings {
 public:
  static constexpr const char* kSource = "zh";

  static Strings& Instance();

  // The languages the game offers, the source first.
  static const std::vector<std::string>& Languages();
  // "en_GB", "en-US", "en" -> "en"; "zh_CN" -> "zh"; anything not offered -> "".
  static std::string Offered(std::string_view locale);
  // The first of the system's preferred locales the game offers, else the source.
  static std::string FromLocales(const std::vector<std::string>& locales);

  // Where a language's tables are under an asset root.
  static std::string Folder(const std::string& assetRoot, const std::string& language) {
    return assetRoot + "/data/lang/" + language;
  }

  // Switches to `language`, reading its tables from `folder` (the source
  // language needs none). False, with the source kept, when `language` is
  // not offered or its tables do not read; the reason is logged.
  bool SetLanguage(const std::string& language, const std::string& folder);
  // Back to the source language, tables dropped (tests).
  void Reset();
  const std::string& Language() const { return language_; }
  bool IsSource() const { return language_ == kSource; }
  // Grows by one at every change of language, so a view can tell that what
  // it shows is stale.
  std::uint64_t Revision() const { return revision_; }

  // Reads tables from JSON text (what SetLanguage does with the files).
  // False, with a message in `error`, when a text is not the shape above.
  bool LoadInterface(std::string_view json, std::string& error);
  bool LoadContent(std::string_view json, std::string& error);

  std::string Ui(std::string_view id, std::string_view source) const;
  // Field `field` of record `id` in `table`; `source` when untranslated.
  std::string Content(std::string_view table, std::string_view id, std::size_t field, std::string_view source) const;
  std::string Content(std::string_view table, int id, std::size_t field, std::string_view source) const;
  // Every field of a record (hint pages), or nullptr.
  const std::vector<std::string>* Record(std::string_view table, std::string_view id) const;

 private:
  std::string language_ = kSource;
  std::uint64_t revision_ = 0;
  std::map<std::string, std::string, std::less<>> interface_;
  std::map<std::string, std::map<std::string, std::vector<std::string>, std::less<>>, std::less<>> content_;
};

// An interface text the code makes: `source` is its Chinese.
inline std::string UiText(std::string_view id, std::string_view source) {
  return Strings::Instance().Ui(id, source);
}

}  // namespace yh
