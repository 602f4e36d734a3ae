// Dark page controls, in the order a click tests them, and its paint section.
#include "pages/dark/dark_page.h"

#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "ui/control_rows.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr ColorRef kGrey = Rgb(220, 220, 220);
constexpr ColorRef kTypeFrame = Rgb(192, 192, 192);
constexpr ColorRef kHeadingFrame = Rgb(40, 40, 100);

// Label codes of the page's table. A type's code is the DarkType it selects.
enum DarkCode : int {
  kDarkTitle = 99,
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
  kKeep = 88,
  kSave = 90,
};

using Row = ControlRow<DarkPageState>;

// The title asks for the general comment of value 1, the Filter and Fruit
// pages' comment; this page draws none, so the request waits for those pages.
constexpr int kFilterAndFruitComment = 1;

void AskForComment(PageContext& c, DarkPageState&) {
  c.shared.PageCommentRequest = kFilterAndFruitComment;
}

void ResetMark(PageContext& c, DarkPageState& dark) {
  DarkResetMark(c.planes, kCanvasWidth, kCanvasHeight, dark, c.shared.TransformActive);
}

template <int Value>
constexpr auto SetPlus = &SetField<&DarkPageState::DarkPlus, Value>;
template <int Value>
constexpr auto SetLevel = &SetField<&DarkPageState::DarkLevel, Value>;
// Choosing a type also switches the change on.
template <int Value>
void SetType(PageContext& c, DarkPageState& dark) {
  c.shared.TransformActive = 1;
  dark.DarkType = Value;
}

void RequestKeep(PageContext& c, DarkPageState&) {
  c.shared.ColourKeepRequest = 1;
}
void RequestSave(PageContext& c, DarkPageState&) {
  c.shared.ColourSaveRequest = 1;
}

template <int Value>
constexpr auto PlusIs = &FieldIs<&DarkPageState::DarkPlus, Value>;
template <int Value>
constexpr auto LevelIs = &FieldIs<&DarkPageState::DarkLevel, Value>;
template <int Value>
constexpr auto TypeIs = &FieldIs<&DarkPageState::DarkType, Value>;

// A box in the current font; `hit` is where a click takes it.
constexpr auto Button = &BoxRow<DarkPageState>;

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int y) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = 84,
          .color = kHeadingFrame,
          .box = BoxStyle::Heading};
}

// A type of the tone scale, in the left column: the same label in both
// languages, one cell per quarter.
template <int TypeCode>
constexpr Row OfferedType(std::string_view cells, int y) {
  return Button(TypeCode, cells, cells, 4, y, 84, kTypeFrame, {4, y - 1, 88, y + 21},
                TypeIs<TypeCode>, SetType<TypeCode>);
}

// Combinations this page names but does not offer: grey letters in the label
// font, in a grey box that does nothing.
constexpr Row UnofferedType(int code, std::string_view cells, int y) {
  return {.code = code,
          .japanese = cells,
          .english = cells,
          .x = 4,
          .y = y,
          .width = 84,
          .color = kGrey,
          .font = LabelFont::Height12,
          .textColor = kGrey};
}

// The one combination that is offered looks like those that are not, and is
// never drawn pressed.
constexpr Row CombinedType(std::string_view cells, int y) {
  Row row = UnofferedType(kBrightenDarkestDarkenLightest, cells, y);
  row.hit = {4, y - 1, 88, y + 21};
  row.action = SetType<kBrightenDarkestDarkenLightest>;
  return row;
}

const std::array<Row, 33> kDarkControls = {{
    {.code = kDarkTitle,
     .japanese = "[明暗]",
     .english = "[DARK]",
     .x = 8,
     .y = 2,
     .width = 84,
     .color = kWhite,
     .hit = {4, 0, 92, 22},
     .action = AskForComment},
    {.code = kResetMarkCode,
     .x = 2,
     .y = 22,
     .hit = {2, 22, 70, 50},
     .action = ResetMark,
     .markUnit = 6,
     .markVariant = 2},
    Button(kOnly, "単独", "only", 4, 54, 42, Rgb(192, 192, 182), {4, 53, 48, 75}, PlusIs<kDarkOnly>,
           SetPlus<kDarkOnly>),
    Button(kPlus, "連続", "plus", 50, 54, 42, Rgb(182, 192, 192), {50, 53, 88, 75},
           PlusIs<kDarkPlus>, SetPlus<kDarkPlus>),
    Heading(kLevelHeading, "[1] レベル", "[1] Level", 86),
    Button(kLevel1, "Ⅰ", "Ⅰ", 4, 107, 25, Rgb(120, 180, 50), {4, 106, 29, 128}, LevelIs<1>,
           SetLevel<1>),
    Button(kLevel2, "Ⅱ", "Ⅱ", 33, 107, 25, Rgb(150, 180, 10), {33, 106, 58, 128}, LevelIs<2>,
           SetLevel<2>),
    Button(kLevel3, "Ⅲ", "Ⅲ", 62, 107, 26, Rgb(180, 200, 120), {62, 106, 88, 128}, LevelIs<3>,
           SetLevel<3>),
    Heading(kTypeHeading, "[2] タイプ", "[2] Type", 138),
    Button(kScale, "0 ←→ 255", " 0 ←→ 255", 4, 164, 84, kWhite, {}, nullptr, nullptr),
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
    Button(kSetHeading, "[3] 保存", "[3] Set", 4, 634, 84, kWhite, {}, nullptr, nullptr),
    Button(kKeep, "決定 KEEP9", "KEEP9", 4, 656, 84, Rgb(0, 220, 220), {4, 655, 92, 677}, nullptr,
           RequestKeep),
    Button(kSave, "指定 保存", "SAVE", 4, 682, 84, Rgb(240, 200, 220), {4, 681, 92, 703}, nullptr,
           RequestSave),
}};

void ServeKeepAndSave(PagePaint& paint, const DarkPageState& dark) {
  SharedState& s = paint.shared;
  ServeKeepRequest(paint, s.ColourKeepRequest, kDarkKeepSlot);
  DrawControls<DarkPageState>(paint, dark, kDarkControls, {kSetHeading, kKeep, kSave});
  DrawTabRow(paint);
  ServeSaveRequest(paint, s.ColourSaveRequest);
}

}  // namespace

void DarkReset(PageContext& context, DarkPageState& dark) {
  DarkSettingsReset(dark);
  context.shared.TransformActive = 0;
}

void EnterDarkPage(PageContext& context, DarkPageState& dark, int from) {
  DarkReset(context, dark);
  context.shared.RecallRequest = 0;
  // The change starts from the image as it is now, except from the Top page
  // (which has just captured it) and the graphs (which change nothing).
  if (from != kPageTop && from != kPageGamon) {
    SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
  }
}

std::span<const ControlRow<DarkPageState>> DarkPageControls() {
  return kDarkControls;
}

void PaintDarkPage(PagePaint& paint, DarkPageState& dark) {
  SharedState& s = paint.shared;
  DrawControls<DarkPageState>(paint, dark, kDarkControls,
                              {kDarkTitle,
                               kResetMarkCode,
                               kOnly,
                               kPlus,
                               kLevelHeading,
                               kLevel1,
                               kLevel2,
                               kLevel3,
                               kTypeHeading,
                               kScale,
                               kAllDarkened,
                               kDarkenQuarter1,
                               kDarkenQuarter2,
                               kDarkenQuarter3,
                               kDarkenQuarter4,
                               kAllBrightened,
                               kBrightenQuarter1,
                               kBrightenQuarter2,
                               kBrightenQuarter3,
                               kBrightenQuarter4,
                               kPair12,
                               kPair23,
                               kPair34,
                               kPair13,
                               kPair24,
                               kPair14,
                               kBrightenDarkestDarkenLightest});
  const bool keep = s.ColourKeepRequest == 1;
  const bool save = s.ColourSaveRequest == 1;
  DarkPaintPass(paint.planes, kCanvasWidth, kCanvasHeight, dark, s.TransformActive, keep || save);
  ShowWorkPlanes(paint);
  ServeKeepAndSave(paint, dark);
}

bool ClickDarkPage(PageContext& context, DarkPageState& dark, int x, int y) {
  return ClickControls<DarkPageState>(context, dark, kDarkControls, x, y);
}

}  // namespace korvel
