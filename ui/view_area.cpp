// Sizing, moving and clamping the shared view area, its frame and the list of
// frame colours.
#include "ui/view_area.h"

#include <algorithm>

#include "image/planes.h"

namespace korvel {
namespace {

constexpr int kFineMoveBase = 32;
constexpr int kDevelopedWidth = 960;
constexpr int kDevelopedHeight = 640;
// The canvas's top-left pixel on the window, and the window row just under
// the canvas's bottom line.
constexpr int kCanvasLeft = 100;
constexpr int kBelowCanvas = 704;

constexpr ColorRef kListGrey = Rgb(200, 200, 200);
constexpr int kListHitLeft = 4;
constexpr int kJapaneseNameX = 16;
constexpr int kEnglishNameX = 10;

constexpr std::array<std::string_view, kFrameColourCount> kJapaneseNames = {
    "赤", "黄", "空の青", "緑", "桃の白", "青",
};
constexpr std::array<std::string_view, kFrameColourCount> kEnglishNames = {
    "pure red", "yellow", "sky blue", "green", "pink white", "blue",
};

bool IsFrameColour(int k) {
  return k >= 0 && k < kFrameColourCount;
}

// Takes the min with the far bound first, then the max with 0, so 0 wins: W 1000 against the
// 960-wide canvas with x0 50 gives min(50, -40) = -40, then 0.
void ClampIntoCanvas(ViewArea& area) {
  area.x0 = std::max(std::min(area.x0, kCanvasWidth - area.W), 0);
  area.y0 = std::max(std::min(area.y0, kCanvasHeight - area.H), 0);
}

}  // namespace

// The max guards the division: a scale of 0 or below gives the full 32-pixel step.
int FineMoveStep(int viewScale) {
  return kFineMoveBase / std::max(viewScale, 1);
}

void ApplyFineMove(ViewArea& area, FineMove& fineMoveRequest, int step) {
  switch (fineMoveRequest) {
    case FineMove::Up:
      area.y0 += step;
      break;
    case FineMove::Left:
      area.x0 -= step;
      break;
    case FineMove::Right:
      area.x0 += step;
      break;
    case FineMove::Down:
      area.y0 -= step;
      break;
    default:
      break;
  }
  // Cleared even for None, so each request is carried out at most once.
  fineMoveRequest = FineMove::None;
}

ViewAreaSize ViewAreaSizeFor(int viewScale, int sourceWidth, int sourceHeight) {
  if (viewScale <= 1) {
    // A negative source size becomes 0; a 1200 x 500 picture gives 960 x 500.
    return {std::clamp(sourceWidth, 0, kCanvasWidth), std::clamp(sourceHeight, 0, kCanvasHeight)};
  }
  return {kDevelopedWidth / viewScale, kDevelopedHeight / viewScale};
}

void ViewAreaUpdate(ViewArea& area, FineMove& fineMoveRequest, int viewScale, int sourceWidth,
                    int sourceHeight) {
  // A copy of the old size, needed because W and H are overwritten just below.
  const ViewArea before = area;
  const ViewAreaSize size = ViewAreaSizeFor(viewScale, sourceWidth, sourceHeight);
  area.W = size.W;
  area.H = size.H;
  if (viewScale <= 1) {
    // The whole picture, which sits in the canvas's top-left corner.
    area.x0 = 0;
    // Rows count from the bottom, so the top-left corner puts y0 at the canvas height less H: a
    // 400-row picture gets y0 = 672 - 400 = 272.
    area.y0 = kCanvasHeight - area.H;
  } else {
    // Keep the centre the user chose when the size changes.
    area.x0 += before.W / 2 - area.W / 2;
    area.y0 += before.H / 2 - area.H / 2;
    // Clamped before the fine move as well, so the move starts from a position inside the canvas.
    ClampIntoCanvas(area);
  }
  ApplyFineMove(area, fineMoveRequest, FineMoveStep(viewScale));
  ClampIntoCanvas(area);
}

ColorRef FrameColourOf(int frameColour) {
  return kFrameColours[IsFrameColour(frameColour) ? frameColour : 0];
}

std::string_view FrameColourName(int frameColour, Language language) {
  const int k = IsFrameColour(frameColour) ? frameColour : 0;
  return Pick(language, kJapaneseNames[k], kEnglishNames[k]);
}

void ViewFrame(Painter& painter, const ViewArea& area, ColorRef colour) {
  const int left = area.x0 + kCanvasLeft;
  const int right = left + area.W;
  // With y0 at 0, the area's bottom row is at window y 703 and the frame line is at 704.
  const int bottom = kBelowCanvas - area.y0;
  const int top = bottom - area.H;
  painter.SelectPen(1, colour);
  painter.MoveTo(left, bottom);
  painter.LineTo(right, bottom);
  painter.LineTo(right, top);
  painter.LineTo(left, top);
  painter.LineTo(left, bottom);
}

void FrameColourList(Painter& painter, Language language) {
  // The bottom of the last row: 538 + 5 × 20 + 20 = 658.
  const int bottom = FrameColourListRow(kFrameColourCount - 1).bottom;
  painter.SelectPen(1, kListGrey);
  painter.MoveTo(kFrameColourListLeft, kFrameColourListTop);
  painter.LineTo(kFrameColourListRight, kFrameColourListTop);
  painter.LineTo(kFrameColourListRight, bottom);
  painter.LineTo(kFrameColourListLeft, bottom);
  painter.LineTo(kFrameColourListLeft, kFrameColourListTop);
  // Starts from row 1 because row 0's top is already the box's top edge.
  for (int k = 1; k < kFrameColourCount; ++k) {
    const int y = FrameColourListRow(k).top;
    painter.MoveTo(kFrameColourListLeft, y);
    painter.LineTo(kFrameColourListRight, y);
  }
  const int x = language == Language::English ? kEnglishNameX : kJapaneseNameX;
  for (int k = 0; k < kFrameColourCount; ++k) {
    painter.TextOut(x, FrameColourListRow(k).top, FrameColourName(k, language));
  }
}

int FrameColourListRowAt(int x, int y) {
  for (int k = 0; k < kFrameColourCount; ++k) {
    const Rect row = FrameColourListRow(k);
    // The hit box starts at x 4, left of the drawn box at 8. Because the test is strict, y 558,
    // the line between rows 0 and 1, hits neither row.
    if (Rect{kListHitLeft, row.top, row.right, row.bottom}.ContainsStrict(x, y)) return k;
  }
  return -1;
}

}  // namespace korvel
