// Gradational colour along the gray values: the range f..t is cut into six
// segments whose ends carry seven nod colours, and each pixel in the range
// mixes the colour interpolated for its gray into its own colour.
#pragma once

#include <array>

#include "image/plane_view.h"
#include "ui/gray_range.h"

namespace korvel {

struct NodColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const NodColour&) const = default;
};

constexpr int kNodColourCount = 7;
using NodColourSet = std::array<NodColour, kNodColourCount>;

// Sets A, B and C; nod colour 1 belongs to the smallest grays.
const std::array<NodColourSet, 3>& BuiltInNodColourSets();

enum AddLevel : int {
  kAddLevelNone = 0,
  kAddLevelSoft = 1,
  kAddLevelMiddle = 2,
  kAddLevelHard = 3,
  kAddLevelBelt = 4,
};

// The level belt spans x 8..92; its mix weights always add up to 84.
constexpr int kLevelBeltLeft = 8;
constexpr int kLevelBeltRight = 92;

struct AddColourState {
  GrayRange range;
  int level = kAddLevelNone;  // lives for one paint
  int ownWeight = 7;          // the weights persist for the whole run
  int colourWeight = 1;
  int addRequest = 0;  // lives for one paint
  int baseSaveRequest = 0;
  int baseReloadRequest = 0;
  int setClass = 1;     // shown by the "%d→" label; 2 loads the built-in sets
  int selectedSet = 1;  // always set A
  NodColourSet nodColours{};
};

// Entering the page: a fresh range, appointing off, and the current image
// becomes the base image at the next paint.
void ResetAddPage(AddColourState& state, AppointReadout& readout);
// The left reset mark: as the entry, but the base image comes back instead of
// being rewritten.
void FullResetAdd(AddColourState& state, AppointReadout& readout);
// The right reset mark: the base image comes back and the appointment is
// forgotten; the range, the level and appointing stay.
void ModeResetAdd(AddColourState& state, AppointReadout& readout);

// Soft, middle or hard: start again from the base image and mix once.
void ClickAddLevel(AddColourState& state, int level);
// The level belt at x (8 < x < 92): the weights split at x.
void ClickLevelBelt(AddColourState& state, int x);
// Mix once more into the current image.
void ClickAddAgain(AddColourState& state);

// The nod colours in use, from the built-in set A.
void LoadNodColours(AddColourState& state);
// The weights the requested level stands for; the belt and no level keep the
// weights already set.
void ApplyLevelWeights(AddColourState& state);
// Where the level belt's indicator stands, counted from its left end.
int LevelBeltIndicator(const AddColourState& state);
// The level and the add request last one paint.
void EndAddPaint(AddColourState& state);

struct AddColourSettings {
  int f = 0;
  int t = 255;
  int ownWeight = 7;
  int colourWeight = 1;
  NodColourSet nodColours{};
};

AddColourSettings AddColourSettingsOf(const AddColourState& state);

// The colour interpolated for a gray, or false when the gray lies outside
// f..t. With f = t the single gray t takes nod colour 6, where the last
// segment starts.
bool InterpolatedColour(const AddColourSettings& settings, int gray, NodColour& colour);

// Mixes the interpolated colour into every pixel of the view whose gray lies
// in f..t: (own * wo + colour * wc) div (wo + wc) per channel.
void AddColour(PlaneSetView work, const AddColourSettings& settings);

}  // namespace korvel
