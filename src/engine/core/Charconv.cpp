#include "engine/core/Charconv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace yh {

namespace {

// strtod over [first, last) with from_chars's rules.
template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  if (first >= last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n' || *first == '\r' ||
      *first == '\f' || *first == '\v')
    return {first, std::errc::invalid_argument};
  // from_chars reads no hexadecimal: "0x1" is the number 0 followed by "x1".
  std::string text(first, last);
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      text.resize(i + 1);
      break;
    }
  errno = 0;
  char* end = nullptr;
  // strtof for a float, so rounding and range are a float's, not a double's.
  const T v = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                         : static_cast<T>(std::strtod(text.c_str(), &end));
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // Too large, or so small it would read as zero: out of range, value kept.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {stop, std::errc::result_out_of_range};
  value = static_cast<T>(v);
  return {stop, std::errc()};
}

}  // namespace

std::from_chars_result PortableFromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}
std::from_chars_result PortableFromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}

std::to_chars_result PortableToChars(char* first, char* last, float value) {
  char buf[48];
  int n = 0;
  for (int precision = 1; precision <= 9; ++precision) {
    n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buf, nullptr) == value || !std::isfinite(value)) break;
  }
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buf, static_cast<size_t>(n));
  return {first + n, std::errc()};
}

}  // namespace yh
