// Labels drawn in the system font fit their boxes and end before the
// image's left edge, in both languages: measured on the tables, and on the
// text that every page's paints really write, in the font the paint order
// gives it. Any text that starts left of the image, in whatever font, ends
// before it; a boxed text in either face stays clear of its frame, and a
// heading of the box beside it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/pages.h"
#include "pages/add/add_page.h"
#include "pages/contour/contour_page.h"
#include "pages/dark/dark_page.h"
#include "pages/develop/develop_page.h"
#include "pages/dyeing/dyeing_page.h"
#include "pages/filter/filter_page.h"
#include "pages/filter/filter_widgets.h"
#include "pages/fruit/fruit_page.h"
#include "pages/gamon/gamon_page.h"
#include "pages/keye/keye_page.h"
#include "pages/map/map_page.h"
#include "pages/top/top_page.h"
#include "tests/support/app_session.h"
#include "tests/support/shared_fonts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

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
    const bool label = row.kind == RowKind::Label || row.kind == RowKind::Heading;
    if (!label || row.font != LabelFont::Current) continue;
    for (Language language : {Language::Japanese, Language::English}) {
      const std::string_view text = Pick(language, row.japanese, row.english);
      const int left = row.x + 2;
      const int right = left + painter.TextWidth(text);
      ++measured;
      EXPECT_LE(right, kCanvasLeft) << page << " \"" << text << "\" runs under the image";
      if (row.kind == RowKind::Label) {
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

// A box that a label's text is written into; the text starts inside it.
// Glyph ink reaches the edges of the text cell, so the whole cell must stay
// clear of the columns the frame's edges cover.
struct Frame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = kLabelHeight;
  int leftCover = kFrameLeftCover;
  int rightCover = kFrameRightCover;
  // The frame colour list's rows, drawn over the column when it is shown,
  // are not boxes a heading stands beside.
  bool besideHeadings = true;
  bool Holds(int px, int py) const {
    return x <= px && px < x + width && y <= py && py < y + height;
  }
};

void AddFrame(std::vector<Frame>& frames, const ControlLook& look) {
  if (look.box == BoxStyle::Raised) frames.push_back({look.x, look.y, look.width});
}

template <class PageState>
void AddFrames(std::vector<Frame>& frames, std::span<const ControlRow<PageState>> table) {
  for (const ControlRow<PageState>& row : table) {
    if (row.kind == RowKind::Label) AddFrame(frames, row.Look());
  }
}

void AddFrames(std::vector<Frame>& frames, const KeypadLayout& keypad) {
  for (const KeypadKey& key : KeypadKeys(keypad)) {
    frames.push_back({key.box.x, key.box.y, key.box.width});
  }
}

void AddFrames(std::vector<Frame>& frames, const AppointReadoutLayout& readout) {
  for (const ControlLook& look :
       {readout.red, readout.green, readout.blue, readout.caption, readout.gray}) {
    AddFrame(frames, look);
  }
  if (readout.rangeLine) AddFrame(frames, *readout.rangeLine);
}

void AddFrameColourList(std::vector<Frame>& frames) {
  for (int k = 0; k < kFrameColourCount; ++k) {
    // One-pixel lines: they cover only their own column.
    frames.push_back({kFrameColourListLeft, kFrameColourListTop + k * kFrameColourRowHeight,
                      kFrameColourListRight - kFrameColourListLeft, kFrameColourRowHeight, 1, 0,
                      false});
  }
}

// Every box each page draws text into, from the tables and widget layouts
// the page paints from.
std::map<int, std::vector<Frame>> PageFrames() {
  std::map<int, std::vector<Frame>> frames;
  AddFrames(frames[kPageTop], TopPageControls());
  std::vector<Frame>& filter = frames[kPageFilter];
  AddFrames(filter, FilterPageControls());
  for (const ValueBox& box : {kStartBox, kEndBox, kPowerBox, kStepBox}) {
    filter.push_back({box.box.x, box.box.y, box.box.width});
  }
  AddFrames(filter, kFilterKeypad);
  AddFrames(frames[kPageFruit], FruitPageControls());
  AddFrames(frames[kPageMap], MapPageControls());
  AddFrameColourList(frames[kPageMap]);
  AddFrames(frames[kPageDevelop], DevelopPageControls());
  AddFrames(frames[kPageKeye], KeyePageControls());
  AddFrames(frames[kPageContour], ContourPageControls());
  AddFrames(frames[kPageContour], ContourKeypadLayout());
  AddFrames(frames[kPageContour], ContourReadoutLayout());
  AddFrames(frames[kPageAdd], AddPageControls());
  AddFrames(frames[kPageAdd], AddKeypadLayout());
  AddFrames(frames[kPageAdd], AddReadoutLayout());
  AddFrames(frames[kPageDyeing], DyeingPageControls());
  AddFrames(frames[kPageDark], DarkPageControls());
  std::vector<Frame>& gamon = frames[kPageGamon];
  AddFrames(gamon, GamonPageControls());
  AddFrameColourList(gamon);
  return frames;
}

// The innermost box holding the text's start: where boxes nest or touch,
// the one whose left edge is nearest.
const Frame* FrameOf(const std::vector<Frame>& frames, int x, int y) {
  const Frame* found = nullptr;
  for (const Frame& frame : frames) {
    if (frame.Holds(x, y) && (found == nullptr || frame.x > found->x)) found = &frame;
  }
  return found;
}

struct DrawnText {
  int x;
  int y;
  int width;
  int height;
  FaceKind face;
  int fontHeight;
  std::string text;
  auto operator<=>(const DrawnText&) const = default;
};

// Clicks that visit every page and bring up what some pages show only on
// demand: a typed calculator entry, the appointment read-out and range, the
// frame colour list, an operation on the Develop page. A step names either
// a page, whose tab it clicks, or a point.
struct Step {
  int page = -1;
  int x = 0;
  int y = 0;
};
constexpr Step Tab(int page) {
  return {page};
}
constexpr Step At(int x, int y) {
  return {-1, x, y};
}
constexpr Step kTour[] = {
    Tab(kPageFilter), At(50, 690),       At(50, 541),     At(50, 541),
    At(50, 541),      At(50, 541),                                      // step box, "8888"
    Tab(kPageFruit),  Tab(kPageMap),     At(400, 300),    At(50, 508),  // an area, the colour list
    At(50, 336),      At(50, 148),                                      // act: Develop, operation 1
    Tab(kPageKeye),   Tab(kPageContour), At(30, 92),      At(400, 300),
    At(600, 200),                                                       // appoint
    At(50, 559),      At(50, 559),       At(50, 559),     At(50, 559),  // "8888"
    Tab(kPageAdd),    At(30, 236),       At(400, 300),    At(600, 200),
    At(700, 500),                                                        // appoint a range
    At(50, 607),      At(50, 607),       At(50, 607),     At(50, 607),   // "8888"
    Tab(kPageDyeing), Tab(kPageDark),    Tab(kPageGamon), At(300, 200),  // a view area
};
constexpr Step kLanguageButton = At(50, 550);

// Texts that show only after the tour's clicks: one missing means the tour
// went astray and measured less than it should.
struct OnDemandText {
  int page;
  std::string_view japanese;
  std::string_view english;
};
constexpr OnDemandText kOnDemand[] = {
    {kPageFilter, "8888", "8888"},
    {kPageMap, "空の青", "sky blue"},
    {kPageDevelop, "1 R>G>B>R", "1 R>G>B>R"},
    {kPageContour, "濃淡値", "gray"},
    {kPageAdd, "濃淡値", "gray"},
    {kPageGamon, "空の青", "sky blue"},
};

bool Shows(const std::set<DrawnText>& drawn, std::string_view text) {
  for (const DrawnText& d : drawn) {
    if (d.text == text) return true;
  }
  return false;
}

// Everything the pages write during the tour, by the page active at the time.
std::map<int, std::set<DrawnText>> TourText(Language language) {
  std::map<int, std::set<DrawnText>> drawn;
  testing::TempFolder folder;
  const std::string picture = (folder / "picture.bmp").string();
  testing::WriteBmp(picture, 640, 480);
  testing::AppSession session;
  session.host.ListenToText([&](const TextRun& run) {
    drawn[session.Shared().PageId].insert({run.x, run.y, run.width, run.height, run.font.face,
                                           run.font.height, std::string(run.text)});
  });
  session.Start(picture);
  if (language == Language::English) session.Click(kLanguageButton.x, kLanguageButton.y);
  for (const Step& step : kTour) {
    if (step.page >= 0) {
      session.OpenPage(step.page);
    } else {
      session.Click(step.x, step.y);
    }
  }
  return drawn;
}

std::string FontName(const DrawnText& text) {
  return (text.face == FaceKind::System ? "system font " : "label font ") +
         std::to_string(text.fontHeight) + " px";
}

// A text outside every box, a heading or a caption, ends before the left
// edge of any box beside it on its rows: the edge covers its own column and
// the one before it.
void ExpectClearOfFrames(const std::vector<Frame>& frames, const DrawnText& text,
                         const std::string& what) {
  for (const Frame& frame : frames) {
    const bool sameRows = text.y < frame.y + frame.height && frame.y < text.y + text.height;
    if (!frame.besideHeadings || !sameRows || frame.x <= text.x) continue;
    EXPECT_LE(text.x + text.width, frame.x - frame.leftCover)
        << what << " runs under the box at x " << frame.x << ", y " << frame.y;
  }
}

void ExpectPagesTextFits(Language language) {
  const std::map<int, std::vector<Frame>> frames = PageFrames();
  std::map<int, std::set<DrawnText>> drawn = TourText(language);
  for (const OnDemandText& shown : kOnDemand) {
    EXPECT_TRUE(Shows(drawn[shown.page], Pick(language, shown.japanese, shown.english)))
        << "the tour never showed \"" << Pick(language, shown.japanese, shown.english) << "\"";
  }
  for (const PageTab& tab : PageTabs()) {
    const std::string name(tab.english);
    int boxed = 0;
    for (const DrawnText& text : drawn[tab.pageId]) {
      const std::string what = name + " \"" + text.text + "\" (" + FontName(text) + ", x " +
                               std::to_string(text.x) + ", y " + std::to_string(text.y) + ")";
      const int right = text.x + text.width;
      if (text.x < kCanvasLeft) {
        EXPECT_LE(right, kCanvasLeft) << what << " runs under the image";
      }
      // The tab row is drawn over whatever the page drew under it.
      if (text.x >= kCanvasLeft && text.y < kCanvasTop) continue;
      const Frame* frame = FrameOf(frames.at(tab.pageId), text.x, text.y);
      if (frame == nullptr) {
        ExpectClearOfFrames(frames.at(tab.pageId), text, what);
        continue;
      }
      ++boxed;
      EXPECT_GE(text.x, frame->x + frame->leftCover) << what << " starts under its box's left edge";
      EXPECT_LE(right, frame->x + frame->width - frame->rightCover)
          << what << " runs under its box's right edge";
      EXPECT_LE(text.y + text.height, frame->y + frame->height)
          << what << " runs under its box's bottom edge";
    }
    EXPECT_FALSE(drawn[tab.pageId].empty()) << name << " was never painted";
    EXPECT_GT(boxed, 0) << name << ": no boxed label measured";
  }
}

TEST(SystemFontLabels, EveryPageFitsInJapanese) {
  ExpectPagesTextFits(Language::Japanese);
}

TEST(SystemFontLabels, EveryPageFitsInEnglish) {
  ExpectPagesTextFits(Language::English);
}

}  // namespace
}  // namespace korvel
