// The Map page's click on the picture and its resets, followed by the
// paint's view-area update as the page runs them.
#include "pages/map/map_view.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct ClickCase {
  int x, y;
  int x0AfterClick, y0AfterClick;
  int x0AfterPaint, y0AfterPaint;
};

TEST(MapClick, CentresThenThePaintClamps) {
  for (const ClickCase& c : {
           // Window rectangle x 280 .. 520, y 220 .. 380.
           ClickCase{400, 300, 180, 324, 180, 324},
           ClickCase{1055, 300, 835, 324, 720, 324},     // right edge: ends at column 960
           ClickCase{105, 300, 0, 324, 0, 324},          // left edge
           ClickCase{400, 700, 400 - 220, 32, 180, 32},  // bottom: held at row 32
           ClickCase{400, 40, 180, 584, 180, 512},       // top: ends at row 672
       }) {
    ViewArea area{0, 0, 240, 160};
    CentreViewAreaOnClick(area, c.x, c.y);
    EXPECT_EQ(area.x0, c.x0AfterClick) << c.x << "," << c.y;
    EXPECT_EQ(area.y0, c.y0AfterClick) << c.x << "," << c.y;
    FineMove noMove = FineMove::None;
    ViewAreaUpdate(area, noMove, 4, 640, 480);
    EXPECT_EQ(area.x0, c.x0AfterPaint) << c.x << "," << c.y;
    EXPECT_EQ(area.y0, c.y0AfterPaint) << c.x << "," << c.y;
  }
}

TEST(MapClick, PictureBoundsAreOpen) {
  EXPECT_TRUE(OnMapPicture(101, 33));
  EXPECT_TRUE(OnMapPicture(1059, 703));
  for (auto [x, y] : {std::pair{100, 300}, {1060, 300}, {400, 32}, {400, 704}}) {
    EXPECT_FALSE(OnMapPicture(x, y)) << x << "," << y;
  }
}

TEST(MapResets, EntryAndMark) {
  MapPageState page{3, MapTopic::FineMove};
  SharedState shared;
  shared.viewArea = {40, 50, 240, 160};
  shared.FineMoveRequest = FineMove::Down;
  shared.ColourListShown = true;
  shared.ViewScale = 1;
  shared.KeepRequest = true;
  page.MapReturnFlag = true;
  ResetMapOnEntry(page, shared);
  EXPECT_EQ(shared.ViewScale, 4);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::MapIntroduction);
  EXPECT_EQ(page.FrameColour, 0);
  EXPECT_EQ(page.MapCommentSelector, MapTopic::FineMove);  // kept for the next paint
  EXPECT_EQ(shared.FineMoveRequest, FineMove::None);
  EXPECT_FALSE(shared.ColourListShown);
  EXPECT_EQ(shared.viewArea.x0, 40);  // the area stays where it was
  EXPECT_EQ(shared.viewArea.y0, 50);
  EXPECT_TRUE(shared.KeepRequest);
  EXPECT_TRUE(page.MapReturnFlag);

  page.FrameColour = 2;
  shared.ColourListShown = true;
  shared.FineMoveRequest = FineMove::Up;
  shared.PageCommentRequest = CommentRequest::None;
  ResetMapByMark(page, shared);
  EXPECT_EQ(shared.ViewScale, 1);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::None);
  EXPECT_EQ(page.FrameColour, 0);
  EXPECT_EQ(page.MapCommentSelector, MapTopic::ResetMark);
  EXPECT_EQ(shared.FineMoveRequest, FineMove::None);
  EXPECT_FALSE(shared.ColourListShown);
}

}  // namespace
}  // namespace korvel
