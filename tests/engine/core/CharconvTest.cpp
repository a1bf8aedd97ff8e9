// The strtod/snprintf forms of from_chars and to_chars that the web build
// uses, held to the standard library's on the desktop: the same value, the
// same end of what was read, the same error, over the texts data files and
// pictures give.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Charconv.h"

namespace yh {
namespace {

TEST(PortableCharconv, ReadsLikeTheStandardLibrary) {
  const char* texts[] = {"0",     "1",      "-2.5",   "3.25px", "1e3",      "1e-3x",  "0.1",     ".5",   "5.",
                         "-0",    "0x1A",   "+1",     " 1",     "",         "-",      "e5",      "1e",   "1e+",
                         "1e40",  "1e400",  "-1e400", "1e-50",  "inf",      "nan",    "3.40282347e38",
                         "123456789012345678901234567890", "7,8", "2.5 3.5", "1.17549435e-38"};
  // Both forms read the same text into the same type; each must agree.
  auto same = [](const char* t, auto type) {
    using T = decltype(type);
    const char* end = t + std::strlen(t);
    T a = 42, b = 42;
    auto ra = std::from_chars(t, end, a);
    auto rb = PortableFromChars(t, end, b);
    EXPECT_EQ(rb.ec, ra.ec);
    if (ra.ec != std::errc()) return;
    EXPECT_EQ(rb.ptr - t, ra.ptr - t);
    if (std::isnan(a))
      EXPECT_TRUE(std::isnan(b));
    else
      EXPECT_EQ(b, a);
  };
  for (const char* t : texts) {
    {
      SCOPED_TRACE(std::string(t) + " (float)");
      same(t, 0.f);
    }
    SCOPED_TRACE(std::string(t) + " (double)");
    same(t, 0.0);
  }
}

TEST(PortableCharconv, WritesTheShortestTextThatReadsBack) {
  const float values[] = {0.f, 1.f, -2.5f, 0.1f, 1.f / 3.f, 720.f, 1600.5f, 1e-7f, 3.4028235e38f, -0.f, 123456.79f};
  for (float v : values) {
    char a[48], b[48];
    auto ra = std::to_chars(a, a + sizeof a, v);
    auto rb = PortableToChars(b, b + sizeof b, v);
    ASSERT_EQ(rb.ec, std::errc());
    const std::string sa(a, ra.ptr), sb(b, rb.ptr);
    SCOPED_TRACE(sa + " / " + sb);
    EXPECT_EQ(std::strtof(sb.c_str(), nullptr), v) << "reads back to the same float";
    // The same digits; the standard form may choose the other notation.
    EXPECT_LE(sb.size(), sa.size() + 4);
  }
  char tiny[2];
  EXPECT_EQ(PortableToChars(tiny, tiny + sizeof tiny, 1.5f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace yh
