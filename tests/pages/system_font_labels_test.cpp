// Labels drawn in the system font fit their boxes and end before the
// image's left edge, in both languages.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "pages/keye/keye_page.h"
#include "pages/top/top_page.h"
#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

template <class PageState>
void ExpectSystemFontLabelsFit(const char* page, std::span<const ControlRow<PageState>> table) {
  FontStore& fonts = testing::SharedFonts();
  Surface surface{10, 10};
  Painter painter{surface, fonts};
  const int cell = fonts.CellHeight(kSystemFont);
  int measured = 0;
  for (const ControlRow<PageState>& row : table) {
    if (row.code == kResetMarkCode || row.font != LabelFont::Current) continue;
    for (Language language : {Language::Japanese, Language::English}) {
      const std::string_view text = Pick(language, row.japanese, row.english);
      const int left = row.x + 2;
      const int right = left + painter.TextWidth(text);
      ++measured;
      EXPECT_LE(right, kCanvasLeft) << page << " \"" << text << "\" runs under the image";
      if (row.box == BoxStyle::Raised) {
        EXPECT_LE(right, row.x + row.width) << page << " \"" << text << "\" runs past its box";
        EXPECT_LE(row.y + row.textOffsetY + cell, row.y + kLabelHeight)
            << page << " \"" << text << "\" runs under its box's bottom edge";
      }
    }
  }
  EXPECT_GT(measured, 0) << page;
}

TEST(SystemFontLabels, TopPageLabelsFit) {
  ExpectSystemFontLabelsFit<TopPageState>("Top", TopPageControls());
}

TEST(SystemFontLabels, KeyePageLabelsFit) {
  ExpectSystemFontLabelsFit<KeyePageState>("K.eye", KeyePageControls());
}

}  // namespace
}  // namespace korvel
