// K.eye page controls, in the order a click tests them, and its paint section.
#include "pages/keye/keye_page.h"

#include <algorithm>
#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "pages/keye/korvel_eye.h"
#include "ui/help_comments.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kVariantLight = 5;
constexpr int kVariantBoth = 4;
constexpr int kVariantDark = 6;
constexpr int kSizeSelector16 = 6;
constexpr int kWindowSize = 16;
constexpr int kEntrySlot = 4;
constexpr int kResultSlot = 5;
constexpr ColorRef kInactiveColor = Rgb(220, 220, 220);
constexpr ColorRef kActiveTextColor = Rgb(92, 92, 92);
constexpr ColorRef kLevelLineColor = Rgb(200, 200, 200);

// Brings back the image the page was entered with; the variant stays chosen.
void ResetPage(AppContext& c) {
  c.state.keye.KeApplyRequest = 0;
  c.state.shared.KeSizeSelector = 0;
  c.state.keye.BlindMode = 0;
  c.state.keye.KeCommentSelector = 1;
  c.state.shared.RecallRequest = kEntrySlot;
  ReadKeepSlot(c.host, kEntrySlot, c.planes);
}

void RequestPass(AppContext& c, int variant) {
  c.state.keye.KeLimitLevel = 2;
  c.state.shared.KeVariant = variant;
  c.state.shared.KeSizeSelector = kSizeSelector16;
  c.state.keye.KeApplyRequest = 1;
}

void RunLight(AppContext& c) {
  RequestPass(c, kVariantLight);
}
void RunBoth(AppContext& c) {
  RequestPass(c, kVariantBoth);
}
void RunDark(AppContext& c) {
  RequestPass(c, kVariantDark);
}

void ToggleBlind(AppContext& c) {
  c.state.keye.BlindMode = c.state.keye.BlindMode == 0 ? 1 : 0;
  c.state.keye.KeApplyRequest = 0;
}

void RequestKeep(AppContext& c) {
  c.state.shared.KeepRequest = 1;
  c.state.keye.KeApplyRequest = 0;
}

void RequestSave(AppContext& c) {
  c.state.shared.SaveAsRequest = 1;
  c.state.keye.KeApplyRequest = 0;
}

void ShowIntroduction(AppContext& c) {
  c.state.shared.PageCommentRequest = kPageKeye;
}

bool PassRequested(const AppState& s, int variant) {
  return s.shared.KeVariant == variant && s.shared.KeSizeSelector == kSizeSelector16 &&
         s.keye.KeApplyRequest == 1;
}
bool LightPressed(const AppState& s) {
  return PassRequested(s, kVariantLight);
}
bool BothPressed(const AppState& s) {
  return PassRequested(s, kVariantBoth);
}
bool DarkPressed(const AppState& s) {
  return PassRequested(s, kVariantDark);
}
bool BlindPressed(const AppState& s) {
  return s.keye.BlindMode == 1;
}

constexpr ControlRow Heading(int code, std::string_view ja, std::string_view en, int y) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .box = BoxStyle::Heading,
          .font = LabelFont::Height12,
          .textOffsetY = 2};
}

// The grey letters: strengths that this edition does not offer.
constexpr ControlRow Inactive(int code, std::string_view ja, std::string_view en, int y) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .color = kInactiveColor,
          .font = LabelFont::Height14,
          .textColor = kInactiveColor,
          .textOffsetY = 2};
}

constexpr ControlRow Active(int code, std::string_view ja, std::string_view en, int y,
                            ColorRef color, bool (*pressed)(const AppState&),
                            void (*action)(AppContext&)) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .color = color,
          .font = LabelFont::Height14,
          .textColor = kActiveTextColor,
          .textOffsetY = 2,
          .pressed = pressed,
          .hit = {4, y, 92, y + 20},
          .action = action};
}

const std::array<ControlRow, 24> kKeyeControls = {{
    {.code = 99,
     .japanese = "[Ｋ.アイ]",
     .english = "[KORVEL EYE]",
     .x = 4,
     .y = 4,
     .width = 104,
     .textOffsetY = 2,
     .hit = {4, 0, 92, 24},
     .action = ShowIntroduction},
    {.code = kResetMarkCode,
     .x = 2,
     .y = 24,
     .hit = {0, 24, 50, 54},
     .action = ResetPage,
     .markUnit = 6,
     .markVariant = 3},
    {.code = 0,
     .japanese = "リセット",
     .english = "Reset",
     .x = 4,
     .y = 60,
     .color = Rgb(255, 255, 45),
     .font = LabelFont::Height12,
     .textColor = Rgb(100, 100, 100),
     .textOffsetY = 2,
     .hit = {4, 60, 92, 80},
     .action = ResetPage},
    Active(22, " B", "  B", 164, Rgb(240, 200, 210), LightPressed, RunLight),
    Active(32, " M", "  M", 294, Rgb(160, 180, 190), BothPressed, RunBoth),
    Active(42, " X", "  X", 424, Rgb(60, 110, 130), DarkPressed, RunDark),
    Active(51, "目隠し", "on cover", 528, Rgb(200, 200, 255), BlindPressed, ToggleBlind),
    Active(61, "決定 KEEP5", "KEEP5", 580, Rgb(0, 220, 220), nullptr, RequestKeep),
    Active(62, "決定 SAVE", "SAVE", 606, Rgb(240, 200, 220), nullptr, RequestSave),
    Heading(10, "[1] 種類(実行)", "[1] Type(Act)", 90),
    Heading(20, "明コルベルアイ", "Light", 116),
    Inactive(21, " A(weak)", "  A(weak)", 138),
    Inactive(23, " C", "  C", 190),
    Inactive(24, " D(strong)", "  D(strong)", 216),
    Heading(30, "双コルベルアイ", "Both", 246),
    Inactive(31, " L(weak)", "  L(weak)", 268),
    Inactive(33, " N", "  N", 320),
    Inactive(34, " O(strong)", "  O(strong)", 346),
    Heading(40, "暗コルベルアイ", "Dark", 376),
    Inactive(41, " W(weak)", "  W(weak)", 398),
    Inactive(43, " Y", "  Y", 450),
    Inactive(44, " Z(strong)", "  Z(strong)", 476),
    Heading(50, "[2] 画面操作", "[2] Display", 506),
    Heading(60, "[3] 保存", "[3] Save", 558),
}};

// Progress of a pass: without the blind switch the processed part shows
// every 128 lines with a grey line under it; with it, only grey lines run
// down over the picture until the result shows at the end. Between two
// showings only the rows computed since the last one can have changed, so
// only they are stored and shown again.
class PassProgress : public KorvelEyeProgress {
 public:
  explicit PassProgress(PaintContext& paint) : paint_(paint) {}

  void BeforeLine(int y) override {
    if (Blind() || y % 128 != 0) return;
    if (shownDownTo_ == kNothingShown) {
      // The first line whitened the frame in every row; the rows below y may
      // be half computed on other threads, so of them only the frame is
      // stored, and the rest of the canvas shows the picture from before.
      StoreFrameRowsToBitmap(paint_.planes, paint_.CanvasPixels(), kCanvasWidth, kCanvasHeight,
                             kWindowSize, 0, y + 1);
      StoreRows(y + 1, kCanvasHeight);
      ShowRows(0, kCanvasHeight);
    } else {
      const int toRow = std::min(shownDownTo_ + 1, kCanvasHeight);
      StoreRows(y + 1, toRow);
      ShowRows(y + 1, toRow);
    }
    shownDownTo_ = y;
  }
  // The window is brought up to date once the grey line is drawn: every 128
  // lines, or every 16 under the blind switch so the grey runs down smoothly
  // without presenting the window 673 times.
  void AfterLine(int y) override {
    if (y <= 32) return;
    if (!Blind() && y % 128 != 0) return;
    LevelLine(y);
    if (!Blind() || y % 16 == 0) paint_.painter.Flush();
  }
  // After the last line: the rows not yet stored and shown, or all of them
  // under the blind switch, whose grey lines they cover.
  void Finish() {
    const int toRow = shownDownTo_ == kNothingShown ? kCanvasHeight : shownDownTo_ + 1;
    StoreRows(0, toRow);
    ShowRows(0, toRow);
  }

 private:
  static constexpr int kNothingShown = -1;

  bool Blind() const { return paint_.state.keye.BlindMode == 1; }
  void StoreRows(int fromRow, int toRow) {
    StoreWorkRowsToBitmap(paint_.planes, paint_.CanvasPixels(), kCanvasWidth, fromRow, toRow);
  }
  void ShowRows(int fromRow, int toRow) {
    if (fromRow >= toRow) return;
    const int screenTop = kCanvasHeight - toRow;
    paint_.painter.Blit(paint_.canvas, 100, paint_.state.shared.ImageTop + screenTop, kCanvasWidth,
                        toRow - fromRow, screenTop);
  }
  void LevelLine(int y) {
    const int base = kCanvasHeight + 32;
    if (y >= base) return;
    paint_.painter.SelectPen(1, kLevelLineColor);
    paint_.painter.MoveTo(100 + kWindowSize, base - y);
    paint_.painter.LineTo(100 + kCanvasWidth - kWindowSize, base - y);
  }

  PaintContext& paint_;
  int shownDownTo_ = kNothingShown;
};

void RunPass(PaintContext& paint) {
  const AppState& s = paint.state;
  KorvelEyeSettings settings;
  settings.variant = s.shared.KeVariant;
  settings.limitLevel = s.keye.KeLimitLevel;
  settings.medianBlue = s.stats.midB;
  settings.medianGreen = s.stats.midG;
  settings.medianRed = s.stats.midR;
  PassProgress progress(paint);
  KorvelEyePass(paint.planes, kCanvasWidth, kCanvasHeight, kWindowSize, settings, &progress,
                paint.workers);
  progress.Finish();
}

void ServeKeepAndSave(PaintContext& paint) {
  SharedState& s = paint.state.shared;
  if (s.KeepRequest == 1) {
    LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
    WriteKeepSlot(paint.host, kResultSlot, KeepSource::WorkPlanes, {}, paint.planes, s.ViewScale);
    s.KeepRequest = 0;
  }
  if (s.SaveAsRequest == 1) {
    LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
    s.SaveAsRequest = 0;
    SaveAs(paint.host, s.UiLanguage, s.ViewScale, s.LastPictureWidth, s.LastPictureHeight,
           paint.planes);
  }
}

void DrawKeyeComments(PaintContext& paint) {
  SharedState& s = paint.state.shared;
  if (s.PageCommentRequest == kPageKeye) {
    DrawHelpComment(paint.painter, 10, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  if (paint.state.keye.KeCommentSelector == 1) DrawHelpComment(paint.painter, 54, s.UiLanguage);
  paint.state.keye.KeCommentSelector = 0;
}

}  // namespace

std::span<const ControlRow> KeyePageControls() {
  return kKeyeControls;
}

void PaintKeyePage(PaintContext& paint) {
  SharedState& s = paint.state.shared;
  s.ImageTop = 32;
  DrawControls(
      paint, kKeyeControls,
      {99, kResetMarkCode, 0, 10, 20, 21, 22, 23, 24, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 50,
       51});
  if (s.RecallRequest == kEntrySlot) {
    ReadKeepSlot(paint.host, kEntrySlot, paint.planes);
    s.RecallRequest = 0;
  }
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  // The working planes end up holding exactly the 8-bit values on display, and
  // the window showing all of them. A pass leaves only values 0..255 and shows
  // each row as it finishes, the whole canvas at its first showing (before the
  // window is next brought up to date), so neither a load nor another showing
  // would change anything after it.
  if (paint.state.keye.KeApplyRequest == 1) {
    if (BlindPressed(paint.state)) paint.ShowCanvas();
    RunPass(paint);
  } else {
    paint.ShowCanvas();
    LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  }
  paint.state.keye.KeApplyRequest = 0;
  ServeKeepAndSave(paint);
  DrawControls(paint, kKeyeControls, {60, 61, 62});
  DrawTabRow(paint);
  DrawKeyeComments(paint);
  DrawControls(paint, kKeyeControls, {21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44});
}

bool ClickKeyePage(AppContext& context, int x, int y) {
  return ClickControls(context, kKeyeControls, x, y);
}

}  // namespace korvel
