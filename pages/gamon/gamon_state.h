// The Gamon page's own settings: the six scale factors of its graphs and the
// limits their diamond switches keep them within.
#pragma once

namespace korvel {

// Every factor starts at 1 on entering the page and on the left reset mark.
struct GamonState {
  double rate = 1.0;   // multiplies the counts of the Gamon graph: 1 .. 64
  double red = 1.0;    // each-colour graph, red histogram: 0.25 .. 8
  double green = 1.0;  // each-colour graph, green histogram
  double blue = 1.0;   // each-colour graph, blue histogram
  double gray = 1.0;   // each-colour graph, gray histogram
  double tall = 1.0;   // all three histograms of the all-colour graph
};

// The page shows its view area at x2 when entered.
constexpr int kGamonEntryViewScale = 2;

void ResetGamonFactors(GamonState& state);

// A diamond switch doubles or halves its factor and stops at the ends of
// its range instead of leaving it.
double RateUp(double rate);
double RateDown(double rate);
double FactorUp(double factor);
double FactorDown(double factor);

}  // namespace korvel
