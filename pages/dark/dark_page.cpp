// Dark page controls, in the order the paint draws them, and its paint
// section.
#include "pages/dark/dark_page.h"

#include <array>

#include "image/bmp_files.h"
#include "ui/colour_tool_rows.h"

namespace korvel {
namespace {

constexpr ColorRef kTypeFrame = Rgb(192, 192, 192);

// Label codes of the page's table. A type's code is the DarkType it selects.
enum DarkCode : int {
  kOnly = 400,
  kPlus = 401,
  kLevelHeading = 10,
  kLevel1 = 11,
  kLevel2 = 12,
  kLevel3 = 13,
  kTypeHeading = 20,
  kScale = 201,
  kAllDarkened = 21,
  kAllBrightened = 31,
  kPair12 = 41,
  kPair23 = 42,
  kPair34 = 43,
  kPair13 = 44,
  kPair24 = 45,
  kPair14 = 46,
  kSetHeading = 80,
};

using Column = ColourToolRows<DarkPageState>;
using Make = Column::Make;
using Row = Column::Row;

void ResetByMark(PageContext& c, DarkPageState& dark) {
  DarkResetMark(c.planes, kCanvasWidth, kCanvasHeight, dark, c.shared.TransformActive);
}

// Choosing a type also switches the change on.
template <int Value>
void SetType(PageContext& c, DarkPageState& dark) {
  c.shared.TransformActive = true;
  dark.DarkType = Value;
}
template <int Value>
constexpr auto TypeIs = &FieldIs<&DarkPageState::DarkType, Value>;

// A type of the tone scale, in the left column: the same label in both
// languages, one cell per quarter.
template <int TypeCode>
constexpr Row OfferedType(std::string_view cells, int y) {
  return Make::Label(TypeCode, cells, cells, 4, y, 84, kTypeFrame)
      .Hits({4, y - 1, 88, y + 21})
      .PressedWhen(TypeIs<TypeCode>)
      .Does(SetType<TypeCode>);
}

// Combinations this page names but does not offer.
constexpr Row UnofferedType(int code, std::string_view cells, int y) {
  return Column::Unoffered(code, cells, cells, y);
}

// The one combination that is offered looks like those that are not, and is
// never drawn pressed.
constexpr Row CombinedType(std::string_view cells, int y) {
  return UnofferedType(kBrightenDarkestDarkenLightest, cells, y)
      .Hits({4, y - 1, 88, y + 21})
      .Does(SetType<kBrightenDarkestDarkenLightest>);
}

constexpr auto kLevel = &DarkPageState::DarkLevel;

const Row kDarkControls[] = {
    Column::Title("[明暗]", "[DARK]"),
    Column::ResetMark({2, 22, 70, 50}, ResetByMark),
    Column::Only<&DarkPageState::DarkPlus, kDarkOnly>(kOnly),
    Column::Plus<&DarkPageState::DarkPlus, kDarkPlus>(kPlus),
    Column::Heading(kLevelHeading, "[1] レベル", "[1] Level", 86),
    Column::Choice<kLevel, 1>(kLevel1, "Ⅰ", "Ⅰ", 4, 107, 25, Rgb(120, 180, 50), {4, 106, 29, 128}),
    Column::Choice<kLevel, 2>(kLevel2, "Ⅱ", "Ⅱ", 33, 107, 25, Rgb(150, 180, 10),
                              {33, 106, 58, 128}),
    Column::Choice<kLevel, 3>(kLevel3, "Ⅲ", "Ⅲ", 62, 107, 26, Rgb(180, 200, 120),
                              {62, 106, 88, 128}),
    Column::Heading(kTypeHeading, "[2] タイプ", "[2] Type", 138),
    Make::Label(kScale, "0 ←→ 255", " 0 ←→ 255", 4, 164, 84, kWhite),
    UnofferedType(kAllDarkened, " ■■■■", 185),
    OfferedType<kDarkenQuarter1>(" ■　　　", 211),
    OfferedType<kDarkenQuarter2>(" 　■　　", 237),
    OfferedType<kDarkenQuarter3>(" 　　■　", 263),
    OfferedType<kDarkenQuarter4>(" 　　　■", 289),
    UnofferedType(kAllBrightened, " □□□□", 315),
    OfferedType<kBrightenQuarter1>(" □　　　", 341),
    OfferedType<kBrightenQuarter2>(" 　□　　", 367),
    OfferedType<kBrightenQuarter3>(" 　　□　", 393),
    OfferedType<kBrightenQuarter4>(" 　　　□", 419),
    UnofferedType(kPair12, " ■□　　", 445),
    UnofferedType(kPair23, " 　■□　", 471),
    UnofferedType(kPair34, " 　　■□", 497),
    UnofferedType(kPair13, " ■　□　", 523),
    UnofferedType(kPair24, " 　■　□", 549),
    UnofferedType(kPair14, " ■　　□", 575),
    CombinedType(" □　　■", 601),
    Column::Heading(kSetHeading, "[3] 保存", "[3] Set", 634).DrawnAt(DrawPhase::AfterCanvas),
    Column::Keep("決定 KEEP9", "KEEP9"),
    Column::Save(),
};

}  // namespace

void DarkReset(PageContext& context, DarkPageState& dark) {
  DarkSettingsReset(dark);
  context.shared.TransformActive = false;
}

void EnterDarkPage(PageContext& context, DarkPageState& dark, int from) {
  DarkReset(context, dark);
  SnapshotUnlessFromTopOrGamon(context, from);
}

std::span<const ControlRow<DarkPageState>> DarkPageControls() {
  return kDarkControls;
}

void PaintDarkPage(PagePaint& paint, DarkPageState& dark) {
  PaintColourChangePage<DarkPageState>(paint, dark, kDarkControls, kDarkKeepSlot, DarkPaintPass);
}

bool ClickDarkPage(PageContext& context, DarkPageState& dark, int x, int y) {
  return ClickControls<DarkPageState>(context, dark, kDarkControls, x, y);
}

}  // namespace korvel
