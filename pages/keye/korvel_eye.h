// Placeholder until the transform lands.
#pragma once
#include "image/planes.h"
namespace korvel {
struct KorvelEyeSettings {
  int variant = 5;
  int limitLevel = 2;
  int medianBlue = 0, medianGreen = 0, medianRed = 0;
};
class KorvelEyeProgress {
 public:
  virtual ~KorvelEyeProgress() = default;
  virtual void BeforeLine(int y) = 0;
  virtual void AfterLine(int y) = 0;
};
void KorvelEyePass(ImagePlanes& planes, int width, int height, int n, const KorvelEyeSettings& s,
                   KorvelEyeProgress* progress);
}  // namespace korvel
