// Placeholder until the channel statistics land.
#pragma once
namespace korvel {
struct ChannelStats {
  int lowB = 0, midB = 0, highB = 0, lowG = 0, midG = 0, highG = 0, lowR = 0, midR = 0, highR = 0;
  int pointLow = 0, pointMid = 0, pointHigh = 0;
};
}  // namespace korvel
