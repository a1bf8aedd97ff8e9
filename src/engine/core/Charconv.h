#pragma once
// std::from_chars / std::to_chars for floating point, where the standard
// library has them (it does on the desktop). The web build's library (an older
// libc++) has only the integer forms; there these are built on strtod and
// snprintf with the same contract: no leading space or '+', the end of what
// was read, result_out_of_range for a value too large, the shortest text that
// reads back to the same float.
#include <charconv>

namespace yh {

// The strtod/snprintf forms, compiled everywhere so the desktop tests can hold
// them to the standard library's.
std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);
std::from_chars_result PortableFromChars(const char* first, const char* last, float& value);
std::to_chars_result PortableToChars(char* first, char* last, float value);

#if defined(__cpp_lib_to_chars)
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
#else
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return PortableFromChars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return PortableFromChars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, float value) { return PortableToChars(first, last, value); }
#endif

}  // namespace yh
