// Fruit page controls, in the order the paint draws them, its entry and its
// paint section.
#include "pages/fruit/fruit_page.h"

#include <array>

#include "image/bmp_files.h"
#include "pages/fruit/fruit_composition.h"
#include "pages/fruit/fruit_steps.h"
#include "ui/colour_tool_rows.h"
#include "ui/help_comments.h"

namespace korvel {
namespace {

constexpr int kIntroductionComment = 3;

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
};

using Column = ColourToolRows<FruitPageState>;
using Make = Column::Make;
using Row = Column::Row;

void ResetPage(PageContext& c, FruitPageState& fruit) {
  FruitPageReset(fruit, c.shared.TransformActive);
}

// Choosing a type switches the composition on until the page reset.
template <int Type>
void ChooseType(PageContext& c, FruitPageState& fruit) {
  c.shared.TransformActive = true;
  fruit.FruitType = Type;
}

// Every label of the page is drawn in whatever font is current, so the labels
// before the first greyed type show in the system font and the rest in the
// font the greyed types select.
template <int Type>
constexpr Row TypeChoice(int code, std::string_view ja, std::string_view en, int y, ColorRef frame,
                         Rect hit) {
  return Make::Label(code, ja, en, 4, y, 84, frame)
      .Hits(hit)
      .PressedWhen(FieldIs<&FruitPageState::FruitType, Type>)
      .Does(ChooseType<Type>);
}

// The mark's hit area takes in the reset label under it.
constexpr Rect kResetHit{2, 22, 92, 74};

constexpr auto kPower = &FruitPageState::FruitPower;
constexpr auto kLight = &FruitPageState::FruitLight;
constexpr auto kTaste = &FruitPageState::FruitTaste;
constexpr auto kContrast = &FruitPageState::FruitContrast;

const Row kFruitControls[] = {
    Column::Title("[色構成]", "[FRUIT]"),
    Column::ResetMark(kResetHit, ResetPage),
    Make::Label(kResetLabel, "リセット", "reset", 4, 54, 84, Rgb(240, 220, 250)),
    Column::Heading(kPowerHeading, "[1] 強弱", "[1] Power", 86),
    Column::Choice<kPower, 1>(kPowerWeak, "弱", "-", 4, 107, 20, Rgb(220, 180, 250),
                              {4, 106, 24, 128}),
    Column::Choice<kPower, 2>(kPowerMid, "標準", "mid", 28, 107, 40, Rgb(200, 200, 200),
                              {28, 106, 68, 128}),
    Column::Choice<kPower, 3>(kPowerStrong, "強", "+", 72, 107, 20, Rgb(110, 180, 140),
                              {72, 106, 92, 128}),
    Column::Heading(kLightHeading, "[2] 明暗", "[2] Light", 138),
    Column::Choice<kLight, 1>(kLightDark, "暗", "-", 4, 159, 20, Rgb(220, 220, 100),
                              {4, 158, 24, 180}),
    Column::Choice<kLight, 2>(kLightMid, "標準", "mid", 28, 159, 40, Rgb(200, 200, 200),
                              {28, 158, 68, 180}),
    Column::Choice<kLight, 3>(kLightBright, "明", "+", 72, 159, 20, Rgb(220, 220, 250),
                              {72, 158, 92, 180}),
    Column::Heading(kTasteHeading, "[3] 色味", "[3] Taste", 190),
    Column::Choice<kTaste, 0>(kTasteNull, "標準", "null", 4, 211, 42, Rgb(200, 200, 200),
                              {4, 211, 46, 231}),
    Column::Choice<kTaste, 1>(kTasteBlue, "青色", "blue", 50, 211, 42, Rgb(100, 100, 200),
                              {50, 211, 92, 231}),
    Column::Choice<kTaste, 2>(kTasteGreen, "緑色", "green", 4, 237, 42, Rgb(100, 200, 100),
                              {4, 237, 46, 257}),
    Column::Choice<kTaste, 3>(kTasteRed, "赤色", "red", 50, 237, 42, Rgb(200, 100, 100),
                              {50, 237, 92, 257}),
    Column::Choice<kTaste, 4>(kTasteYellow, "黄色", "yellow", 4, 263, 42, Rgb(200, 200, 100),
                              {4, 262, 46, 284}),
    Column::Choice<kTaste, 5>(kTasteSky, "水色", "sky", 50, 263, 42, Rgb(100, 200, 200),
                              {50, 262, 92, 284}),
    Column::Choice<kTaste, 6>(kTasteMauve, "藤色", "mauve", 4, 289, 42, Rgb(200, 100, 200),
                              {4, 288, 46, 310}),
    Column::Choice<kTaste, 7>(kTasteNatural, "自然", "natural", 50, 289, 42, Rgb(200, 150, 100),
                              {50, 288, 92, 310}),
    Column::Heading(kContrastHeading, "[4] contrast", "[4] Contrast", 320),
    Column::Choice<kContrast, -2>(kContrastB, "- B", "- B", 4, 341, 42, Rgb(220, 220, 200),
                                  {4, 340, 46, 362}),
    Column::Choice<kContrast, -1>(kContrastA, "- A", "- A", 50, 341, 42, Rgb(180, 200, 200),
                                  {50, 340, 92, 362}),
    Column::Choice<kContrast, 0>(kContrastMid, "標準", "mid", 4, 367, 42, Rgb(200, 180, 160),
                                 {4, 366, 46, 388}),
    Column::Choice<kContrast, 1>(kContrastPlusA, "+ A", "+ A", 50, 367, 42, Rgb(140, 160, 140),
                                 {50, 366, 92, 388}),
    Column::Heading(kTypeHeading, "[5] 種類", "[5] Type", 398),
    Column::Unoffered(kTypePeach, "ピーチ", "peach", 419),
    TypeChoice<kFruitTypeApricot>(kTypeApricot, "アンズ", "apricot", 445, Rgb(180, 200, 140),
                                  {4, 444, 92, 465}),
    Column::Unoffered(kTypeKiwi, "キウイ", "kiwi", 471),
    Column::Unoffered(kTypeCarrot, "キャロット", "carrot", 497),
    Column::Unoffered(kTypeOnion, "オニオン", "onion", 523),
    Column::Unoffered(kTypeAkebia, "アケビ", "akebia", 549),
    Column::Unoffered(kTypeCherry, "サクランボ", "cherry", 575),
    TypeChoice<kFruitTypeNull>(kTypeNull, "無変換", "null", 601, Rgb(200, 200, 200),
                               {4, 600, 92, 622}),
    Column::Heading(kSaveHeading, "[6] 保存", "[6] Set", 634).DrawnAt(DrawPhase::AfterCanvas),
    Column::Keep("決定 KEEP2", "KEEP2"),
    Column::Save(),
};

bool CompositionOn(const SharedState& s, const FruitPageState& fruit) {
  return fruit.FruitType != kFruitTypeNone && s.TransformActive;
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
    paint.planes.histories.Step(FruitStep(fruit, paint.stats));
  }
  ShowWorkPlanes(paint);
}

void DrawIntroduction(PagePaint& paint) {
  SharedState& s = paint.shared;
  if (TakeCommentRequest(s, CommentRequest::FilterOrFruitIntroduction)) {
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
  }
}

}  // namespace

void EnterFruitPage(PageContext& context, FruitPageState& fruit, int from) {
  if (from == kPageGamon) return;
  if (from == kPageTop || from == kPageFilter) {
    FruitFullReset(fruit);
  } else {
    FruitShortReset(fruit);
  }
  SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
}

std::span<const ControlRow<FruitPageState>> FruitPageControls() {
  return kFruitControls;
}

// The canvas is rewritten from the planes before it is shown, so the section
// starts with the controls rather than with a copy of the loaded picture.
void PaintFruitPage(PagePaint& paint, FruitPageState& fruit) {
  DrawRows<FruitPageState>(paint, fruit, kFruitControls, DrawPhase::BeforeCanvas);
  RenderSource(paint, fruit);
  FinishColourToolPaint<FruitPageState>(paint, fruit, kFruitControls, kMapSourceSlot,
                                        DrawIntroduction);
}

bool ClickFruitPage(PageContext& context, FruitPageState& fruit, int x, int y) {
  return ClickControls<FruitPageState>(context, fruit, kFruitControls, x, y);
}

}  // namespace korvel
