/*
 * Counts and cuts label text so that tags cost nothing and no UTF-8 character is split. The
 * counter and the cutter walk alike: at each position a recognised tag is taken whole, otherwise
 * one code point is taken. They must share that walk, or a count from one would not fit the other.
 */
#include "engine/anim/RichText.h"

namespace yh {

namespace {

bool IsLead(unsigned char c) { return (c & 0xC0) != 0x80; }

std::size_t CodePointLength(std::string_view text, std::size_t pos) {
  // Starts at 1, so even a stray continuation byte moves the caller's loop forward.
  std::size_t n = 1;
  while (pos + n < text.size() && !IsLead(static_cast<unsigned char>(text[pos + n]))) ++n;
  return n;
}

}  // namespace

std::size_t RichTagLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || text[pos] != '<') return 0;
  std::size_t close = text.find('>', pos + 1);
  if (close == std::string_view::npos) return 0;
  std::string_view body = text.substr(pos + 1, close - pos - 1);
  // In "a <b <i>" the first '<' finds the '>' of <i>; the inner '<' shows that it opens no tag.
  if (body.find('<') != std::string_view::npos) return 0;
  bool closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body.substr(0, body.find('='));
  bool hasValue = name.size() != body.size();
  if (name == "b" || name == "i") {
    if (hasValue) return 0;
  } else if (name == "color" || name == "size") {
    // Opening forms need a value; closing forms take none.
    if (closing == hasValue) return 0;
    if (hasValue && body.size() == name.size() + 1) return 0;
  } else {
    return 0;
  }
  return close - pos + 1;
}

int CountVisibleCharacters(std::string_view text, bool richText) {
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (richText) {
      if (std::size_t tag = RichTagLength(text, i)) {
        i += tag;
        continue;
      }
    }
    i += CodePointLength(text, i);
    ++count;
  }
  return count;
}

std::string VisiblePrefix(std::string_view text, int count, bool richText) {
  if (count < 0) return std::string(text);
  std::string out;
  int shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (richText) {
      if (std::size_t tag = RichTagLength(text, i)) {
        out.append(text.substr(i, tag));
        i += tag;
        continue;
      }
    }
    // Checked after the tags, so those right behind the last shown character are kept: "<b>ab</b>"
    // cut at 2 stays whole, at 1 it gives "<b>a".
    if (shown == count) break;
    std::size_t n = CodePointLength(text, i);
    out.append(text.substr(i, n));
    i += n;
    ++shown;
  }
  return out;
}

}  // namespace yh
