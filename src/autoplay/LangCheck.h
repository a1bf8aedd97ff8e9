#pragma once
// The check of one language's string tables against the Chinese source:
//   L001 an interface id or a content record the translation lacks
//   L002 an id or record the translation has and the source does not
//   L003 a hint record whose pages differ in number from the source's
//   L004 a translation that drops or adds a placeholder ("{n}")
//   L101 a text that does not fit its box at a text size (it is drawn
//        shrunk), with the size it is drawn at
//   L102 a text that does not fit its box even shrunk to the least size
//        (it runs out of its box on the screen)
// The source language itself is checked for fit only.
//
// Boxes come from the templates: an interface text's own node; a dialogue
// line in the dialogue box, a speaker in its name plate, an item's name and
// description and a hint page's caption in theirs. A reading text (one the
// text size applies to) is measured at every text size.
#include <string>
#include <vector>

namespace yh {

class FontMetrics;

struct LangFinding {
  std::string code;
  std::string where;  // "interface Title/LoadingData/StartButton/Label", "DialogData 1300", ...
  std::string message;
};

struct LangCheckOptions {
  std::string assetRoot = "assets";  // templates/ and, unless dataDir is set, data/
  std::string dataDir;               // the data files (and lang/ beside them)
  std::string language = "en";
};

// `font` measures the language as the game draws it (its face chosen).
// An unreadable table is one finding (L000) and nothing else is checked.
std::vector<LangFinding> CheckLanguage(const LangCheckOptions& options, const FontMetrics& font);

std::string FormatLangFindings(const std::string& language, const std::vector<LangFinding>& findings);

}  // namespace yh
