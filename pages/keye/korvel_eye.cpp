// The Korvel Eye line and pass: signal, amplification, limiting and mixing.
#include "pages/keye/korvel_eye.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pages/keye/korvel_eye_kernel.h"
#include "pages/keye/korvel_eye_mix.h"
#include "pages/keye/korvel_eye_sums.h"

namespace korvel {
namespace {

// Rows per task of a pass: small enough that the threads finish together and
// the progress follows closely, large enough that handing out a band costs
// nothing next to computing it.
constexpr int kBandRows = kMaxBandLines;
// Rows per task of the snapshot copy.
constexpr int kCopyRows = 32;

std::int32_t* Row(PlaneSet& planes, int c, int row) {
  return planes.Channel(c).data() + static_cast<std::ptrdiff_t>(row) * kCanvasWidth;
}
const std::int32_t* Row(const PlaneSet& planes, int c, int row) {
  return planes.Channel(c).data() + static_cast<std::ptrdiff_t>(row) * kCanvasWidth;
}

// Whether every saved value of rows firstRow..lastRow is 0..255, across the
// whole canvas width that the window sums read.
bool RowsAreBytes(const PlaneSet& planes, int firstRow, int lastRow) {
  std::uint32_t bits = 0;
  for (int c = 0; c < 3; ++c) {
    for (int row = firstRow; row <= lastRow; ++row) {
      const std::int32_t* line = Row(planes, c, row);
      for (int x = 0; x < kCanvasWidth; ++x) bits |= static_cast<std::uint32_t>(line[x]);
    }
  }
  return bits <= 255u;
}

// A picture narrower than the window is frame across its whole width.
KorvelEyeFrameSpan FrameOfRow(int width, int height, int h, int row) {
  if (row <= h || row >= height - h) return {width, width};
  const int left = std::min(h + 1, width);
  return {left, std::max(width - h, left)};
}

void WhitenFrame(PlaneSet& work, int width, int height, int h, int firstRow, int lastRow) {
  for (int c = 0; c < 3; ++c) {
    for (int row = firstRow; row <= lastRow; ++row) {
      const KorvelEyeFrameSpan span = FrameOfRow(width, height, h, row);
      std::int32_t* line = Row(work, c, row);
      std::fill_n(line, span.left, 255);
      std::fill_n(line + span.right, width - span.right, 255);
    }
  }
}

// The lines top down to bottom of a band (only those h < y < height - h are
// computed); on byte planes with the page's window, the column sums of the
// whole band first (see PageBandColumns), otherwise line by line.
void ComputeBand(ImagePlanes& planes, int width, int height, const KorvelEyeKernel& kernel, int top,
                 int bottom, const LineSignals& signals, bool bytePlanes) {
  const int h = kernel.half;
  const int firstLine = std::max(bottom, h + 1);
  const int lastLine = std::min(top, height - h - 1);
  if (firstLine > lastLine) return;
  if (!PageBandSumsApply(kernel, bytePlanes)) {
    for (int y = lastLine; y >= firstLine; --y) {
      LineSums sums;
      for (int c = 0; c < 3; ++c) WindowSums(planes.saved.Channel(c), y, kernel, sums[c]);
      MixLine(planes, y, h + 1, width - h, sums, signals, kernel, bytePlanes);
    }
    return;
  }
  std::array<BandColumns, 3> columns;
  for (int c = 0; c < 3; ++c)
    PageBandColumns(planes.saved.Channel(c), lastLine, firstLine, columns[c]);
  for (int y = lastLine; y >= firstLine; --y) {
    LineSums sums;
    for (int c = 0; c < 3; ++c)
      PageWindowSumsFromColumns(columns[c], lastLine - y, kernel, sums[c]);
    MixLine(planes, y, h + 1, width - h, sums, signals, kernel, bytePlanes);
  }
}

// Copies rows firstRow..lastRow - 1 of the work planes into the saved planes
// and returns the bits of all their saved values across the canvas width:
// every line of a pass reads only the snapshot, so one look at it while it is
// taken tells whether the whole pass may use the byte path. The progress hears
// of each row while it is still in the copying thread's nearest cache.
std::uint32_t CopyRowsAndCollectBits(ImagePlanes& planes, int width, int firstRow, int lastRow,
                                     KorvelEyeProgress* progress) {
  std::uint32_t bits = 0;
  for (int row = firstRow; row < lastRow; ++row) {
    for (int c = 0; c < 3; ++c) {
      const std::int32_t* from = Row(planes.work, c, row);
      std::int32_t* to = Row(planes.saved, c, row);
      for (int x = 0; x < width; ++x) {
        to[x] = from[x];
        bits |= static_cast<std::uint32_t>(from[x]);
      }
      for (int x = width; x < kCanvasWidth; ++x) bits |= static_cast<std::uint32_t>(to[x]);
    }
    if (progress != nullptr) progress->Snapshotted(planes.saved, row, row + 1);
  }
  return bits;
}

// SaveWorkPlanes over width x height, shared over the pool; true when every
// saved value of the rows 0..height-1 is 0..255.
bool SnapshotAndCheckBytes(ImagePlanes& planes, int width, int height, WorkerPool& pool,
                           KorvelEyeProgress* progress) {
  const int tasks = (height + kCopyRows - 1) / kCopyRows;
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(std::max(tasks, 0)), 0u);
  pool.Run(tasks, [&](int task) {
    const int first = task * kCopyRows;
    bits[static_cast<std::size_t>(task)] =
        CopyRowsAndCollectBits(planes, width, first, std::min(first + kCopyRows, height), progress);
  });
  std::uint32_t all = 0;
  for (std::uint32_t b : bits) all |= b;
  return all <= 255u;
}

// Reports the lines of every band that is finished and has no unfinished band
// above it, top to bottom, on the thread that runs the pass.
class BandReporter {
 public:
  BandReporter(KorvelEyeProgress* progress, int height, int bands)
      : progress_(progress), height_(height), bands_(bands), done_(new std::atomic<bool>[bands]) {
    for (int b = 0; b < bands; ++b) done_[b].store(false, std::memory_order_relaxed);
  }
  // Called by whichever thread computed the band.
  void Finished(int band) { done_[band].store(true, std::memory_order_release); }
  void ReportFinishedLines() {
    if (progress_ == nullptr) return;
    while (next_ < bands_ && done_[next_].load(std::memory_order_acquire)) {
      const int top = BandTop(height_, next_);
      for (int y = top; y >= BandBottom(top); --y) {
        progress_->BeforeLine(y);
        progress_->AfterLine(y);
      }
      ++next_;
    }
  }

  static int BandTop(int height, int band) { return height - 1 - band * kBandRows; }
  static int BandBottom(int top) { return std::max(top - kBandRows + 1, 0); }

 private:
  KorvelEyeProgress* progress_;
  int height_;
  int bands_;
  std::unique_ptr<std::atomic<bool>[]> done_;
  int next_ = 0;
};

}  // namespace

void KorvelEyeLine(ImagePlanes& planes, int width, int height, int n, int y,
                   const KorvelEyeSettings& settings) {
  const KorvelEyeKernel kernel = BuildKorvelEyeKernel(n, settings.limitLevel);
  const int h = kernel.half;
  const bool bytePlanes =
      h < y && y < height - h && RowsAreBytes(planes.saved, y - h + 1, y + h - 1);
  ComputeBand(planes, width, height, kernel, y, y, SignalsFor(settings, kernel.gain), bytePlanes);
  WhitenFrame(planes.work, width, height, h, 0, height - 1);
}

void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress,
                   WorkerPool& pool) {
  const KorvelEyeKernel kernel = BuildKorvelEyeKernel(n, settings.limitLevel);
  const LineSignals signals = SignalsFor(settings, kernel.gain);
  const bool bytePlanes = SnapshotAndCheckBytes(planes, width, height, pool, progress);
  // The snapshot is the picture as it was, and carries its history along as
  // every copy between the plane sets does.
  planes.histories.saved = planes.histories.work;
  // The line just above the picture whitens the whole frame. No line writes a
  // frame cell after that, and every line only whitens the frame, so the frame
  // is white after every line, as after the line routine, without being
  // rewritten 673 times; and the threads computing the rows below never touch
  // what the progress may be showing.
  if (progress != nullptr) progress->BeforeLine(height);
  WhitenFrame(planes.work, width, height, kernel.half, 0, height - 1);
  if (progress != nullptr) progress->AfterLine(height);

  const int bands = (height + kBandRows - 1) / kBandRows;
  BandReporter reporter(progress, height, bands);
  pool.Run(
      bands,
      [&](int band) {
        const int top = BandReporter::BandTop(height, band);
        ComputeBand(planes, width, height, kernel, top, BandReporter::BandBottom(top), signals,
                    bytePlanes);
        reporter.Finished(band);
      },
      [&] { reporter.ReportFinishedLines(); });
  reporter.ReportFinishedLines();
}

void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress) {
  WorkerPool callerOnly(1);
  KorvelEyePass(planes, width, height, n, settings, progress, callerOnly);
}

KorvelEyeFrameSpan KorvelEyeFrameOfRow(int width, int height, int n, int row) {
  return FrameOfRow(width, height, n / 2, row);
}

}  // namespace korvel
