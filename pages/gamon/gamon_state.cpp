// Gamon factor resets and switch steps.
#include "pages/gamon/gamon_state.h"

#include <algorithm>

namespace korvel {
namespace {

// Rate limits: from 1, six doublings reach 64, and RateUp at 64 stays at 64 because min(128, 64)
// is 64.
constexpr double kRateMin = 1.0;
constexpr double kRateMax = 64.0;
// Factor limits: two halvings take 1 to 0.25 and three doublings take it to 8.
constexpr double kFactorMin = 0.25;
constexpr double kFactorMax = 8.0;

}  // namespace

void ResetGamonFactors(GamonState& state) {
  // A default-constructed GamonState puts all six factors back to 1.
  state = GamonState{};
}

double RateUp(double rate) {
  return std::min(rate * 2.0, kRateMax);
}
double RateDown(double rate) {
  return std::max(rate * 0.5, kRateMin);
}
double FactorUp(double factor) {
  return std::min(factor * 2.0, kFactorMax);
}
double FactorDown(double factor) {
  return std::max(factor * 0.5, kFactorMin);
}

}  // namespace korvel
