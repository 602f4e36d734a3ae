// The Korvel Eye: each pixel recomputed from a weighted neighbourhood of the
// snapshot, pushed towards white (Light), black (Dark) or away from the channel
// medians (Both), then pulled back towards its own colour.
#pragma once

#include "image/planes.h"
#include "platform/worker_pool.h"

namespace korvel {

constexpr int kKorvelEyeLight = 5;
constexpr int kKorvelEyeBoth = 4;
constexpr int kKorvelEyeDark = 6;

struct KorvelEyeSettings {
  int variant = kKorvelEyeLight;
  int limitLevel = 2;  // the middle level, the only one the page offers

  // The 50 % points of the channel statistics (0..255); only Both reads them.
  int medianBlue = 0, medianGreen = 0, medianRed = 0;
};

// Called by the pass around each line so the page can show progress: for
// y = height down to 0, BeforeLine(y) then AfterLine(y), always on the thread
// that runs the pass. At BeforeLine(y) every row above y is finished, at
// AfterLine(y) row y as well, and from the first AfterLine on the whole frame is
// white. Rows further down may be half computed on other threads at that
// moment: read only the finished rows and the frame, and write no plane.
class KorvelEyeProgress {
 public:
  virtual ~KorvelEyeProgress() = default;
  virtual void BeforeLine(int y) = 0;
  virtual void AfterLine(int y) = 0;
  // Called while the snapshot is taken, before any line, once its rows
  // fromRow..toRow-1 are copied, so the page can show the picture from before
  // straight from them. It runs on whichever pool thread copied the rows,
  // several at once for different rows: read only those rows.
  virtual void Snapshotted(const PlaneSet& /*saved*/, int /*fromRow*/, int /*toRow*/) {}
};

// Computes plane row y of the work planes from the saved planes with window size
// n (even, 2..254), and whitens the frame: rows 0..h and height-h..height-1,
// columns 0..h and width-h..width-1, h = n / 2. Only rows h < y < height - h are
// computed; any other y just whitens the frame. width is at most the canvas width
// and height at most the rows the planes hold.
void KorvelEyeLine(ImagePlanes& planes, int width, int height, int n, int y,
                   const KorvelEyeSettings& settings);

// Snapshots the work planes, with their history, into the saved planes, then
// runs the lines from y = height (just above the picture: frame only) down to
// 0, reporting each one.
// The rows are shared out in bands over the pool's threads; the result does not
// depend on how many there are. progress may be null.
void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress,
                   WorkerPool& pool);
// The same on the calling thread alone.
void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress);

// The frame cells of plane row `row`, which every line leaves white: columns
// 0..left-1 and right..width-1 (the whole row for rows 0..h and height-h..
// height-1, h = n / 2).
struct KorvelEyeFrameSpan {
  int left = 0;
  int right = 0;
};
KorvelEyeFrameSpan KorvelEyeFrameOfRow(int width, int height, int n, int row);

}  // namespace korvel
