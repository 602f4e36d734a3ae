// Dyeing page controls, in the order a click tests them, and its paint section.
#include "pages/dyeing/dyeing_page.h"

#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "ui/control_rows.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr ColorRef kGrey = Rgb(220, 220, 220);
constexpr ColorRef kHeadingFrame = Rgb(40, 40, 100);

// Label codes of the page's table.
enum DyeingCode : int {
  kDyeingTitle = 99,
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
  kKeep = 88,
  kSave = 90,
};

using Row = ControlRow<DyeingPageState>;

// The title asks for the general comment of value 1, the Filter and Fruit
// pages' comment; this page draws none, so the request waits for those pages.
constexpr int kFilterAndFruitComment = 1;

void AskForComment(PageContext& c, DyeingPageState&) {
  c.shared.PageCommentRequest = kFilterAndFruitComment;
}

void ResetMark(PageContext& c, DyeingPageState& dyeing) {
  DyeingResetMark(c.planes, kCanvasWidth, kCanvasHeight, dyeing, c.shared.TransformActive);
}

template <int Value>
constexpr auto SetPlus = &SetField<&DyeingPageState::DyePlus, Value>;
template <int Value>
constexpr auto SetMode = &SetField<&DyeingPageState::DyeMode, Value>;
template <int Value>
constexpr auto SetPower = &SetField<&DyeingPageState::DyePower, Value>;
template <int Value>
constexpr auto SetBase = &SetField<&DyeingPageState::DyeBase, Value>;
template <int Value>
constexpr auto SetArea = &SetField<&DyeingPageState::DyeArea, Value>;
// Choosing a colour also switches the tint on.
template <int Value>
void SetColour(PageContext& c, DyeingPageState& dyeing) {
  c.shared.TransformActive = 1;
  dyeing.DyeColour = Value;
}

void RequestKeep(PageContext& c, DyeingPageState&) {
  c.shared.ColourKeepRequest = 1;
}
void RequestSave(PageContext& c, DyeingPageState&) {
  c.shared.ColourSaveRequest = 1;
}

template <int Value>
constexpr auto PlusIs = &FieldIs<&DyeingPageState::DyePlus, Value>;
template <int Value>
constexpr auto ModeIs = &FieldIs<&DyeingPageState::DyeMode, Value>;
template <int Value>
constexpr auto PowerIs = &FieldIs<&DyeingPageState::DyePower, Value>;
template <int Value>
constexpr auto BaseIs = &FieldIs<&DyeingPageState::DyeBase, Value>;
template <int Value>
constexpr auto AreaIs = &FieldIs<&DyeingPageState::DyeArea, Value>;
template <int Value>
constexpr auto ColourIs = &FieldIs<&DyeingPageState::DyeColour, Value>;

// A box in the current font; `hit` is where a click takes it.
constexpr auto Button = &BoxRow<DyeingPageState>;

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int y, int width = 84) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = width,
          .color = kHeadingFrame,
          .box = BoxStyle::Heading};
}

// The colours this page names but does not offer: grey letters in the label
// font, in a grey box that does nothing.
constexpr Row Unoffered(int code, std::string_view ja, std::string_view en, int y) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = 84,
          .color = kGrey,
          .font = LabelFont::Height12,
          .textColor = kGrey};
}

const std::array<Row, 36> kDyeingControls = {{
    {.code = kDyeingTitle,
     .japanese = "[染色]",
     .english = "[DYEING]",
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
    Button(kOnly, "単独", "only", 4, 54, 42, Rgb(192, 192, 182), {4, 53, 48, 75}, PlusIs<kDyeOnly>,
           SetPlus<kDyeOnly>),
    Button(kPlus, "連続", "plus", 50, 54, 42, Rgb(182, 192, 192), {50, 53, 88, 75},
           PlusIs<kDyePlus>, SetPlus<kDyePlus>),
    Heading(kModeHeading, "[1] モード", "[1] Mode", 86),
    Button(kDye, "染色", "dye", 4, 107, 42, Rgb(200, 200, 50), {4, 106, 48, 128}, ModeIs<kDyeAdd>,
           SetMode<kDyeAdd>),
    Button(kDeDye, "抜色", "de-dye", 50, 107, 42, Rgb(50, 200, 200), {50, 106, 88, 128},
           ModeIs<kDyeRemove>, SetMode<kDyeRemove>),
    Heading(kPowerHeading, "[2] 濃淡", "[2] Power", 138),
    Button(kPower1, "Ⅰ", "Ⅰ", 4, 159, 25, Rgb(220, 180, 250), {4, 158, 30, 180}, PowerIs<1>,
           SetPower<1>),
    Button(kPower2, "Ⅱ", "Ⅱ", 33, 159, 25, Rgb(200, 200, 200), {32, 158, 59, 180}, PowerIs<2>,
           SetPower<2>),
    Button(kPower3, "Ⅲ", "Ⅲ", 62, 159, 26, Rgb(220, 180, 250), {61, 158, 89, 180}, PowerIs<3>,
           SetPower<3>),
    // The English group numbers run [1], [2], [2], [3], [4], [5].
    Heading(kBaseHeading, "[3] ベース", "[2] Base", 190),
    Button(kBaseZero, "無色", "zero", 4, 211, 42, Rgb(220, 220, 100), {4, 210, 48, 232},
           BaseIs<kDyeBaseZero>, SetBase<kDyeBaseZero>),
    Button(kBaseFaint, "減色", "faint", 50, 211, 42, Rgb(200, 200, 200), {49, 210, 88, 232},
           BaseIs<kDyeBaseFaint>, SetBase<kDyeBaseFaint>),
    Button(kBaseKeep, "標準", "keep", 4, 237, 42, Rgb(200, 200, 200), {4, 236, 48, 258},
           BaseIs<kDyeBaseKeep>, SetBase<kDyeBaseKeep>),
    Button(kBaseUnlabelled, "", "", 50, 237, 42, kWhite, {49, 236, 88, 258}, nullptr,
           SetBase<kDyeBaseUnlabelled>),
    Heading(kAreaHeading, "[4] 領域", "[3] Area", 268),
    Button(kAreaAll, "全体", "all", 4, 289, 84, Rgb(100, 200, 100), {4, 288, 88, 310},
           AreaIs<kDyeAreaAll>, SetArea<kDyeAreaAll>),
    Button(kAreaDark, "暗", "Da", 4, 315, 25, Rgb(200, 200, 200), {4, 314, 29, 336},
           AreaIs<kDyeAreaDark>, SetArea<kDyeAreaDark>),
    Button(kAreaMiddle, "中", "Mi", 33, 315, 25, Rgb(100, 100, 200), {33, 314, 58, 336},
           AreaIs<kDyeAreaMiddle>, SetArea<kDyeAreaMiddle>),
    Button(kAreaLight, "明", "Li", 62, 315, 26, Rgb(100, 200, 100), {62, 314, 88, 336},
           AreaIs<kDyeAreaLight>, SetArea<kDyeAreaLight>),
    Heading(kColourHeading, "[5] 色", "[4] Color", 372, 42),
    Button(kColourArrow, "2→", "2→", 50, 367, 42, Rgb(140, 140, 140), {}, nullptr, nullptr),
    Button(kRed, "レッド", "red", 4, 393, 84, Rgb(255, 0, 0), {4, 392, 88, 414}, ColourIs<kDyeRed>,
           SetColour<kDyeRed>),
    Unoffered(kYellow, "イエロ―", "yellow", 419),
    Button(kLime, "ライム", "lime", 4, 445, 84, Rgb(0, 255, 0), {4, 444, 88, 466},
           ColourIs<kDyeLime>, SetColour<kDyeLime>),
    Unoffered(kAqua, "アクア", "aqua", 471),
    Button(kBlue, "ブルー", "blue", 4, 497, 84, Rgb(0, 0, 255), {4, 496, 88, 518},
           ColourIs<kDyeBlue>, SetColour<kDyeBlue>),
    Unoffered(kMagenta, "マゼンタ", "magenta", 523),
    Unoffered(kLightSlateGray, "明瓦灰色", "lightslategray", 546),
    Unoffered(kLavender, "ラベンダー", "lavender", 572),
    Button(kSetHeading, "[6] 保存", "[5] Set", 4, 634, 84, kWhite, {}, nullptr, nullptr),
    Button(kKeep, "決定 KEEP8", "KEEP8", 4, 656, 84, Rgb(0, 220, 220), {4, 655, 92, 677}, nullptr,
           RequestKeep),
    Button(kSave, "指定 保存", "SAVE", 4, 682, 84, Rgb(240, 200, 220), {4, 681, 92, 703}, nullptr,
           RequestSave),
}};

void ServeKeepAndSave(PagePaint& paint, const DyeingPageState& dyeing) {
  SharedState& s = paint.shared;
  ServeKeepRequest(paint, s.ColourKeepRequest, kDyeingKeepSlot);
  DrawControls<DyeingPageState>(paint, dyeing, kDyeingControls, {kSetHeading, kKeep, kSave});
  DrawTabRow(paint);
  ServeSaveRequest(paint, s.ColourSaveRequest);
}

}  // namespace

void DyeingReset(PageContext& context, DyeingPageState& dyeing) {
  DyeingEntryReset(dyeing);
  context.shared.TransformActive = 0;
}

void EnterDyeingPage(PageContext& context, DyeingPageState& dyeing, int from) {
  DyeingReset(context, dyeing);
  context.shared.RecallRequest = 0;
  // The tint starts from the image as it is now, except from the Top page
  // (which has just captured it) and the graphs (which change nothing).
  if (from != kPageTop && from != kPageGamon) {
    SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
  }
}

std::span<const ControlRow<DyeingPageState>> DyeingPageControls() {
  return kDyeingControls;
}

void PaintDyeingPage(PagePaint& paint, DyeingPageState& dyeing) {
  SharedState& s = paint.shared;
  DrawControls<DyeingPageState>(
      paint, dyeing, kDyeingControls,
      {kDyeingTitle,   kResetMarkCode, kOnly,         kPlus,           kModeHeading,
       kDye,           kDeDye,         kPowerHeading, kPower1,         kPower2,
       kPower3,        kBaseHeading,   kBaseZero,     kBaseFaint,      kBaseKeep,
       kAreaHeading,   kAreaAll,       kAreaDark,     kAreaMiddle,     kAreaLight,
       kColourHeading, kColourArrow,   kRed,          kYellow,         kLime,
       kAqua,          kBlue,          kMagenta,      kLightSlateGray, kLavender});
  const bool keep = s.ColourKeepRequest == 1;
  const bool save = s.ColourSaveRequest == 1;
  DyeingPaintPass(paint.planes, kCanvasWidth, kCanvasHeight, dyeing, s.TransformActive,
                  keep || save);
  ShowWorkPlanes(paint);
  ServeKeepAndSave(paint, dyeing);
}

bool ClickDyeingPage(PageContext& context, DyeingPageState& dyeing, int x, int y) {
  return ClickControls<DyeingPageState>(context, dyeing, kDyeingControls, x, y);
}

}  // namespace korvel
