// The Korvel Eye line and pass: signal, amplification, limiting and mixing.
#include "pages/keye/korvel_eye.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "pages/keye/korvel_eye_kernel.h"
#include "pages/keye/korvel_eye_mix.h"
#include "pages/keye/korvel_eye_sums.h"

namespace korvel {
namespace {

// Whether every saved value of rows firstRow..lastRow is 0..255, across the
// whole canvas width that the window sums read.
bool RowsAreBytes(const PlaneSet& planes, int firstRow, int lastRow) {
  std::uint32_t bits = 0;
  for (int c = 0; c < 3; ++c) {
    for (int row = firstRow; row <= lastRow; ++row) {
      const std::int32_t* line =
          planes.Channel(c).data() + static_cast<std::ptrdiff_t>(row) * kCanvasWidth;
      for (int x = 0; x < kCanvasWidth; ++x) bits |= static_cast<std::uint32_t>(line[x]);
    }
  }
  return bits <= 255u;
}

// The frame cells of rows firstRow..lastRow: whole rows 0..h and height-h..
// height-1, and columns 0..h and width-h..width-1 of the rows in between (a
// picture narrower than the window is all frame).
void WhitenFrame(PlaneSet& work, int width, int height, int h, int firstRow, int lastRow) {
  const int left = std::min(h + 1, width);
  const int right = std::max(width - h, left);
  for (int c = 0; c < 3; ++c) {
    std::int32_t* plane = work.Channel(c).data();
    for (int row = firstRow; row <= lastRow; ++row) {
      std::int32_t* line = plane + static_cast<std::ptrdiff_t>(row) * kCanvasWidth;
      if (row <= h || row >= height - h) {
        std::fill_n(line, width, 255);
      } else {
        std::fill_n(line, left, 255);
        std::fill_n(line + right, width - right, 255);
      }
    }
  }
}

void ComputeRow(ImagePlanes& planes, int width, int height, const KorvelEyeKernel& kernel, int y,
                const LineSignals& signals, bool bytePlanes) {
  const int h = kernel.half;
  if (h < y && y < height - h) {
    LineSums sums;
    for (int c = 0; c < 3; ++c) WindowSums(planes.saved.Channel(c), y, kernel, bytePlanes, sums[c]);
    MixLine(planes, y, h + 1, width - h, sums, signals, kernel, bytePlanes);
  }
}

}  // namespace

void KorvelEyeLine(ImagePlanes& planes, int width, int height, int n, int y,
                   const KorvelEyeSettings& settings) {
  const KorvelEyeKernel kernel = BuildKorvelEyeKernel(n, settings.limitLevel);
  const int h = kernel.half;
  const bool bytePlanes =
      h < y && y < height - h && RowsAreBytes(planes.saved, y - h + 1, y + h - 1);
  ComputeRow(planes, width, height, kernel, y, SignalsFor(settings, kernel.gain), bytePlanes);
  WhitenFrame(planes.work, width, height, h, 0, height - 1);
}

void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress) {
  SaveWorkPlanes(planes, width, height);
  const KorvelEyeKernel kernel = BuildKorvelEyeKernel(n, settings.limitLevel);
  const LineSignals signals = SignalsFor(settings, kernel.gain);
  const int h = kernel.half;
  // Every line reads only the snapshot, which stays as it is for the whole pass;
  // one sweep over it, right after it is taken, is cheaper than checking each
  // line's rows.
  const bool bytePlanes = RowsAreBytes(planes.saved, 0, height - 1);
  for (int y = height; y >= 0; --y) {
    if (progress != nullptr) progress->BeforeLine(y);
    ComputeRow(planes, width, height, kernel, y, signals, bytePlanes);
    // The first line, just above the picture, whitens the whole frame, and
    // nothing else writes the work planes during the pass, so from then on each
    // line need only whiten its own row's frame cells: the frame is white after
    // every line, as after the line routine, without being rewritten 673 times,
    // which would take longer than the transform itself.
    if (y == height) {
      WhitenFrame(planes.work, width, height, h, 0, height - 1);
    } else {
      WhitenFrame(planes.work, width, height, h, y, y);
    }
    if (progress != nullptr) progress->AfterLine(y);
  }
}

}  // namespace korvel
