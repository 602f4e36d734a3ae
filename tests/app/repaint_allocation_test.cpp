// A repaint reuses the buffers of the paints before it: after a page's first
// paint, however often the window is painted again, no picture-sized block
// is allocated.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/allocation_counter.h"
#include "tests/support/app_session.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

using testing::AppSession;
using testing::LargeAllocations;
using testing::TempFolder;

struct PageTab {
  const char* name;
  int pageId;
  int x;  // the middle of its tab; Develop's tab shows on the Map page only
};

// In the order a user can walk them: Develop is entered from the Map page.
constexpr PageTab kPageTabs[] = {
    {"Top", kPageTop, 130},         {"Filter", kPageFilter, 190},   {"Fruit", kPageFruit, 250},
    {"Map", kPageMap, 310},         {"Develop", kPageDevelop, 370}, {"K.eye", kPageKeye, 430},
    {"Contour", kPageContour, 490}, {"Add", kPageAdd, 550},         {"Dyeing", kPageDyeing, 610},
    {"Dark", kPageDark, 670},       {"Gamon", kPageGamon, 730},
};
constexpr int kTabY = 16;
constexpr int kRepaints = 20;

struct RepaintAllocationTest : ::testing::TestWithParam<const char*> {
  TempFolder folder;
  AppSession session;

  std::string Picture() {
    const std::string name = GetParam();
    const std::string path = (folder / name).string();
    if (name.ends_with(".bmp")) {
      testing::WriteBmp(path, 960, 672);
    } else {
      // Larger than the canvas, so it is fitted as a photograph is.
      testing::WriteBytes(path, testing::EncodeJpeg(1200, 900, testing::GradientColor));
    }
    return path;
  }
};

TEST_P(RepaintAllocationTest, RepaintsOfEveryPageAllocateNoLargeBlock) {
  session.Start(Picture());
  for (const PageTab& page : kPageTabs) {
    session.Click(page.x, kTabY);  // the page's first paint
    ASSERT_EQ(session.Shared().PageId, page.pageId) << page.name;
    const std::size_t before = LargeAllocations();
    for (int paint = 0; paint < kRepaints; ++paint) session.Expose();
    EXPECT_EQ(LargeAllocations() - before, 0u) << "on the " << page.name << " page";
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, RepaintAllocationTest,
                         ::testing::Values("photo.bmp", "photo.jpg"),
                         [](const auto& info) { return std::string(info.param).substr(6); });

}  // namespace
}  // namespace korvel
