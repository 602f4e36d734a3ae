// Text fitting and Backspace on UTF-8 text, where a cut must never split a character.
#include "platform/dialogs/dialog_canvas.h"

#include <gtest/gtest.h>

#include "tests/support/fake_fonts.h"

namespace korvel {
namespace {

struct FitCase {
  const char* text;
  int maxWidth;  // the fake font advances 8 pixels per character
  const char* head;
  const char* tail;
};

TEST(DialogText, FitCutsWholeCharactersAtEitherEnd) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  const FitCase cases[] = {
      {"abcdefgh", 64, "abcdefgh", "abcdefgh"},  // fits exactly: unchanged
      {"abcdefgh", 40, "abcd…", "…efgh"},
      {"画像ファイル", 32, "画像フ…", "…ァイル"},
      {"/home/user/写真", 48, "/home…", "…er/写真"},
      {"abc", 4, "…", "…"},  // not even one character fits
      {"", 0, "", ""},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitText(fonts, kDialogFont, c.text, c.maxWidth), c.head) << c.text;
    EXPECT_EQ(FitTail(fonts, kDialogFont, c.text, c.maxWidth), c.tail) << c.text;
  }
}

TEST(DialogText, EraseLastCodePointRemovesOneCharacterOfAnyLength) {
  std::string text = "a画😀";  // 1, 3 and 4 bytes
  EraseLastCodePoint(text);
  EXPECT_EQ(text, "a画");
  EraseLastCodePoint(text);
  EXPECT_EQ(text, "a");
  EraseLastCodePoint(text);
  EraseLastCodePoint(text);
  EXPECT_EQ(text, "");
  std::string stray = "ab\x80\x80";  // continuation bytes without a lead byte
  EraseLastCodePoint(stray);
  EXPECT_EQ(stray, "a");
}

}  // namespace
}  // namespace korvel
