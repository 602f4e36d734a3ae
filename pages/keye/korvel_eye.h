// The Korvel Eye: each pixel recomputed from a weighted neighbourhood of the
// snapshot, pushed towards white (Light), black (Dark) or away from the channel
// medians (Both), then pulled back towards its own colour.
#pragma once

#include "image/planes.h"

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

// Called by the pass around each line so the page can show progress. It may read
// the planes but must not write them.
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
// progress may be null.
void KorvelEyePass(ImagePlanes& planes, int width, int height, int n,
                   const KorvelEyeSettings& settings, KorvelEyeProgress* progress);

}  // namespace korvel
