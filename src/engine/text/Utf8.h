#pragma once
// UTF-8 decoding for text layout. Malformed bytes (stray continuation bytes,
// overlong forms, surrogates, truncated sequences) decode to U+FFFD one byte
// at a time, so a broken string still shows and never reads past its end.
#include <string>
#include <string_view>

namespace yh {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace yh
