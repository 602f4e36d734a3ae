// The Korvel Eye in its direct form: n x n double products per channel and pixel,
// added row by row in the stated order. Slow; the tests and the benchmark hold
// the program's pass against it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/planes.h"
#include "pages/keye/korvel_eye.h"

namespace korvel::reference {

// Kernel of the direct pass: n, half width h, weights stored row-major, and a 128-entry table of
// how much of the change a pixel keeps, indexed by its luminance's distance from 0 or 255.
struct DirectKernel {
  int n = 0;
  int h = 0;
  std::vector<double> weights;  // K[i][j] at i * n + j
  double limit[128] = {};
};

// Raises base to the sixth power with five multiplications; 0.5 gives 0.015625.
inline double SixthPower(double base) {
  double power = base;
  for (int i = 0; i < 5; ++i) power *= base;
  return power;
}

inline DirectKernel BuildDirectKernel(int n) {
  DirectKernel kernel;
  kernel.n = n;
  kernel.h = n / 2;
  const int h = kernel.h;
  // u rises from 0 at k = 0 to 1 at k = h, then falls back to 0 at 2h; u[h] is written twice, both
  // times as 1. For n = 5, h = 2 and u is 0, 1/64, 1, 1/64, 0, with u[5] left at 0.
  std::vector<double> u(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= h; ++k) {
    u[k] = SixthPower(static_cast<double>(k) / h);
    u[h + k] = SixthPower(static_cast<double>(h - k) / h);
  }
  kernel.weights.resize(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i) {
    // Each weight is the product of two profile values, so the first row and the first column are
    // all 0.
    for (int j = 0; j < n; ++j) kernel.weights[i * n + j] = u[j] * u[i];
  }
  // limit[0] is 0.5, and values rise toward 1 as k nears 128; limit[64] is about 0.58.
  for (int k = 0; k < 128; ++k) kernel.limit[k] = 1.0 - 0.5 * std::sqrt(std::sqrt(1.0 - k / 128.0));
  return kernel;
}

// Dark measures distance below 255, Both measures the offset from the channel's median, and any
// other variant uses the value as it is.
inline double Signal(int variant, std::int32_t value, int median) {
  if (variant == kKorvelEyeDark) return 255.0 - value;
  if (variant == kKorvelEyeBoth) return static_cast<double>(value) - median;
  return value;
}

// Truncates the sum toward zero, then maps it back with the inverse of Signal's mapping for the
// same variant.
inline std::int64_t Amplified(int variant, double acc, int median) {
  const auto truncated = static_cast<std::int64_t>(acc);
  if (variant == kKorvelEyeDark) return 255 - truncated;
  if (variant == kKorvelEyeBoth) return truncated + median;
  return truncated;
}

// Reads only planes.saved and writes only the centre pixel of planes.work, so the result does not
// depend on the order pixels are visited. The caller must keep x and y more than h from every
// edge, because the window's indices are not checked.
inline void DirectPixel(ImagePlanes& planes, const DirectKernel& kernel, int x, int y,
                        const KorvelEyeSettings& s) {
  // Channels 0, 1 and 2 are blue, green and red, so a[2] takes the red weight below.
  const int medians[3] = {s.medianBlue, s.medianGreen, s.medianRed};
  const std::size_t centre = static_cast<std::size_t>(y) * kCanvasWidth + x;
  std::int64_t a[3];
  for (int c = 0; c < 3; ++c) {
    const ChannelPlane& p = planes.saved.Channel(c);
    double acc = 0.0;
    for (int i = 0; i < kernel.n; ++i) {
      for (int j = 0; j < kernel.n; ++j) {
        const std::size_t at =
            static_cast<std::size_t>(y - kernel.h + i) * kCanvasWidth + (x - kernel.h + j);
        acc += kernel.weights[i * kernel.n + j] * Signal(s.variant, p[at], medians[c]);
      }
    }
    a[c] = Amplified(s.variant, acc, medians[c]);
  }
  double luminance = 0.299 * static_cast<double>(a[2]);
  luminance += 0.587 * static_cast<double>(a[1]);
  luminance += 0.114 * static_cast<double>(a[0]);
  const auto level = std::clamp<std::int64_t>(static_cast<std::int64_t>(luminance), 0, 255);
  // The table is read at the distance from the nearer extreme: level 200 reads limit[55].
  const double keep = kernel.limit[level < 128 ? level : 255 - level];
  for (int c = 0; c < 3; ++c) {
    const std::int64_t own = planes.saved.Channel(c)[centre];
    // With own 100, a 180 and keep 0.6, v is 148; then (148 + 1500) / 16 gives 103, so only a
    // sixteenth of the kept change remains.
    std::int64_t v = static_cast<std::int64_t>(static_cast<double>(a[c] - own) * keep) + own;
    v = (v + 15 * own) / 16;
    planes.work.Channel(c)[centre] = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, 255));
  }
}

inline void DirectFrame(ImagePlanes& planes, int width, int height, int h) {
  for (int c = 0; c < 3; ++c) {
    ChannelPlane& p = planes.work.Channel(c);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Paints 255 on every pixel DirectPixel skips: rows and columns 0 to h, and those from
        // height - h or width - h on. With h = 2 and height 10 that is rows 0, 1, 2, 8 and 9.
        if (y <= h || y >= height - h || x <= h || x >= width - h) p[y * kCanvasWidth + x] = 255;
      }
    }
  }
}

inline void DirectLine(ImagePlanes& planes, int width, int height, const DirectKernel& kernel,
                       int y, const KorvelEyeSettings& s) {
  // Renders one row without saving the planes, so planes.saved must already be filled; the frame
  // is painted again after each row.
  if (kernel.h < y && y < height - kernel.h) {
    for (int x = kernel.h + 1; x < width - kernel.h; ++x) DirectPixel(planes, kernel, x, y, s);
  }
  DirectFrame(planes, width, height, kernel.h);
}

// The whole pass, with the frame painted once at the end: nothing between the
// lines looks at it here.
inline void DirectPass(ImagePlanes& planes, int width, int height, int n,
                       const KorvelEyeSettings& s) {
  // Runs first, because every pixel reads from planes.saved.
  SaveWorkPlanes(planes, width, height);
  const DirectKernel kernel = BuildDirectKernel(n);
  // Goes from the bottom row up; since pixels read only the saved planes, any row order gives the
  // same values.
  for (int y = height - kernel.h - 1; y > kernel.h; --y) {
    for (int x = kernel.h + 1; x < width - kernel.h; ++x) DirectPixel(planes, kernel, x, y, s);
  }
  DirectFrame(planes, width, height, kernel.h);
}

}  // namespace korvel::reference
