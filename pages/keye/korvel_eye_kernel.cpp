// Building the Korvel Eye profile, gain and limit table.
#include "pages/keye/korvel_eye_kernel.h"

#include <cmath>

namespace korvel {
namespace {

// Five successive multiplications, so that a base that is an exact binary
// fraction (h a power of two) gives an exact sixth power.
double SixthPower(double base) {
  double power = base;
  for (int i = 0; i < 5; ++i) power *= base;
  return power;
}

}  // namespace

double LimitStrength(int /*limitLevel*/) {
  return 0.5;
}

KorvelEyeKernel BuildKorvelEyeKernel(int window, int limitLevel) {
  KorvelEyeKernel kernel;
  kernel.window = window;
  kernel.half = window / 2;
  const int h = kernel.half;
  for (int k = 0; k <= h; ++k) {
    kernel.profile[k] = SixthPower(static_cast<double>(k) / h);
    kernel.profile[h + k] = SixthPower(static_cast<double>(h - k) / h);
  }
  double profileSum = 0.0;
  for (int k = 0; k < window; ++k) profileSum += kernel.profile[k];
  kernel.gain = profileSum * profileSum;
  const double strength = LimitStrength(limitLevel);
  for (int k = 0; k < kLimitTableSize; ++k) {
    kernel.limit[k] = 1.0 - strength * std::sqrt(std::sqrt(1.0 - k / 128.0));
  }
  return kernel;
}

}  // namespace korvel
