// The Korvel Eye at any size: separable window sums over bands of rows, each
// band reading the rows its windows reach above and below it, then the
// canvas pass's own amplification, limiting and mixing.
//
// The sums are the canvas's separable sums, column by column and then along
// the row, with the page's profile. For the window of 16 every weight and
// every partial sum of byte values is exact in double (see the canvas sums),
// so a picture that needed no fitting is summed to the same doubles as on the
// canvas, whatever the order, and meets it to the byte.
#include "pages/keye/korvel_eye_full.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "image/luminance.h"
#include "pages/keye/korvel_eye_kernel.h"
#include "pages/keye/korvel_eye_mix.h"
#include "pages/keye/korvel_eye_pixel.h"
#include "platform/expect.h"
#include "platform/vector_clones.h"

namespace korvel {
namespace {

constexpr int kPageWindow = 16;
// Rows of output per task: enough that the rows read above and below a band
// for its windows cost little beside the band itself.
constexpr int kBandRows = 48;

int Scaled(int canvasPixels, double ratio) {
  return static_cast<int>(std::lround(canvasPixels * ratio));
}

// One direction of the layout: where the ground starts and where the scaled
// canvas ends, for a picture of `full` pixels shown as `fitted` on a canvas
// side of `canvasSide`.
struct SideLayout {
  int ground = 0;
  int extent = 0;
};

SideLayout LayOutSide(int full, int fitted, int canvasSide, double ratio) {
  // The canvas takes the picture's size down to a multiple of 4 and whitens
  // its last column or row; a picture that fills the side has no ground.
  const int shown = fitted / 4 * 4;
  if (shown >= canvasSide) return {full, full};
  const int whitened = fitted - std::max(shown - 1, 0);
  return {std::max(full - Scaled(whitened, ratio), 0),
          full + Scaled(std::max(canvasSide - fitted, 0), ratio)};
}

// The column sums of one row: the held value plus each pair of rows k above
// and below, weighted by weight[k], for every column held.
KORVEL_EXACT_VECTOR_CLONES
void ColumnSums(const float* centre, std::ptrdiff_t stride, int width, const double* weight,
                int half, double* __restrict columns) {
  for (int x = 0; x < width; ++x) columns[x] = static_cast<double>(centre[x]);
  for (int k = 1; k < half; ++k) {
    const float* above = centre - k * stride;
    const float* below = centre + k * stride;
    for (int x = 0; x < width; ++x) {
      columns[x] += weight[k] * (static_cast<double>(above[x]) + static_cast<double>(below[x]));
    }
  }
}

// The window sums of columns first..last-1 from the column sums around them.
KORVEL_EXACT_VECTOR_CLONES
void RowSums(const double* __restrict columns, int first, int last, const double* weight, int half,
             double* __restrict sums) {
  for (int x = first; x < last; ++x) sums[x] = columns[x];
  for (int k = 1; k < half; ++k) {
    for (int x = first; x < last; ++x) sums[x] += weight[k] * (columns[x - k] + columns[x + k]);
  }
}

KorvelEyeKernel KernelOfWindow(int window, int limitLevel) {
  KORVEL_EXPECT(window <= kMaxKorvelEyeWindow, "the caller checks the window against the limit");
  return BuildKorvelEyeKernel(std::min(window, kMaxKorvelEyeWindow), limitLevel);
}

class PassAtSize {
 public:
  PassAtSize(const Dib& upright, const KorvelEyeSettings& settings, const KorvelEyeCanvas& canvas)
      : upright_(upright),
        layout_(LayoutAtSize(upright.width, upright.height, canvas)),
        kernel_(KernelOfWindow(layout_.window, settings.limitLevel)),
        ground_(canvas.ground) {
    const int h = kernel_.half;
    // The page's gain, whatever the window: at the page's window the ratio
    // is exactly 1 and the signals are the canvas's own.
    signals_ = SignalsFor(settings, BuildKorvelEyeKernel(kPageWindow, 2).gain);
    for (ChannelSignal& signal : signals_) signal.scale *= GainRatioOfWindow(layout_.window);
    firstRow_ = h;
    endRow_ = std::min(layout_.extentHeight - h - 1, upright.height);
    firstColumn_ = h + 1;
    endColumn_ = std::min(layout_.extentWidth - h, upright.width);
    // The row sums reach h - 1 columns beyond the last computed one.
    held_ = std::min(layout_.extentWidth, upright.width + h);
  }

  // Rows first..last-1 of the result, top first.
  void Band(int first, int last, Dib& out) const {
    const int top = std::max(first, firstRow_);
    const int bottom = std::min(last, endRow_);
    for (int y = first; y < last; ++y) {
      if (y < top || y >= bottom) std::fill_n(out.ScreenRow(y), out.width * 3, std::uint8_t{255});
    }
    if (top >= bottom) return;
    const int reach = kernel_.half - 1;
    const Held held = Hold(top - reach, bottom + reach);
    std::vector<double> columns(static_cast<std::size_t>(held_));
    std::vector<double> sums(static_cast<std::size_t>(held_) * 3);
    const double* weight = kernel_.profile.data() + kernel_.half;
    for (int y = top; y < bottom; ++y) {
      for (int c = 0; c < 3; ++c) {
        ColumnSums(held.At(c, y), held_, held_, weight, kernel_.half, columns.data());
        RowSums(columns.data(), firstColumn_, std::max(endColumn_, firstColumn_), weight,
                kernel_.half, sums.data() + static_cast<std::size_t>(c) * held_);
      }
      MixRow(held, y, sums, out.ScreenRow(y));
    }
  }

  int Rows() const { return upright_.height; }

 private:
  // The picture's rows from..to-1 as the pass reads them, one float plane
  // per channel: the picture's values, and the ground beyond them.
  struct Held {
    int from = 0;
    std::size_t stride = 0;
    std::size_t rows = 0;
    std::vector<float> values;
    const float* At(int c, int y) const {
      return values.data() + (static_cast<std::size_t>(c) * rows + (y - from)) * stride;
    }
    float* At(int c, int y) { return const_cast<float*>(std::as_const(*this).At(c, y)); }
  };

  Held Hold(int from, int to) const {
    Held held;
    held.from = from;
    held.stride = static_cast<std::size_t>(held_);
    held.rows = static_cast<std::size_t>(to - from);
    held.values.resize(3 * held.rows * held.stride);
    for (int y = from; y < to; ++y) {
      const bool pictureRow = y < layout_.groundRow;
      const int pictureEnd = pictureRow ? layout_.groundColumn : 0;
      const std::uint8_t* row = pictureRow ? upright_.ScreenRow(y) : nullptr;
      for (int c = 0; c < 3; ++c) {
        float* line = held.At(c, y);
        for (int x = 0; x < pictureEnd; ++x) line[x] = row[x * 3 + c];
        std::fill(line + pictureEnd, line + held_, static_cast<float>(ground_[c]));
      }
    }
    return held;
  }

  void MixRow(const Held& held, int y, const std::vector<double>& sums, std::uint8_t* out) const {
    const int end = std::max(endColumn_, firstColumn_);
    const int width = upright_.width;
    std::fill_n(out, std::min(firstColumn_, width) * 3, std::uint8_t{255});
    if (end < width) std::fill_n(out + end * 3, (width - end) * 3, std::uint8_t{255});
    for (int x = firstColumn_; x < end; ++x) {
      std::int32_t amplified[3];
      for (int c = 0; c < 3; ++c) {
        const ChannelSignal& s = signals_[c];
        const double sum = sums[static_cast<std::size_t>(c) * held_ + x];
        amplified[c] = s.base + s.sign * static_cast<std::int32_t>(s.scale * sum + s.offset);
      }
      const double keep =
          kernel_
              .limit[ByteLimitIndex(LuminanceStepwise(amplified[2], amplified[1], amplified[0]))];
      for (int c = 0; c < 3; ++c) {
        const auto own = static_cast<std::int32_t>(held.At(c, y)[x]);
        out[x * 3 + c] = static_cast<std::uint8_t>(Mixed(amplified[c], own, keep));
      }
    }
  }

  const Dib& upright_;
  KorvelEyeLayout layout_;
  KorvelEyeKernel kernel_;
  std::array<int, 3> ground_;
  LineSignals signals_{};
  int firstRow_ = 0, endRow_ = 0;
  int firstColumn_ = 0, endColumn_ = 0;
  int held_ = 0;
};

}  // namespace

KorvelEyeLayout LayoutAtSize(int width, int height, const KorvelEyeCanvas& canvas) {
  KORVEL_EXPECT(canvas.pictureWidth > 0 && canvas.pictureHeight > 0, "a canvas picture has a size");
  KorvelEyeLayout layout;
  layout.ratio = static_cast<double>(width) / canvas.pictureWidth;
  layout.window = std::max(kPageWindow, 2 * static_cast<int>(std::lround(8 * layout.ratio)));
  const SideLayout across = LayOutSide(width, canvas.pictureWidth, kCanvasWidth, layout.ratio);
  const SideLayout down = LayOutSide(height, canvas.pictureHeight, kCanvasHeight, layout.ratio);
  layout.groundColumn = across.ground;
  layout.extentWidth = across.extent;
  layout.groundRow = down.ground;
  layout.extentHeight = down.extent;
  return layout;
}

double GainRatioOfWindow(int window) {
  return BuildKorvelEyeKernel(kPageWindow, 2).gain / BuildKorvelEyeKernel(window, 2).gain;
}

Dib KorvelEyeAtSize(const Dib& upright, const KorvelEyeSettings& settings,
                    const KorvelEyeCanvas& canvas, WorkerPool& pool,
                    const std::function<void(int done, int total)>& progress) {
  const PassAtSize pass(upright, settings, canvas);
  Dib out = Dib::Create(upright.width, upright.height);
  const int bands = (pass.Rows() + kBandRows - 1) / kBandRows;
  std::atomic<int> finished{0};
  pool.Run(
      bands,
      [&](int band) {
        const int first = band * kBandRows;
        pass.Band(first, std::min(first + kBandRows, pass.Rows()), out);
        finished.fetch_add(1, std::memory_order_relaxed);
      },
      [&] {
        if (progress) progress(finished.load(std::memory_order_relaxed), bands);
      });
  if (progress) progress(bands, bands);
  return out;
}

}  // namespace korvel
