// Checks the help comment table: fixed texts, numbering, line counts, keep files and encoding.
#include "ui/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace korvel {
namespace {

bool HasJapanese(const HelpCommentText& c) {
  return c.language != HelpLanguage::EnglishOnly;
}
bool HasEnglish(const HelpCommentText& c) {
  return c.language != HelpLanguage::JapaneseOnly;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Calls back with each
// code point so callers can measure the line as well.
template <typename Visit>
bool DecodeUtf8(std::string_view s, Visit visit) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xe0) == 0xc0) {
      extra = 1;
      cp = lead & 0x1f;
      min = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      extra = 2;
      cp = lead & 0x0f;
      min = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      extra = 3;
      cp = lead & 0x07;
      min = 0x10000;
    } else {
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) return false;
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    visit(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// The label font is fixed pitch with Shift-JIS glyphs: ASCII takes one 6-pixel cell and every
// other character we use (kana, kanji, full-width forms, arrows) takes two.
int HalfWidthCells(std::string_view s) {
  int cells = 0;
  DecodeUtf8(s, [&](char32_t cp) { cells += cp < 0x80 ? 1 : 2; });
  return cells;
}

TEST(HelpTexts, FixedHeadLinesNumbersAndColours) {
  struct Case {
    int number;
    HelpLanguage language;
    int lineCount;
    ColorRef color;
    std::string_view japanese;
    std::string_view english;
  };
  // clang-format off
  const Case cases[] = {
      {1, HelpLanguage::Both, 2, Rgb(0, 0, 0),
       "ファイル [<>] (A)解析のための画像を呼び出す;",
       "FILE [<>] (A)call a image;"},
      {12, HelpLanguage::Both, 1, Rgb(0, 0, 0),
       "色加味 [<>] 画像の濃淡値に沿って色を加える;",
       "ADD [<>] add several colors on the image along light and dark og the image; "},
      {14, HelpLanguage::Both, 4, Rgb(50, 100, 200),
       "電卓 [<>] 値表示箱のスイッチがオンのとき、その値を変更する;",
       "calculator [<>] When a switch of a value box is on, it makes the value change;"},
      {22, HelpLanguage::Both, 3, Rgb(50, 50, 50),
       "表示言語 [<>] 表示言語を日本語と英語で交換;",
       "language [<>] select key words between japanese and english;"},
      {24, HelpLanguage::JapaneseOnly, 4, Rgb(20, 40, 155),
       "光核 [<>] 色値 0～255を開始値f～終了値tで制限して描写; 色値0～t(0に近い) [<>] 暗核; 色値f(255に近い)～255 [<>] (狭義の)光核;",
       ""},
      {25, HelpLanguage::EnglishOnly, 4, Rgb(20, 40, 155),
       "",
       "light core [<>] color value 0～255---limit>start(f)～end(t)---display>; 0～t(near0) [<>] dark core; f(near255)～255 [<>] light core;"},
      {37, HelpLanguage::Both, 4, Rgb(50, 50, 50),
       "[決定 KEEP1]を左クリック [→] 画像を(決定)内部メモリーに保存し、KEEP1.bmp 名で外部にファイルとして保存;",
       "Left click on [set KEEP1] [→] save the image to inner memory ([<>] set), and save as outer file with a name of KEEP1.bmp;"},
      {46, HelpLanguage::Both, 1, Rgb(16, 128, 32),
       "リセットマーク [<>] 緑色のマークを左クリック [→] 初期状態に戻る;",
       "reset mark [<>] Left click on deep green mark [→] come back to default"},
      {52, HelpLanguage::Both, 4, Rgb(40, 150, 40),
       "(・)は反転 [<>] 赤の色値 <> r, 緑の色値 <> g, 青の色値 <> b [→] (R) <> 255-r, (G) <> 255-g, (B) <> 255-b;",
       "(・)reversal [<>] red color value<>r, green <> g, blue <> b [→] (R) <> 255-r, (G) <> 255-g, (B) <> 255-b;"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const HelpCommentText* entry = FindHelpComment(c.number);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->number, c.number);
    EXPECT_EQ(entry->language, c.language);
    EXPECT_EQ(entry->lineCount, c.lineCount);
    EXPECT_EQ(entry->color, c.color);
    EXPECT_EQ(entry->japanese[0], c.japanese);
    EXPECT_EQ(entry->english[0], c.english);
  }
}

TEST(HelpTexts, FullyFixedCommentsMatchEveryLine) {
  struct Case {
    int number;
    std::vector<std::string_view> japanese;
    std::vector<std::string_view> english;
  };
  // clang-format off
  const Case cases[] = {
      {1,
       {"ファイル [<>] (A)解析のための画像を呼び出す;", "　　　　      (B)表示言語を変換する;　日本語(JAPANESE)と英語(ENGLISH)のみ;"},
       {"FILE [<>] (A)call a image;", "          (B)change key word language;　JAPANESE or ENGLISH;"}},
      {14,
       {"電卓 [<>] 値表示箱のスイッチがオンのとき、その値を変更する;", "　　 ＡＣ [→] 表示値と電卓内の数を、ともにクリアーする; Ｃ [→] 電卓内の数をクリアーする;", "　　 ０～９ [→] 電卓内で数を準備する;", "　　 ＋ [→] 数を値に加える; － [→] 数を値からを引く; 他の制限条件に影響され、計算どうりにならないことがある;"},
       {"calculator [<>] When a switch of a value box is on, it makes the value change;", "　　 ＡＣ [→] make the value and a number in this calculator both clear; Ｃ [→] make a number in this calculator clear;", "　　 ０～９ [→] set a number in this calculator;", "　　 ＋ [→] add a number to a value; － [→] subtract a number from a value;  other limit condition may affect the result;"}},
      {16,
       {"リセットマーク [<>] 紺色のミルト工房のマークを左クリック [→] 初期状態に戻る;"},
       {"reset mark [<>] Left click on deep blue mark [→] come back to default"}},
      {22,
       {"表示言語 [<>] 表示言語を日本語と英語で交換;", "　　　　 [ENGLISH]  を左クリック [→] 英語で表示;", "　　　　 [JAPANESE] を左クリック [→] 日本語で表示;"},
       {"language [<>] select key words between japanese and english;", "         Left click [JAPANESE] [→] words on japanese;", "         Left click [ENGLISH]  [→] words on english;"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const HelpCommentText* entry = FindHelpComment(c.number);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->lineCount, static_cast<int>(c.japanese.size()));
    ASSERT_EQ(entry->lineCount, static_cast<int>(c.english.size()));
    for (std::size_t k = 0; k < c.japanese.size(); ++k) {
      EXPECT_EQ(entry->japanese[k], c.japanese[k]) << "line " << k;
      EXPECT_EQ(entry->english[k], c.english[k]) << "line " << k;
    }
  }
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
        EXPECT_TRUE(DecodeUtf8(line, [](char32_t) {})) << "line " << k << " is not UTF-8";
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

TEST(HelpTexts, Utf8CheckerRejectsMalformedInput) {
  // The table test above is only as good as this checker.
  EXPECT_TRUE(DecodeUtf8("\u3000～→", [](char32_t) {}));
  EXPECT_FALSE(DecodeUtf8("\xe3\x80", [](char32_t) {}));      // truncated
  EXPECT_FALSE(DecodeUtf8("\xc0\xaf", [](char32_t) {}));      // overlong
  EXPECT_FALSE(DecodeUtf8("\xed\xa0\x80", [](char32_t) {}));  // surrogate
  EXPECT_FALSE(DecodeUtf8("\x80", [](char32_t) {}));          // stray continuation
  EXPECT_EQ(HalfWidthCells("A\u3000～"), 5);
}

}  // namespace
}  // namespace korvel
