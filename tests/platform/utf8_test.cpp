// Decoding of UTF-8 text, well-formed and malformed.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace korvel {
namespace {

// The loop has no step of its own, because DecodeNextCodepoint moves pos past whatever it decoded
// or replaced.
std::u32string DecodeAll(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeNextCodepoint(text, pos));
  return out;
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Utf8Case& c, std::ostream* out) {
  *out << c.name;
}

// Each Utf8Case becomes one test; the PrintTo above names the case in listings by its label
// instead of its bytes.
class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, DecodesOrReplaces) {
  EXPECT_EQ(DecodeAll(GetParam().bytes), GetParam().expected) << GetParam().name;
}

// A one-letter name for the replacement character, to keep the expected strings short.
constexpr char32_t R = kReplacementCharacter;

// Where a sequence is malformed, each of its bytes becomes its own replacement, and decoding goes
// on from the next byte: "continuation missing mid-text" still yields A and B after one
// replacement.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decoding,
    ::testing::Values(
        Utf8Case{"ascii", "A;1", U"A;1"},
        Utf8Case{"two three and four bytes", "\xC3\xA9\xE7\x94\xBB\xF0\x9F\x98\x80", U"é画😀"},
        Utf8Case{"full width letters", "\xEF\xBC\xA1 [<>] \xEF\xBC\xA2;", U"Ａ [<>] Ｂ;"},
        Utf8Case{"stray continuation",
                 "\x80"
                 "A",
                 {R, U'A'}},
        Utf8Case{"invalid lead bytes",
                 "\xFF\xF8"
                 "B",
                 {R, R, U'B'}},
        Utf8Case{"truncated at end", "A\xE7\x94", {U'A', R, R}},
        Utf8Case{"continuation missing mid-text",
                 "\xE7"
                 "AB",
                 {R, U'A', U'B'}},
        Utf8Case{"overlong slash", "\xC0\xAF", {R, R}},
        Utf8Case{"overlong three byte", "\xE0\x80\x80", {R, R, R}},
        Utf8Case{"surrogate", "\xED\xA0\x80", {R, R, R}},
        Utf8Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        Utf8Case{"largest code point", "\xF4\x8F\xBF\xBF", {char32_t{0x10FFFF}}},
        Utf8Case{"embedded nul", std::string("a\0b", 3), {U'a', U'\0', U'b'}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "two three and four bytes"
      // becomes "two_three_and_four_bytes".
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace korvel
