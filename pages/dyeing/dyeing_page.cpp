// Dyeing page controls, in the order the paint draws them, and its paint
// section.
#include "pages/dyeing/dyeing_page.h"

#include <array>

#include "image/bmp_files.h"
#include "ui/colour_tool_rows.h"

namespace korvel {
namespace {

// Label codes of the page's table.
enum DyeingCode : int {
  // The only and plus codes sit apart from the rest. The other codes group by tens under each
  // heading.
  kOnly = 100,
  kPlus = 101,
  kModeHeading = 2,
  kDye = 4,
  kDeDye = 6,
  kPowerHeading = 10,
  kPower1 = 11,
  kPower2 = 12,
  kPower3 = 13,
  kBaseHeading = 20,
  kBaseZero = 21,
  kBaseFaint = 22,
  kBaseKeep = 23,
  kBaseUnlabelled = 24,  // an empty box: hit, never drawn
  kAreaHeading = 30,
  kAreaAll = 31,
  kAreaDark = 32,
  kAreaMiddle = 33,
  kAreaLight = 34,
  kColourHeading = 40,
  kColourArrow = 402,
  kRed = 51,
  kYellow = 52,
  kLime = 53,
  kAqua = 54,
  kBlue = 55,
  kMagenta = 56,
  kLightSlateGray = 57,
  kLavender = 58,
  kSetHeading = 80,
};

using Column = ColourToolRows<DyeingPageState>;
using Make = Column::Make;
using Row = Column::Row;

// Hands the planes, the canvas size and the shared transform flag to DyeingResetMark.
void ResetByMark(PageContext& c, DyeingPageState& dyeing) {
  DyeingResetMark(c.planes, kCanvasWidth, kCanvasHeight, dyeing, c.shared.TransformActive);
}

// Choosing a colour also switches the tint on.
template <int Value>
void SetColour(PageContext& c, DyeingPageState& dyeing) {
  // Choosing a colour is what turns the tint on, because DyeingReset turns the flag off.
  c.shared.TransformActive = true;
  dyeing.DyeColour = Value;
}

template <int Value>
constexpr Row Colour(int code, std::string_view ja, std::string_view en, int y, ColorRef frame) {
  // The hit box is 84 + 4 pixels wide and runs from one pixel above y to 21 below. For red at y
  // 393 it is {4, 392, 88, 414}. The row shows pressed while DyeColour equals Value.
  return Make::Label(code, ja, en, 4, y, 84, frame)
      .Hits({4, y - 1, 88, y + 21})
      .PressedWhen(FieldIs<&DyeingPageState::DyeColour, Value>)
      .Does(SetColour<Value>);
}

// These member pointers name the fields that the Choice rows below take as template arguments.
constexpr auto kMode = &DyeingPageState::DyeMode;
constexpr auto kPower = &DyeingPageState::DyePower;
constexpr auto kBase = &DyeingPageState::DyeBase;
constexpr auto kArea = &DyeingPageState::DyeArea;

// Painting and clicking both walk this one table, so a row's position decides when it is drawn.
// The Set heading is drawn only after the canvas.
const Row kDyeingControls[] = {
    Column::Title("[染色]", "[DYEING]"),
    Column::ResetMark({2, 22, 70, 50}, ResetByMark),
    Column::Only<&DyeingPageState::DyePlus, kDyeOnly>(kOnly),
    Column::Plus<&DyeingPageState::DyePlus, kDyePlus>(kPlus),
    Column::Heading(kModeHeading, "[1] モード", "[1] Mode", 86),
    Column::Choice<kMode, kDyeAdd>(kDye, "染色", "dye", 4, 107, 42, Rgb(200, 200, 50),
                                   {4, 106, 48, 128}),
    Column::Choice<kMode, kDyeRemove>(kDeDye, "抜色", "de-dye", 50, 107, 42, Rgb(50, 200, 200),
                                      {50, 106, 88, 128}),
    Column::Heading(kPowerHeading, "[2] 濃淡", "[2] Power", 138),
    Column::Choice<kPower, 1>(kPower1, "Ⅰ", "Ⅰ", 4, 159, 25, Rgb(220, 180, 250), {4, 158, 30, 180}),
    Column::Choice<kPower, 2>(kPower2, "Ⅱ", "Ⅱ", 33, 159, 25, Rgb(200, 200, 200),
                              {32, 158, 59, 180}),
    Column::Choice<kPower, 3>(kPower3, "Ⅲ", "Ⅲ", 62, 159, 26, Rgb(220, 180, 250),
                              {61, 158, 89, 180}),
    // The English group numbers run [1], [2], [2], [3], [4], [5].
    Column::Heading(kBaseHeading, "[3] ベース", "[2] Base", 190),
    Column::Choice<kBase, kDyeBaseZero>(kBaseZero, "無色", "zero", 4, 211, 42, Rgb(220, 220, 100),
                                        {4, 210, 48, 232}),
    Column::Choice<kBase, kDyeBaseFaint>(kBaseFaint, "減色", "faint", 50, 211, 42,
                                         Rgb(200, 200, 200), {49, 210, 88, 232}),
    Column::Choice<kBase, kDyeBaseKeep>(kBaseKeep, "標準", "keep", 4, 237, 42, Rgb(200, 200, 200),
                                        {4, 236, 48, 258}),
    Make::HitArea(kBaseUnlabelled, {49, 236, 88, 258}, SetField<kBase, kDyeBaseUnlabelled>),
    Column::Heading(kAreaHeading, "[4] 領域", "[3] Area", 268),
    Column::Choice<kArea, kDyeAreaAll>(kAreaAll, "全体", "all", 4, 289, 84, Rgb(100, 200, 100),
                                       {4, 288, 88, 310}),
    Column::Choice<kArea, kDyeAreaDark>(kAreaDark, "暗", "Da", 4, 315, 25, Rgb(200, 200, 200),
                                        {4, 314, 29, 336}),
    Column::Choice<kArea, kDyeAreaMiddle>(kAreaMiddle, "中", "Mi", 33, 315, 25, Rgb(100, 100, 200),
                                          {33, 314, 58, 336}),
    Column::Choice<kArea, kDyeAreaLight>(kAreaLight, "明", "Li", 62, 315, 26, Rgb(100, 200, 100),
                                         {62, 314, 88, 336}),
    Column::Heading(kColourHeading, "[5] 色", "[4] Color", 372, 42),
    Make::Label(kColourArrow, "2→", "2→", 50, 367, 42, Rgb(140, 140, 140)),
    Colour<kDyeRed>(kRed, "レッド", "red", 393, Rgb(255, 0, 0)),
    Column::Unoffered(kYellow, "イエロ―", "yellow", 419),
    Colour<kDyeLime>(kLime, "ライム", "lime", 445, Rgb(0, 255, 0)),
    Column::Unoffered(kAqua, "アクア", "aqua", 471),
    Colour<kDyeBlue>(kBlue, "ブルー", "blue", 497, Rgb(0, 0, 255)),
    Column::Unoffered(kMagenta, "マゼンタ", "magenta", 523),
    Column::Unoffered(kLightSlateGray, "明瓦灰色", "lightslategray", 546),
    Column::Unoffered(kLavender, "ラベンダー", "lavender", 572),
    Column::Heading(kSetHeading, "[6] 保存", "[5] Set", 634).DrawnAt(DrawPhase::AfterCanvas),
    Column::Keep("決定 KEEP8", "KEEP8"),
    Column::Save(),
};

}  // namespace

// TransformActive stays off until a colour is chosen.
void DyeingReset(PageContext& context, DyeingPageState& dyeing) {
  DyeingEntryReset(dyeing);
  context.shared.TransformActive = false;
}

void EnterDyeingPage(PageContext& context, DyeingPageState& dyeing, int from) {
  // The reset comes before the snapshot, and `from` decides whether a snapshot is taken at all.
  DyeingReset(context, dyeing);
  SnapshotUnlessFromTopOrGamon(context, from);
}

std::span<const ControlRow<DyeingPageState>> DyeingPageControls() {
  return kDyeingControls;
}

void PaintDyeingPage(PagePaint& paint, DyeingPageState& dyeing) {
  // Painting uses the same control table as clicks, plus the page's keep slot and its paint pass.
  PaintColourChangePage<DyeingPageState>(paint, dyeing, kDyeingControls, kDyeingKeepSlot,
                                         DyeingPaintPass);
}

bool ClickDyeingPage(PageContext& context, DyeingPageState& dyeing, int x, int y) {
  // Hit-testing runs against the same table that PaintDyeingPage draws.
  return ClickControls<DyeingPageState>(context, dyeing, kDyeingControls, x, y);
}

}  // namespace korvel
