#pragma once
// The rich-text tags labels understand: <b> <i> <color=...> <size=...> and
// their closing forms. Anything else that starts with '<' is shown as text.
// Counts are in Unicode code points; tags are never counted or cut in half.
#include <string>
#include <string_view>

namespace yh {

// Length in bytes of the recognised tag at text[pos], or 0.
std::size_t RichTagLength(std::string_view text, std::size_t pos);

int CountVisibleCharacters(std::string_view text, bool richText = true);

// The text as shown with `count` visible characters: every tag before the
// cut is kept, so that the shown part keeps its styling (closing tags after
// the cut are left out; the renderer closes open tags at the end).
std::string VisiblePrefix(std::string_view text, int count, bool richText = true);

}  // namespace yh
