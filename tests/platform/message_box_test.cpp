// Message box answers by keyboard and mouse, its layout and its drawing.
#include "platform/dialogs/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_canvas.h"
#include "platform/surface.h"
#include "tests/support/fake_fonts.h"

namespace korvel {
namespace {

// Every box here is laid out in an area the size of the client area, so the surfaces drawn on
// share the frame's coordinates.
constexpr int kAreaWidth = kClientWidth;
constexpr int kAreaHeight = kClientHeight;

// One keyboard run for a box style: every key but the last must leave the box open, and the last
// must close it with the expected answer.
struct KeyCase {
  const char* name;
  MessageBoxStyle style;
  std::vector<DialogKey> keys;  // the last one ends the box
  MessageBoxAnswer expected;
};

// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class MessageBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MessageBoxKeys, LastKeyEndsWithExpectedAnswer) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  const KeyCase& c = GetParam();
  MessageBoxModel box(fonts, "確認", "終了してもよろしいですか", c.style, kAreaWidth, kAreaHeight);
  // Checking Done before each key catches a box that closes too early, for example on the first
  // Tab of TabTwiceWrapsToYes.
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    EXPECT_FALSE(box.Done()) << "ended before key " << i;
    box.OnKey(c.keys[i]);
  }
  EXPECT_TRUE(box.Done());
  EXPECT_EQ(box.Answer(), c.expected);
}

// Focus starts on Yes: Right moves it to No, Left from Yes wraps round to No, and two Tabs come
// back to Yes. Escape answers No whatever the focus. An Ok box answers Ok to both Enter and
// Escape, and other keys leave it open.
const KeyCase kKeyCases[] = {
    {"EnterIsYes", MessageBoxStyle::YesNoQuestion, {DialogKey::Enter}, MessageBoxAnswer::Yes},
    {"EscapeIsNo", MessageBoxStyle::YesNoQuestion, {DialogKey::Escape}, MessageBoxAnswer::No},
    {"RightThenEnterIsNo",
     MessageBoxStyle::YesNoQuestion,
     {DialogKey::Right, DialogKey::Enter},
     MessageBoxAnswer::No},
    {"LeftWrapsToNo",
     MessageBoxStyle::YesNoQuestion,
     {DialogKey::Left, DialogKey::Enter},
     MessageBoxAnswer::No},
    {"TabTwiceWrapsToYes",
     MessageBoxStyle::YesNoQuestion,
     {DialogKey::Tab, DialogKey::Tab, DialogKey::Enter},
     MessageBoxAnswer::Yes},
    {"EscapeAfterFocusMoveStillNo",
     MessageBoxStyle::YesNoQuestion,
     {DialogKey::Left, DialogKey::Escape},
     MessageBoxAnswer::No},
    {"OkByEnter", MessageBoxStyle::Ok, {DialogKey::Enter}, MessageBoxAnswer::Ok},
    {"OkByEscape", MessageBoxStyle::Ok, {DialogKey::Escape}, MessageBoxAnswer::Ok},
    {"OkIgnoresArrowsAndOtherKeys",
     MessageBoxStyle::Ok,
     {DialogKey::Right, DialogKey::Up, DialogKey::Backspace, DialogKey::Enter},
     MessageBoxAnswer::Ok},
};

// The generator turns each case name into the test's suffix, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Integer midpoint of a rectangle, used to press well inside a button rather than on its edge.
int CentreX(const Rect& r) {
  return (r.left + r.right) / 2;
}
int CentreY(const Rect& r) {
  return (r.top + r.bottom) / 2;
}

// Typing y or N answers at once, in either case. The Ok box has no such letters, so n leaves it
// open.
TEST(MessageBoxInput, YAndNAnswerAYesNoBoxButNotAnOkBox) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  MessageBoxModel yes(fonts, "Plese make sure", "Close?", MessageBoxStyle::YesNoQuestion,
                      kAreaWidth, kAreaHeight);
  yes.OnText("y");
  EXPECT_EQ(yes.Answer(), MessageBoxAnswer::Yes);
  MessageBoxModel no(fonts, "Plese make sure", "Close?", MessageBoxStyle::YesNoQuestion, kAreaWidth,
                     kAreaHeight);
  no.OnText("N");
  EXPECT_EQ(no.Answer(), MessageBoxAnswer::No);
  MessageBoxModel ok(fonts, "PutBmp", "failed", MessageBoxStyle::Ok, kAreaWidth, kAreaHeight);
  ok.OnText("n");
  EXPECT_FALSE(ok.Done());
}

TEST(MessageBoxInput, ClickCountsOnlyWhenPressedAndReleasedOnTheSameButton) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  MessageBoxModel box(fonts, "確認", "終了してもよろしいですか", MessageBoxStyle::YesNoQuestion,
                      kAreaWidth, kAreaHeight);
  // Button 0 is Yes and button 1 is No, matching the labels checked in the layout test.
  const Rect yes = box.ButtonRect(0);
  const Rect no = box.ButtonRect(1);
  // Press on Yes, slide off to No: nothing is answered.
  box.OnMouseDown(CentreX(yes), CentreY(yes), 1);
  box.OnMouseUp(CentreX(no), CentreY(no));
  EXPECT_FALSE(box.Done());
  // A press outside any button does nothing either.
  box.OnMouseDown(box.Frame().left + 2, box.Frame().top + 40, 1);
  box.OnMouseUp(box.Frame().left + 2, box.Frame().top + 40);
  EXPECT_FALSE(box.Done());
  // The button's edges count: its top-left pixel is inside.
  box.OnMouseDown(no.left, no.top, 1);
  box.OnMouseUp(no.left, no.top);
  EXPECT_TRUE(box.Done());
  EXPECT_EQ(box.Answer(), MessageBoxAnswer::No);
}

TEST(MessageBoxInput, CloseRequestCancels) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  MessageBoxModel question(fonts, "確認", "?", MessageBoxStyle::YesNoQuestion, kAreaWidth,
                           kAreaHeight);
  question.OnKey(DialogKey::Left);  // focus on No must not matter
  // Cancel answers No whatever the focus, and after that the answer stays fixed.
  question.Cancel();
  EXPECT_TRUE(question.Done());
  EXPECT_EQ(question.Answer(), MessageBoxAnswer::No);
  // Keys after the end change nothing.
  question.OnKey(DialogKey::Enter);
  EXPECT_EQ(question.Answer(), MessageBoxAnswer::No);
}

TEST(MessageBoxLayout, CentredWithButtonsInsideInTheTextsLanguage) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  MessageBoxModel japanese(fonts, "確認", "一行目\n二行目\n三行目", MessageBoxStyle::YesNoQuestion,
                           kAreaWidth, kAreaHeight);
  MessageBoxModel english(fonts, "Plese make sure", "Close?", MessageBoxStyle::YesNoQuestion,
                          kAreaWidth, kAreaHeight);
  EXPECT_EQ(japanese.ButtonLabel(0), "はい");
  EXPECT_EQ(japanese.ButtonLabel(1), "いいえ");
  EXPECT_EQ(english.ButtonLabel(0), "Yes");
  EXPECT_EQ(english.ButtonLabel(1), "No");
  // Three lines make a taller box than one.
  EXPECT_GT(HeightOf(japanese.Frame()), HeightOf(english.Frame()));
  for (const MessageBoxModel* box : {&japanese, &english}) {
    const Rect f = box->Frame();
    // A centred frame has left + right equal to the area width. The tolerance of 1 lets an odd
    // leftover pixel fall on either side: a 300-wide frame in 801 pixels sits at 250..550, and 250
    // + 550 is 800.
    EXPECT_LE(std::abs((f.left + f.right) - kAreaWidth), 1);
    EXPECT_LE(std::abs((f.top + f.bottom) - kAreaHeight), 1);
    // Yes lies left of No with no overlap, and every button must sit strictly inside the frame's
    // edges.
    EXPECT_LE(box->ButtonRect(0).right, box->ButtonRect(1).left);
    for (int i = 0; i < box->ButtonCount(); ++i) {
      const Rect b = box->ButtonRect(i);
      EXPECT_TRUE(f.left < b.left && b.right < f.right && f.top < b.top && b.bottom < f.bottom);
    }
  }
}

TEST(MessageBoxLayout, VeryLongLineStaysWithinTheArea) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  // Each x is 8 pixels wide in the block font, so the line is far wider than the area, yet the
  // frame must still be clamped to it.
  const std::string longLine(400, 'x');  // 3200 pixels with the fake font
  MessageBoxModel box(fonts, "PutBmp", longLine, MessageBoxStyle::Ok, kAreaWidth, kAreaHeight);
  EXPECT_GE(box.Frame().left, 0);
  EXPECT_LE(box.Frame().right, kAreaWidth);
  Surface surface(kAreaWidth, kAreaHeight);
  box.Draw(surface);  // the line is cut, never drawn past the box
  for (int y = 0; y < kAreaHeight; ++y) {
    // Six columns right of the frame lies past both the frame and its shadow, so any ink there
    // would be text spilling out of the box.
    EXPECT_EQ(surface.At(box.Frame().right + 6, y), kWhite) << "y " << y;
  }
}

TEST(MessageBoxDrawing, QuestionBoxShowsIconTitleStripAndLeavesTheRestAlone) {
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  Surface surface(kAreaWidth, kAreaHeight);
  MessageBoxModel question(fonts, "確認", "終了してもよろしいですか",
                           MessageBoxStyle::YesNoQuestion, kAreaWidth, kAreaHeight);
  question.Draw(surface);
  const Rect f = question.Frame();
  // Three pixels in from the top-right corner lies in the title strip, and the frame's last row is
  // border.
  EXPECT_EQ(surface.At(f.right - 3, f.top + 3), dialog_colors::kTitleStrip);
  EXPECT_EQ(surface.At(f.left, f.bottom - 1), dialog_colors::kBorder);
  // The circle of the question icon, a disc of radius 16 with a mark on it.
  int iconPixels = 0;
  for (int y = f.top; y < f.bottom; ++y) {
    for (int x = f.left; x < f.right; ++x) {
      iconPixels += surface.At(x, y) == dialog_colors::kQuestionIcon;
    }
  }
  // A disc of radius 16 covers about 804 pixels. The threshold of 300 leaves room for the mark
  // drawn over it in another colour.
  EXPECT_GT(iconPixels, 300);
  // Outside the box and its shadow nothing changes.
  EXPECT_EQ(surface.At(f.left - 1, f.top), kWhite);
  EXPECT_EQ(surface.At(f.right + 5, f.bottom + 5), kWhite);

  Surface plain(kAreaWidth, kAreaHeight);
  MessageBoxModel ok(fonts, "PutBmp", "ピクセルデータの書き込みに失敗しました", MessageBoxStyle::Ok,
                     kAreaWidth, kAreaHeight);
  ok.Draw(plain);
  int okIconPixels = 0;
  // The Ok box draws no question icon, so that colour must not appear anywhere on its surface.
  for (ColorRef c : plain.pixels) okIconPixels += c == dialog_colors::kQuestionIcon;
  EXPECT_EQ(okIconPixels, 0);
}

}  // namespace
}  // namespace korvel
