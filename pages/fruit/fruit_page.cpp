// Fruit page controls, in the order a click tests them, its entry and its
// paint section.
#include "pages/fruit/fruit_page.h"

#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "pages/fruit/fruit_composition.h"
#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kIntroductionComment = 3;
// The Fruit page answers the same comment request value as the Filter page.
constexpr int kCommentRequest = 1;
constexpr ColorRef kGrey = Rgb(220, 220, 220);
constexpr ColorRef kHeadingFrame = Rgb(40, 40, 100);

// Label codes of the page's table.
enum FruitCode : int {
  kResetLabel = 1,
  kPowerHeading = 10,
  kPowerWeak = 11,
  kPowerMid = 12,
  kPowerStrong = 13,
  kLightHeading = 20,
  kLightDark = 21,
  kLightMid = 22,
  kLightBright = 23,
  kTasteHeading = 30,
  kTasteNull = 31,
  kTasteBlue = 32,
  kTasteGreen = 33,
  kTasteRed = 34,
  kTasteYellow = 35,
  kTasteSky = 36,
  kTasteMauve = 37,
  kTasteNatural = 38,
  kTypeHeading = 40,
  kTypePeach = 41,
  kTypeApricot = 42,
  kTypeKiwi = 43,
  kTypeCarrot = 44,
  kTypeOnion = 45,
  kTypeAkebia = 46,
  kTypeCherry = 47,
  kTypeNull = 48,
  kContrastHeading = 50,
  kContrastB = 51,
  kContrastA = 52,
  kContrastMid = 53,
  kContrastPlusA = 54,
  kSaveHeading = 80,
  kKeepResult = 88,
  kSaveResult = 90,
  kFruitTitle = 99,
};

using Row = ControlRow<FruitPageState>;
using Pressed = bool (*)(const SharedState&, const FruitPageState&);
using Action = void (*)(PageContext&, FruitPageState&);

void ResetPage(PageContext& c, FruitPageState& fruit) {
  FruitPageReset(fruit, c.shared.TransformActive);
}

void ShowIntroduction(PageContext& c, FruitPageState&) {
  c.shared.PageCommentRequest = kCommentRequest;
}

template <int Value>
constexpr auto SetPower = &SetField<&FruitPageState::FruitPower, Value>;
template <int Value>
constexpr auto PowerIs = &FieldIs<&FruitPageState::FruitPower, Value>;
template <int Value>
constexpr auto SetLight = &SetField<&FruitPageState::FruitLight, Value>;
template <int Value>
constexpr auto LightIs = &FieldIs<&FruitPageState::FruitLight, Value>;
template <int Value>
constexpr auto SetTaste = &SetField<&FruitPageState::FruitTaste, Value>;
template <int Value>
constexpr auto TasteIs = &FieldIs<&FruitPageState::FruitTaste, Value>;
template <int Value>
constexpr auto SetContrast = &SetField<&FruitPageState::FruitContrast, Value>;
template <int Value>
constexpr auto ContrastIs = &FieldIs<&FruitPageState::FruitContrast, Value>;
// Choosing a type switches the composition on until the page reset.
template <int Type>
void ChooseType(PageContext& c, FruitPageState& fruit) {
  c.shared.TransformActive = 1;
  fruit.FruitType = Type;
}
template <int Type>
bool TypeIs(const SharedState&, const FruitPageState& fruit) {
  return fruit.FruitType == Type;
}

void RequestKeep(PageContext& c, FruitPageState&) {
  c.shared.ColourKeepRequest = 1;
}
void RequestSave(PageContext& c, FruitPageState&) {
  c.shared.ColourSaveRequest = 1;
}

// Every label of the page is drawn in whatever font is current, so the labels
// before the first greyed type show in the system font and the rest in the
// font the greyed types select.
constexpr Row Heading(int code, std::string_view ja, std::string_view en, int y,
                      ColorRef frame = kHeadingFrame) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = 84,
          .color = frame,
          .box = BoxStyle::Heading};
}

constexpr Row Choice(int code, std::string_view ja, std::string_view en, int x, int y, int width,
                     ColorRef frame, Rect hit, Pressed pressed, Action action) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = width,
          .color = frame,
          .pressed = pressed,
          .hit = hit,
          .action = action};
}

// The types this edition does not offer: grey, emphasised like every label
// with a colour of its own (in the height-12 font), and not clickable.
constexpr Row GreyType(int code, std::string_view ja, std::string_view en, int y) {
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

constexpr Rect kResetHit{2, 22, 92, 74};

const std::array<Row, 37> kFruitControls = {{
    {.code = kFruitTitle,
     .japanese = "[色構成]",
     .english = "[FRUIT]",
     .x = 8,
     .y = 2,
     .width = 84,
     .hit = {4, 0, 92, 22},
     .action = ShowIntroduction},
    {.code = kResetMarkCode,
     .x = 2,
     .y = 22,
     .hit = kResetHit,
     .action = ResetPage,
     .markUnit = 6,
     .markVariant = 2},
    {.code = kResetLabel,
     .japanese = "リセット",
     .english = "reset",
     .x = 4,
     .y = 54,
     .width = 84,
     .color = Rgb(240, 220, 250),
     .hit = kResetHit,
     .action = ResetPage},
    Heading(kPowerHeading, "[1] 強弱", "[1] Power", 86),
    Choice(kPowerWeak, "弱", "-", 4, 107, 20, Rgb(220, 180, 250), {4, 106, 24, 128}, PowerIs<1>,
           SetPower<1>),
    Choice(kPowerMid, "標準", "mid", 28, 107, 40, Rgb(200, 200, 200), {28, 106, 68, 128},
           PowerIs<2>, SetPower<2>),
    Choice(kPowerStrong, "強", "+", 72, 107, 20, Rgb(110, 180, 140), {72, 106, 92, 128}, PowerIs<3>,
           SetPower<3>),
    Heading(kLightHeading, "[2] 明暗", "[2] Light", 138),
    Choice(kLightDark, "暗", "-", 4, 159, 20, Rgb(220, 220, 100), {4, 158, 24, 180}, LightIs<1>,
           SetLight<1>),
    Choice(kLightMid, "標準", "mid", 28, 159, 40, Rgb(200, 200, 200), {28, 158, 68, 180},
           LightIs<2>, SetLight<2>),
    Choice(kLightBright, "明", "+", 72, 159, 20, Rgb(220, 220, 250), {72, 158, 92, 180}, LightIs<3>,
           SetLight<3>),
    Heading(kTasteHeading, "[3] 色味", "[3] Taste", 190),
    Choice(kTasteNull, "標準", "null", 4, 211, 42, Rgb(200, 200, 200), {4, 211, 46, 231},
           TasteIs<0>, SetTaste<0>),
    Choice(kTasteBlue, "青色", "blue", 50, 211, 42, Rgb(100, 100, 200), {50, 211, 92, 231},
           TasteIs<1>, SetTaste<1>),
    Choice(kTasteGreen, "緑色", "green", 4, 237, 42, Rgb(100, 200, 100), {4, 237, 46, 257},
           TasteIs<2>, SetTaste<2>),
    Choice(kTasteRed, "赤色", "red", 50, 237, 42, Rgb(200, 100, 100), {50, 237, 92, 257},
           TasteIs<3>, SetTaste<3>),
    Choice(kTasteYellow, "黄色", "yellow", 4, 263, 42, Rgb(200, 200, 100), {4, 262, 46, 284},
           TasteIs<4>, SetTaste<4>),
    Choice(kTasteSky, "水色", "sky", 50, 263, 42, Rgb(100, 200, 200), {50, 262, 92, 284},
           TasteIs<5>, SetTaste<5>),
    Choice(kTasteMauve, "藤色", "mauve", 4, 289, 42, Rgb(200, 100, 200), {4, 288, 46, 310},
           TasteIs<6>, SetTaste<6>),
    Choice(kTasteNatural, "自然", "natural", 50, 289, 42, Rgb(200, 150, 100), {50, 288, 92, 310},
           TasteIs<7>, SetTaste<7>),
    Heading(kContrastHeading, "[4] contrast", "[4] Contrast", 320),
    Choice(kContrastB, "- B", "- B", 4, 341, 42, Rgb(220, 220, 200), {4, 340, 46, 362},
           ContrastIs<-2>, SetContrast<-2>),
    Choice(kContrastA, "- A", "- A", 50, 341, 42, Rgb(180, 200, 200), {50, 340, 92, 362},
           ContrastIs<-1>, SetContrast<-1>),
    Choice(kContrastMid, "標準", "mid", 4, 367, 42, Rgb(200, 180, 160), {4, 366, 46, 388},
           ContrastIs<0>, SetContrast<0>),
    Choice(kContrastPlusA, "+ A", "+ A", 50, 367, 42, Rgb(140, 160, 140), {50, 366, 92, 388},
           ContrastIs<1>, SetContrast<1>),
    Heading(kTypeHeading, "[5] 種類", "[5] Type", 398),
    GreyType(kTypePeach, "ピーチ", "peach", 419),
    Choice(kTypeApricot, "アンズ", "apricot", 4, 445, 84, Rgb(180, 200, 140), {4, 444, 92, 465},
           TypeIs<kFruitTypeApricot>, ChooseType<kFruitTypeApricot>),
    GreyType(kTypeKiwi, "キウイ", "kiwi", 471),
    GreyType(kTypeCarrot, "キャロット", "carrot", 497),
    GreyType(kTypeOnion, "オニオン", "onion", 523),
    GreyType(kTypeAkebia, "アケビ", "akebia", 549),
    GreyType(kTypeCherry, "サクランボ", "cherry", 575),
    Choice(kTypeNull, "無変換", "null", 4, 601, 84, Rgb(200, 200, 200), {4, 600, 92, 622},
           TypeIs<kFruitTypeNull>, ChooseType<kFruitTypeNull>),
    Heading(kSaveHeading, "[6] 保存", "[6] Set", 634, kWhite),
    Choice(kKeepResult, "決定 KEEP2", "KEEP2", 4, 656, 84, Rgb(0, 220, 220), {4, 655, 92, 677},
           nullptr, RequestKeep),
    Choice(kSaveResult, "指定 保存", "SAVE", 4, 682, 84, Rgb(240, 200, 220), {4, 681, 92, 703},
           nullptr, RequestSave),
}};

bool CompositionOn(const SharedState& s, const FruitPageState& fruit) {
  return fruit.FruitType != kFruitTypeNone && s.TransformActive == 1;
}

bool SameCells(const ChannelStats& a, const ChannelStats& b) {
  return a.pointLow == b.pointLow && a.pointMid == b.pointMid && a.pointHigh == b.pointHigh;
}

// The page's source is re-rendered at every paint; the statistics are taken
// from it each time, and once more just before the composition, because
// points that a channel cannot find carry over from the run before. A run
// that ends with the cells it started from would repeat itself exactly, so
// the second one is needed only when the first moved them. Nothing reads the
// canvas before the composed planes are stored into it, so they are stored
// once.
void RenderSource(PagePaint& paint, const FruitPageState& fruit) {
  RestoreWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
  const ChannelStats before = paint.stats;
  RefreshChannelStats(paint.stats, paint.planes.work, kCanvasWidth, kCanvasHeight);
  if (CompositionOn(paint.shared, fruit)) {
    if (!SameCells(before, paint.stats)) {
      RefreshChannelStats(paint.stats, paint.planes.work, kCanvasWidth, kCanvasHeight);
    }
    FruitComposition(ViewOf(paint.planes.work), paint.stats, fruit);
  }
  ShowWorkPlanes(paint);
}

void DrawIntroduction(PagePaint& paint) {
  SharedState& s = paint.shared;
  if (s.PageCommentRequest != kCommentRequest) return;
  DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
  s.PageCommentRequest = kNoPageComment;
}

}  // namespace

void EnterFruitPage(PageContext& context, FruitPageState& fruit, int from) {
  if (from == kPageGamon) {
    context.shared.RecallRequest = 0;
    return;
  }
  if (from == kPageTop || from == kPageFilter) {
    FruitFullReset(fruit);
  } else {
    FruitShortReset(fruit);
  }
  context.shared.RecallRequest = 0;
  SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
}

std::span<const ControlRow<FruitPageState>> FruitPageControls() {
  return kFruitControls;
}

// The canvas is rewritten from the planes before it is shown, so the section
// starts with the controls rather than with a copy of the loaded picture.
void PaintFruitPage(PagePaint& paint, FruitPageState& fruit) {
  DrawControls<FruitPageState>(
      paint, fruit, kFruitControls,
      {kFruitTitle,    kResetMarkCode, kResetLabel,      kPowerHeading, kPowerWeak,   kPowerMid,
       kPowerStrong,   kLightHeading,  kLightDark,       kLightMid,     kLightBright, kTasteHeading,
       kTasteNull,     kTasteBlue,     kTasteGreen,      kTasteRed,     kTasteYellow, kTasteSky,
       kTasteMauve,    kTasteNatural,  kContrastHeading, kContrastB,    kContrastA,   kContrastMid,
       kContrastPlusA, kTypeHeading,   kTypePeach,       kTypeApricot,  kTypeKiwi,    kTypeCarrot,
       kTypeOnion,     kTypeAkebia,    kTypeCherry,      kTypeNull});
  RenderSource(paint, fruit);
  ServeKeepRequest(paint, paint.shared.ColourKeepRequest, kMapSourceSlot);
  DrawControls<FruitPageState>(paint, fruit, kFruitControls,
                               {kSaveHeading, kKeepResult, kSaveResult});
  DrawTabRow(paint);
  DrawIntroduction(paint);
  ServeSaveRequest(paint, paint.shared.ColourSaveRequest);
}

bool ClickFruitPage(PageContext& context, FruitPageState& fruit, int x, int y) {
  return ClickControls<FruitPageState>(context, fruit, kFruitControls, x, y);
}

}  // namespace korvel
