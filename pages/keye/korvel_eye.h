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
};

// Computes plane row y of the work planes from the saved planes with window size
// n (even, 2..254), and whitens the frame: rows 0..h and height-h..height-1,
// columns 0..h and width-h..width-1, h = n / 2. Only rows h < y < height - h are
// computed; any other y just whitens the frame. width is at most the canvas width
// and height at most the rows the planes hold.
void KorvelEyeLine(ImagePlanes& planes, int width, int height, int n, int y,
                   const KorvelEyeSettings& settings);

// Snapshots the work planes into the saved planes, then runs the lines from
// y = height (just above the picture: frame only) down to 0, reporting each one.
// The rows are shared out in bands over the pool's threads; the result does not
// depend on how many there are. progress may be null.
void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress,
                   WorkerPool& pool);
// The same on the calling thread alone.
void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress);

// Stores the frame cells of rows fromRow..toRow-1 of the work planes into the
// canvas bytes, as StoreWorkRowsToBitmap would, and reads no other cell: during
// a pass those may be being written.
void StoreFrameRowsToBitmap(const ImagePlanes& planes, CanvasBytes bytes, int width, int height,
                            int n, int fromRow, int toRow);

}  // namespace korvel
