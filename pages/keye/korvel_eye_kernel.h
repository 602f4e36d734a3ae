// The weights and the limit table of the Korvel Eye for one window size.
#pragma once

#include <array>

namespace korvel {

// The window covers offsets -h..h-1 with h = n / 2; n is even and at most 254.
constexpr int kMaxKorvelEyeWindow = 254;
constexpr int kLimitTableSize = 128;

// Built once per pass; depends only on the window size and the limiting level.
struct KorvelEyeKernel {
  int window = 0;  // n
  int half = 0;    // h
  // u[k] = (1 - |k - h| / h)^6 for k = 0..n: zero at both ends, 1 at the centre.
  // The 2-D weight of row offset i - h and column offset j - h is u[i] * u[j].
  std::array<double, kMaxKorvelEyeWindow + 1> profile{};
  // The sum of all 2-D weights, (u[0] + ... + u[n-1])^2: the transform's gain.
  double gain = 0.0;
  // T[k] = 1 - c * sqrt(sqrt(1 - k / 128)): how much of the amplified change is
  // kept when the amplified luminance lies k steps from black or white.
  std::array<double, kLimitTableSize> limit{};
};

// The pull-back strength c of a limiting level. The page offers only the middle
// level 2 (c = 0.5); the weaker and stronger levels are not in use, so they get
// the middle strength too.
double LimitStrength(int limitLevel);

KorvelEyeKernel BuildKorvelEyeKernel(int window, int limitLevel);

}  // namespace korvel
