// Checks the help comment table: fixed texts, numbering, line counts, keep files and encoding.
#include "ui/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace korvel {
namespace {

bool HasJapanese(const HelpCommentText& c) {
  return c.language != HelpLanguage::EnglishOnly;
}
bool HasEnglish(const HelpCommentText& c) {
  return c.language != HelpLanguage::JapaneseOnly;
}

// Every code point of the line, or false if the line is not well-formed
// UTF-8 (the decoder turns a malformed sequence into U+FFFD, which no help
// text contains).
template <typename Visit>
bool EachCodePoint(std::string_view line, Visit visit) {
  for (std::size_t pos = 0; pos < line.size();) {
    const char32_t codepoint = DecodeNextCodepoint(line, pos);
    if (codepoint == kReplacementCharacter) return false;
    visit(codepoint);
  }
  return true;
}

// The label font is fixed pitch with Shift-JIS glyphs: ASCII takes one 6-pixel cell and every
// other character we use (kana, kanji, full-width forms, arrows) takes two.
int HalfWidthCells(std::string_view s) {
  int cells = 0;
  EachCodePoint(s, [&](char32_t cp) { cells += cp < 0x80 ? 1 : 2; });
  return cells;
}

// FNV-1a over every field and line of the table, in order: any change to
// any text, however small, changes it.
std::uint64_t TableDigest() {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](std::string_view bytes) {
    for (const char byte : bytes) {
      hash ^= static_cast<unsigned char>(byte);
      hash *= 1099511628211ull;
    }
    hash ^= 0xff;  // a separator no UTF-8 text contains
    hash *= 1099511628211ull;
  };
  for (const HelpCommentText& c : AllHelpComments()) {
    add(std::to_string(c.number) + " " + std::to_string(static_cast<int>(c.language)) + " " +
        std::to_string(c.color) + " " + std::to_string(c.lineCount));
    for (std::string_view line : c.japanese) add(line);
    for (std::string_view line : c.english) add(line);
  }
  return hash;
}

// The keyword a comment starts with, up to its first "[<>]" or "[→]".
std::string_view Keyword(std::string_view line) {
  return line.substr(0, std::min(line.find(" [<>]"), line.find(" [→]")));
}

TEST(HelpTexts, NumbersLanguagesColoursAndKeywords) {
  struct Case {
    int number;
    HelpLanguage language;
    int lineCount;
    ColorRef color;
    std::string_view japaneseKeyword;
    std::string_view englishKeyword;
  };
  const Case cases[] = {
      {1, HelpLanguage::Both, 2, Rgb(0, 0, 0), "ファイル", "FILE"},
      {12, HelpLanguage::Both, 1, Rgb(0, 0, 0), "色加味", "ADD"},
      {14, HelpLanguage::Both, 4, Rgb(50, 100, 200), "電卓", "calculator"},
      {22, HelpLanguage::Both, 3, Rgb(50, 50, 50), "表示言語", "language"},
      {24, HelpLanguage::JapaneseOnly, 4, Rgb(20, 40, 155), "光核", ""},
      {25, HelpLanguage::EnglishOnly, 4, Rgb(20, 40, 155), "", "light core"},
      {37, HelpLanguage::Both, 4, Rgb(50, 50, 50), "[決定 KEEP1]を左クリック",
       "Left click on [set KEEP1]"},
      {46, HelpLanguage::Both, 1, Rgb(16, 128, 32), "リセットマーク", "reset mark"},
      {52, HelpLanguage::Both, 4, Rgb(40, 150, 40), "(・)は反転", "(・)reversal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const HelpCommentText* entry = FindHelpComment(c.number);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->number, c.number);
    EXPECT_EQ(entry->language, c.language);
    EXPECT_EQ(entry->lineCount, c.lineCount);
    EXPECT_EQ(entry->color, c.color);
    EXPECT_EQ(Keyword(entry->japanese[0]), c.japaneseKeyword);
    EXPECT_EQ(Keyword(entry->english[0]), c.englishKeyword);
  }
}

// The texts are kept exactly as the program has always shown them, odd
// spellings and spaces included: the digest pins every byte without a
// second copy of the texts here. Change it only with a text meant to change.
TEST(HelpTexts, EveryTextStaysAsItIs) {
  EXPECT_EQ(TableDigest(), 10481414597622371625u);
}

TEST(HelpTexts, ExactlyTheUsedNumbersArePresentInOrder) {
  constexpr std::array kUnused = {4,  5,  6,  7,  13, 17, 18, 19, 20, 21, 23, 32, 33,
                                  48, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 83};
  const auto all = AllHelpComments();
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].number, all[i].number);
  for (int n = 0; n <= 84; ++n) {
    const bool used =
        n >= 1 && n <= 82 && std::find(kUnused.begin(), kUnused.end(), n) == kUnused.end();
    const HelpCommentText* entry = FindHelpComment(n);
    if (used) {
      ASSERT_NE(entry, nullptr) << n;
      EXPECT_EQ(entry->number, n);
    } else {
      EXPECT_EQ(entry, nullptr) << n;
    }
  }
  EXPECT_EQ(all.size(), 82u - 24u);
}

TEST(HelpTexts, LinesMatchCountLanguageIndentAndWidth) {
  constexpr std::string_view kFullWidthSpace = "\u3000";
  for (const HelpCommentText& c : AllHelpComments()) {
    SCOPED_TRACE(c.number);
    ASSERT_GE(c.lineCount, 1);
    ASSERT_LE(c.lineCount, 4);
    const auto check = [&](const std::array<std::string_view, 4>& lines, bool present,
                           bool japanese) {
      for (int k = 0; k < 4; ++k) {
        const std::string_view line = lines[static_cast<std::size_t>(k)];
        if (!present || k >= c.lineCount) {
          EXPECT_TRUE(line.empty()) << "line " << k;
          continue;
        }
        ASSERT_FALSE(line.empty()) << "line " << k;
        EXPECT_TRUE(EachCodePoint(line, [](char32_t) {})) << "line " << k << " is not UTF-8";
        EXPECT_LE(HalfWidthCells(line), 155) << line;
        // Continuation lines hang under the keyword; a missing indent reads as a new comment.
        if (k > 0) {
          const bool indented =
              line.starts_with(kFullWidthSpace) || (!japanese && line.starts_with(' '));
          EXPECT_TRUE(indented) << line;
        }
      }
    };
    check(c.japanese, HasJapanese(c), true);
    check(c.english, HasEnglish(c), false);
  }
}

TEST(HelpTexts, KeepCommentsNameTheirFiles) {
  const struct {
    int number;
    std::string_view file;
  } cases[] = {{37, "KEEP1.bmp"}, {42, "KEEP3.bmp"}, {43, "KEEP3.bmp"}, {49, "KEEP4.bmp"},
               {72, "KEEP6.bmp"}, {73, "KEEP6.bmp"}, {81, "KEEP7.bmp"}, {82, "KEEP7.bmp"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const HelpCommentText* entry = FindHelpComment(c.number);
    ASSERT_NE(entry, nullptr);
    const auto names = [&](const std::array<std::string_view, 4>& lines) {
      return std::any_of(lines.begin(), lines.end(),
                         [&](std::string_view l) { return l.find(c.file) != l.npos; });
    };
    EXPECT_EQ(names(entry->japanese), HasJapanese(*entry));
    EXPECT_EQ(names(entry->english), HasEnglish(*entry));
  }
}

TEST(HelpTexts, CellsCountHalfAndFullWidthCharacters) {
  EXPECT_EQ(HalfWidthCells("A\u3000～"), 5);
  EXPECT_FALSE(EachCodePoint("\xe3\x80", [](char32_t) {}));  // what a cut line would look like
}

}  // namespace
}  // namespace korvel
