// Runs a check over all 2^24 triples of byte values, for tests that must
// hold for every colour.
#pragma once

namespace korvel::testing {

// Calls visit(red, green, blue) for every triple, red slowest.
template <class Visit>
void ForEveryByteTriple(Visit&& visit) {
  for (int red = 0; red < 256; ++red) {
    for (int green = 0; green < 256; ++green) {
      for (int blue = 0; blue < 256; ++blue) visit(red, green, blue);
    }
  }
}

}  // namespace korvel::testing
