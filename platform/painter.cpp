// Pens, lines and bitmap copies of the drawing context.
#include "platform/painter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/pixel_rows.h"

namespace korvel {
namespace {

bool InDrawingSpace(int x, int y) {
  return std::abs(static_cast<std::int64_t>(x)) <= Painter::kMaxCoordinate &&
         std::abs(static_cast<std::int64_t>(y)) <= Painter::kMaxCoordinate;
}

// Steps 0..steps-1 of a line whose major axis starts at `start` and moves by
// `direction`; the steps whose position lies in [low, high] are returned as
// [first, last], so a line far outside the surface costs nothing.
struct StepRange {
  std::int64_t first;
  std::int64_t last;
};

StepRange StepsWithin(std::int64_t start, int direction, std::int64_t steps, std::int64_t low,
                      std::int64_t high) {
  const std::int64_t first = direction > 0 ? low - start : start - high;
  const std::int64_t last = direction > 0 ? high - start : start - low;
  return {std::max<std::int64_t>(first, 0), std::min<std::int64_t>(last, steps - 1)};
}

// The pixels [first, end) of count pixels drawn from x that fall on row y of
// the surface; empty when the row is off it.
struct RowClip {
  int first = 0;
  int end = 0;
};

RowClip ClipRow(const Surface& surface, int x, int y, int count) {
  if (y < 0 || y >= surface.height || count <= 0) return {};
  const std::int64_t first = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
  const std::int64_t end =
      std::min<std::int64_t>(count, static_cast<std::int64_t>(surface.width) - x);
  if (first >= end) return {};
  return {static_cast<int>(first), static_cast<int>(end)};
}

// Inclusive ranges of columns or rows, which may reach off the surface.
struct Span {
  std::int64_t first;
  std::int64_t last;
};

void FillClipped(Surface& surface, Span columns, Span rows, ColorRef color) {
  const std::int64_t left = std::max<std::int64_t>(columns.first, 0);
  const std::int64_t right = std::min<std::int64_t>(columns.last, surface.width - 1);
  const std::int64_t top = std::max<std::int64_t>(rows.first, 0);
  const std::int64_t bottom = std::min<std::int64_t>(rows.last, surface.height - 1);
  for (std::int64_t row = top; row <= bottom && left <= right; ++row) {
    ColorRef* line = surface.pixels.data() + static_cast<std::size_t>(row) * surface.width;
    std::fill(line + left, line + right + 1, color);
  }
}

}  // namespace

Painter::Painter(Surface& surface, FontStore& fonts) : surface_(surface), fonts_(fonts) {}

void Painter::SelectPen(int width, ColorRef color) {
  penWidth_ = std::clamp(width, 1, kMaxPenWidth);
  penColor_ = color;
}

void Painter::MoveTo(int x, int y) {
  currentX_ = x;
  currentY_ = y;
}

void Painter::LineTo(int x, int y) {
  if (InDrawingSpace(currentX_, currentY_) && InDrawingSpace(x, y)) {
    DrawLine(currentX_, currentY_, x, y);
  }
  MoveTo(x, y);
}

// Bresenham's line as a closed form: at major step i the minor offset is
// i * minor / major rounded to nearest, halves towards the end point. Each
// step is computed on its own, so clipping to the surface only narrows the
// range of steps and never shifts the pixels of the visible part.
void Painter::DrawLine(int x0, int y0, int x1, int y1) {
  const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t minor = xMajor ? std::abs(dy) : std::abs(dx);
  if (major == 0) return;  // the end point is excluded, so nothing is left
  const int majorDirection = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int minorDirection = (xMajor ? dy : dx) >= 0 ? 1 : -1;
  const std::int64_t majorStart = xMajor ? x0 : y0;
  const std::int64_t minorStart = xMajor ? y0 : x0;
  const int reachBefore = penWidth_ / 2;
  const int reachAfter = (penWidth_ - 1) / 2;
  const int majorSize = xMajor ? surface_.width : surface_.height;
  const StepRange steps =
      StepsWithin(majorStart, majorDirection, major, -reachAfter, majorSize - 1 + reachBefore);
  if (minor == 0) {
    // A level or upright line: its pen squares make up one rectangle.
    if (steps.first > steps.last) return;
    const std::int64_t a = majorStart + majorDirection * steps.first;
    const std::int64_t b = majorStart + majorDirection * steps.last;
    const Span along{std::min(a, b) - reachBefore, std::max(a, b) + reachAfter};
    const Span across{minorStart - reachBefore, minorStart + reachAfter};
    FillClipped(surface_, xMajor ? along : across, xMajor ? across : along, penColor_);
    return;
  }
  for (std::int64_t i = steps.first; i <= steps.last; ++i) {
    const std::int64_t along = majorStart + majorDirection * i;
    const std::int64_t across =
        minorStart + minorDirection * ((2 * i * minor + major) / (2 * major));
    if (xMajor) {
      StampPen(static_cast<int>(along), static_cast<int>(across));
    } else {
      StampPen(static_cast<int>(across), static_cast<int>(along));
    }
  }
}

void Painter::StampPen(int x, int y) {
  if (penWidth_ == 1) {
    surface_.Set(x, y, penColor_);
    return;
  }
  const int left = std::max(x - penWidth_ / 2, 0);
  const int right = std::min(x + (penWidth_ - 1) / 2, surface_.width - 1);
  const int top = std::max(y - penWidth_ / 2, 0);
  const int bottom = std::min(y + (penWidth_ - 1) / 2, surface_.height - 1);
  for (int row = top; row <= bottom; ++row) {
    ColorRef* line = surface_.pixels.data() + static_cast<std::size_t>(row) * surface_.width;
    std::fill(line + left, line + right + 1, penColor_);
  }
}

void Painter::Blit(const Dib& source, int x, int y, int width, int height, int sourceTop) {
  const std::size_t stride = static_cast<std::size_t>(std::max(source.RowStrideBytes(), 0));
  if (source.height <= 0 || source.bytes.size() < stride * source.height) return;
  if (sourceTop < 0 || sourceTop >= source.height) return;
  // 64-bit bounds, so positions far off the surface cannot overflow.
  const std::int64_t left = x;
  const std::int64_t top = y;
  const std::int64_t rows = std::min(height, source.height - sourceTop);
  const std::int64_t columns = std::min(width, source.width);
  const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
  const std::int64_t endColumn = std::min<std::int64_t>(columns, surface_.width - left);
  const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
  const std::int64_t endRow = std::min<std::int64_t>(rows, surface_.height - top);
  for (std::int64_t row = firstRow; row < endRow; ++row) {
    const std::uint8_t* from = source.ScreenRow(static_cast<int>(sourceTop + row));
    const std::int64_t rowStart = (top + row) * surface_.width + left;
    if (firstColumn >= endColumn) continue;
    BgrRowToPixels(from + 3 * firstColumn,
                   surface_.pixels.data() + static_cast<std::size_t>(rowStart + firstColumn),
                   static_cast<int>(endColumn - firstColumn));
  }
}

void Painter::PlaneRow(int x, int y, const std::int32_t* blue, const std::int32_t* green,
                       const std::int32_t* red, int count) {
  const RowClip clip = ClipRow(surface_, x, y, count);
  if (clip.first >= clip.end) return;
  ColorRef* row = surface_.pixels.data() + static_cast<std::size_t>(y) * surface_.width;
  PlaneRowToPixels(blue + clip.first, green + clip.first, red + clip.first, row + (x + clip.first),
                   clip.end - clip.first);
}

void Painter::FillRow(int x, int y, int count, ColorRef color) {
  if (count <= 0) return;
  FillClipped(surface_, {x, std::int64_t{x} + count - 1}, {y, y}, color);
}

}  // namespace korvel
