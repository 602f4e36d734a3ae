// The Develop page's colour operations: every row of the table on one
// pixel, and the pass over a small picture.
#include <gtest/gtest.h>

#include "pages/develop/colour_operations.h"
#include "pages/develop/develop_state.h"

namespace korvel {
namespace {

// One expected pixel: the operation number and the red, green and blue shown for it.
struct OperationCase {
  int operation;
  int red, green, blue;
};

// The pixel (200, 100, 50) under each operation.
TEST(ColourOperations, TableOnOnePixel) {
  // Operations 1 to 5 exchange channels; operation 1, for example, shows blue in red, red in green
  // and green in blue. Operations 6 to 12 replace chosen channels v with 255 - v: 6 turns red 200
  // into 55, and 12 reverses all three. Numbers outside 0..12 leave the pixel as it is.
  for (const OperationCase& c : {
           OperationCase{0, 200, 100, 50},
           {1, 50, 200, 100},
           {2, 100, 50, 200},
           {3, 200, 50, 100},
           {4, 50, 100, 200},
           {5, 100, 200, 50},
           {6, 55, 100, 50},
           {7, 200, 155, 50},
           {8, 200, 100, 205},
           {9, 200, 155, 205},
           {10, 55, 100, 205},
           {11, 55, 155, 50},
           {12, 55, 155, 205},
           {13, 200, 100, 50},  // outside the table: shown unchanged
           {-1, 200, 100, 50},
       }) {
    const ShownColour shown = ShowThrough(c.operation, 200, 100, 50);
    EXPECT_EQ(shown.red, c.red) << "operation " << c.operation;
    EXPECT_EQ(shown.green, c.green) << "operation " << c.operation;
    EXPECT_EQ(shown.blue, c.blue) << "operation " << c.operation;
  }
}

// Each input is cut to its low eight bits before the reversal. 300 keeps 44 and shows 211, -1
// keeps 255 and shows 0, and 256 keeps 0 and shows 255.
TEST(ColourOperations, UsesTheLowEightBits) {
  const ShownColour shown = ShowThrough(12, 300, -1, 256);
  EXPECT_EQ(shown.red, 255 - 44);
  EXPECT_EQ(shown.green, 0);
  EXPECT_EQ(shown.blue, 255);
}

TEST(ColourOperations, LabelsNameTheirNumbers) {
  // Each label starts with its own operation number.
  EXPECT_EQ(ColourOperationOf(0).label, "0 [R][G][B]");
  EXPECT_EQ(ColourOperationOf(3).label, "3 [R] G⇔B");
  EXPECT_EQ(ColourOperationOf(12).label, "12 (R)(G)(B)");
}

// A 3 x 2 picture: bytes come out blue, green, red, row 0 first, and the
// planes are left as they were.
TEST(ColourOperations, PassOverASmallPicture) {
  OwnedPlanes picture(3, 2);
  PlaneSetView view = picture.View();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      view.red.At(x, y) = 10 * x + y;
      view.green.At(x, y) = 100 + x;
      view.blue.At(x, y) = 200 + y;
    }
  }
  // Three bytes per pixel with no row padding: a 3-pixel row takes 9 bytes, so the buffer holds
  // exactly 18.
  std::vector<std::uint8_t> bytes(3 * 2 * 3, 0);
  ColourOperation(AsConst(view), 1, bytes);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Pixel (x, y) starts at byte 3 × (3y + x), with its bytes in blue, green, red order.
      const std::uint8_t* pixel = bytes.data() + 3 * (3 * y + x);
      EXPECT_EQ(pixel[2], 200 + y) << x << "," << y;     // red shows blue
      EXPECT_EQ(pixel[1], 10 * x + y) << x << "," << y;  // green shows red
      EXPECT_EQ(pixel[0], 100 + x) << x << "," << y;     // blue shows green
      // The planes are passed through a const view, and the pass must leave their values
      // untouched.
      EXPECT_EQ(view.red.At(x, y), 10 * x + y);
    }
  }
}

TEST(DevelopState, ChoosingAndResetting) {
  DevelopPageState page;
  SharedState shared;
  // Choosing an operation switches it on and sets the comment topic from the kind of operation: 5,
  // an exchange, gives Exchanges, and 6, a reversal, gives Reversals.
  SelectColourOperation(page, 5);
  EXPECT_TRUE(page.DevelopOperationOn);
  EXPECT_EQ(page.DevelopOperation, 5);
  EXPECT_EQ(page.DevelopCommentSelector, DevelopTopic::Exchanges);
  SelectColourOperation(page, 6);
  EXPECT_EQ(page.DevelopCommentSelector, DevelopTopic::Reversals);

  // Setting the topic to None first lets the checks below show that entry leaves the topic alone.
  // Entry clears the operation and both requests, and asks for the page introduction.
  page.DevelopCommentSelector = DevelopTopic::None;
  shared.KeepRequest = shared.SaveAsRequest = true;
  ResetDevelopOnEntry(page, shared);
  EXPECT_FALSE(page.DevelopOperationOn);
  EXPECT_EQ(page.DevelopOperation, 0);
  EXPECT_EQ(page.DevelopCommentSelector, DevelopTopic::None);
  EXPECT_FALSE(shared.KeepRequest);
  EXPECT_FALSE(shared.SaveAsRequest);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::DevelopIntroduction);

  SelectColourOperation(page, 12);
  shared.KeepRequest = shared.SaveAsRequest = true;
  // PageCommentRequest starts at None so the check below can show that the reset mark asks for no
  // page comment. Instead, the mark turns the topic to ResetMark.
  shared.PageCommentRequest = CommentRequest::None;
  ResetDevelopByMark(page, shared);
  EXPECT_FALSE(page.DevelopOperationOn);
  EXPECT_EQ(page.DevelopOperation, 0);
  EXPECT_EQ(page.DevelopCommentSelector, DevelopTopic::ResetMark);
  EXPECT_FALSE(shared.KeepRequest);
  EXPECT_FALSE(shared.SaveAsRequest);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::None);
}

}  // namespace
}  // namespace korvel
