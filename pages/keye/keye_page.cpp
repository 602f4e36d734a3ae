// K.eye page controls, in the order a click tests them, and its paint section.
#include "pages/keye/keye_page.h"

#include <algorithm>
#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "pages/keye/korvel_eye.h"
#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kVariantLight = 5;
constexpr int kVariantBoth = 4;
constexpr int kVariantDark = 6;
constexpr int kSizeSelector16 = 6;
constexpr int kWindowSize = 16;
constexpr ColorRef kInactiveColor = Rgb(220, 220, 220);
constexpr ColorRef kActiveTextColor = Rgb(92, 92, 92);
constexpr ColorRef kLevelLineColor = Rgb(200, 200, 200);

// Label codes of the page's table.
enum KeyeCode : int {
  kKeyeTitle = 99,
  kResetLabel = 0,
  kTypeHeading = 10,
  kLightHeading = 20,
  kLightWeak = 21,
  kLightPass = 22,
  kLightC = 23,
  kLightStrong = 24,
  kBothHeading = 30,
  kBothWeak = 31,
  kBothPass = 32,
  kBothN = 33,
  kBothStrong = 34,
  kDarkHeading = 40,
  kDarkWeak = 41,
  kDarkPass = 42,
  kDarkY = 43,
  kDarkStrong = 44,
  kDisplayHeading = 50,
  kBlindSwitch = 51,
  kSaveHeading = 60,
  kKeepResult = 61,
  kSaveResult = 62,
};

using Row = ControlRow<KeyePageState>;

// Brings back the image the page was entered with; the variant stays chosen.
void ResetPage(PageContext& c, KeyePageState& keye) {
  keye.KeApplyRequest = 0;
  c.shared.KeSizeSelector = 0;
  keye.BlindMode = 0;
  keye.KeCommentSelector = 1;
  c.shared.RecallRequest = kKeyeEntrySlot;
  // A failed read is reported once: the paint does not try again.
  if (!ReadKeepSlot(c.Keeps(), kKeyeEntrySlot, c.planes)) c.shared.RecallRequest = 0;
}

void RequestPass(PageContext& c, KeyePageState& keye, int variant) {
  keye.KeLimitLevel = 2;
  c.shared.KeVariant = variant;
  c.shared.KeSizeSelector = kSizeSelector16;
  keye.KeApplyRequest = 1;
}

void RunLight(PageContext& c, KeyePageState& keye) {
  RequestPass(c, keye, kVariantLight);
}
void RunBoth(PageContext& c, KeyePageState& keye) {
  RequestPass(c, keye, kVariantBoth);
}
void RunDark(PageContext& c, KeyePageState& keye) {
  RequestPass(c, keye, kVariantDark);
}

void ToggleBlind(PageContext&, KeyePageState& keye) {
  keye.BlindMode = keye.BlindMode == 0 ? 1 : 0;
  keye.KeApplyRequest = 0;
}

void RequestKeep(PageContext& c, KeyePageState& keye) {
  c.shared.KeepRequest = 1;
  keye.KeApplyRequest = 0;
}

void RequestSave(PageContext& c, KeyePageState& keye) {
  c.shared.SaveAsRequest = 1;
  keye.KeApplyRequest = 0;
}

void ShowIntroduction(PageContext& c, KeyePageState&) {
  c.shared.PageCommentRequest = kPageKeye;
}

bool PassRequested(const SharedState& s, const KeyePageState& keye, int variant) {
  return s.KeVariant == variant && s.KeSizeSelector == kSizeSelector16 && keye.KeApplyRequest == 1;
}
bool LightPressed(const SharedState& s, const KeyePageState& keye) {
  return PassRequested(s, keye, kVariantLight);
}
bool BothPressed(const SharedState& s, const KeyePageState& keye) {
  return PassRequested(s, keye, kVariantBoth);
}
bool DarkPressed(const SharedState& s, const KeyePageState& keye) {
  return PassRequested(s, keye, kVariantDark);
}
bool BlindPressed(const SharedState&, const KeyePageState& keye) {
  return keye.BlindMode == 1;
}

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int y) {
  return HeadingRow<KeyePageState>(code, ja, en, y, kLabelTextColor, 2);
}

// The grey letters: strengths that this edition does not offer.
constexpr Row Inactive(int code, std::string_view ja, std::string_view en, int y) {
  return GreyedRow<KeyePageState>(code, ja, en, y, kInactiveColor);
}

constexpr Row Active(int code, std::string_view ja, std::string_view en, int y, ColorRef color,
                     bool (*pressed)(const SharedState&, const KeyePageState&),
                     void (*action)(PageContext&, KeyePageState&)) {
  return ButtonRow<KeyePageState>(code, ja, en, y, color, kActiveTextColor, pressed, action);
}

const std::array<Row, 24> kKeyeControls = {{
    {.code = kKeyeTitle,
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
    {.code = kResetLabel,
     .japanese = "リセット",
     .english = "Reset",
     .x = 4,
     .y = 60,
     .color = Rgb(255, 255, 45),
     .font = LabelFont::Height12,
     .textColor = Rgb(100, 100, 100),
     .textOffsetY = 2,
     .action = ResetPage},
    Active(kLightPass, " B", "  B", 164, Rgb(240, 200, 210), LightPressed, RunLight),
    Active(kBothPass, " M", "  M", 294, Rgb(160, 180, 190), BothPressed, RunBoth),
    Active(kDarkPass, " X", "  X", 424, Rgb(60, 110, 130), DarkPressed, RunDark),
    Active(kBlindSwitch, "目隠し", "on cover", 528, Rgb(200, 200, 255), BlindPressed, ToggleBlind),
    Active(kKeepResult, "決定 KEEP5", "KEEP5", 580, Rgb(0, 220, 220), nullptr, RequestKeep),
    Active(kSaveResult, "決定 SAVE", "SAVE", 606, Rgb(240, 200, 220), nullptr, RequestSave),
    Heading(kTypeHeading, "[1] 種類(実行)", "[1] Type(Act)", 90),
    Heading(kLightHeading, "明コルベルアイ", "Light", 116),
    Inactive(kLightWeak, " A(weak)", "  A(weak)", 138),
    Inactive(kLightC, " C", "  C", 190),
    Inactive(kLightStrong, " D(strong)", "  D(strong)", 216),
    Heading(kBothHeading, "双コルベルアイ", "Both", 246),
    Inactive(kBothWeak, " L(weak)", "  L(weak)", 268),
    Inactive(kBothN, " N", "  N", 320),
    Inactive(kBothStrong, " O(strong)", "  O(strong)", 346),
    Heading(kDarkHeading, "暗コルベルアイ", "Dark", 376),
    Inactive(kDarkWeak, " W(weak)", "  W(weak)", 398),
    Inactive(kDarkY, " Y", "  Y", 450),
    Inactive(kDarkStrong, " Z(strong)", "  Z(strong)", 476),
    Heading(kDisplayHeading, "[2] 画面操作", "[2] Display", 506),
    Heading(kSaveHeading, "[3] 保存", "[3] Save", 558),
}};

// Progress of a pass: without the blind switch the processed part shows
// every 128 lines with a grey line under it; with it, only grey lines run
// down over the picture until the result shows at the end. Between two
// showings only the rows computed since the last one can have changed, so
// only they are stored and shown again.
class PassProgress : public KorvelEyeProgress {
 public:
  PassProgress(PagePaint& paint, const KeyePageState& keye) : paint_(paint), keye_(keye) {}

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

  bool Blind() const { return keye_.BlindMode == 1; }
  void StoreRows(int fromRow, int toRow) {
    StoreWorkRowsToBitmap(paint_.planes, paint_.CanvasPixels(), kCanvasWidth, fromRow, toRow);
  }
  void ShowRows(int fromRow, int toRow) {
    if (fromRow >= toRow) return;
    const int screenTop = kCanvasHeight - toRow;
    paint_.painter.Blit(paint_.canvas, 100, paint_.shared.ImageTop + screenTop, kCanvasWidth,
                        toRow - fromRow, screenTop);
  }
  void LevelLine(int y) {
    const int base = kCanvasHeight + 32;
    if (y >= base) return;
    paint_.painter.SelectPen(1, kLevelLineColor);
    paint_.painter.MoveTo(100 + kWindowSize, base - y);
    paint_.painter.LineTo(100 + kCanvasWidth - kWindowSize, base - y);
  }

  PagePaint& paint_;
  const KeyePageState& keye_;
  int shownDownTo_ = kNothingShown;
};

void RunPass(PagePaint& paint, const KeyePageState& keye) {
  KorvelEyeSettings settings;
  settings.variant = paint.shared.KeVariant;
  settings.limitLevel = keye.KeLimitLevel;
  settings.medianBlue = paint.stats.midB;
  settings.medianGreen = paint.stats.midG;
  settings.medianRed = paint.stats.midR;
  PassProgress progress(paint, keye);
  KorvelEyePass(paint.planes, kCanvasWidth, kCanvasHeight, kWindowSize, settings, &progress,
                paint.workers);
  progress.Finish();
}

void ServeKeepAndSave(PagePaint& paint) {
  ServeKeepRequest(paint, paint.shared.KeepRequest, kKeyeKeepSlot);
  ServeSaveRequest(paint, paint.shared.SaveAsRequest);
}

void DrawKeyeComments(PagePaint& paint, KeyePageState& keye) {
  SharedState& s = paint.shared;
  if (s.PageCommentRequest == kPageKeye) {
    DrawHelpComment(paint.painter, 10, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  if (keye.KeCommentSelector == 1) DrawHelpComment(paint.painter, 54, s.UiLanguage);
  keye.KeCommentSelector = 0;
}

}  // namespace

void KeyeReset(PageContext& context, KeyePageState& keye) {
  context.shared.KeSizeSelector = 0;
  context.shared.KeVariant = 1;
  context.shared.PageCommentRequest = kPageKeye;
  context.shared.KeepRequest = 0;
  keye.KeLimitLevel = 2;
  keye.BlindMode = 0;
}

void ClearBlindMode(KeyePageState& keye) {
  keye.BlindMode = 0;
}

void CancelPass(KeyePageState& keye) {
  keye.KeApplyRequest = 0;
}

// The image the page is entered with is kept, so Reset can bring it back.
void EnterKeyePage(PageContext& context, KeyePageState& keye, int /*from*/) {
  WriteKeepSlot(context.Keeps(), kKeyeEntrySlot, KeepSource::WorkPlanes, {}, context.planes,
                context.shared.ViewScale);
  KeyeReset(context, keye);
  context.shared.RecallRequest = 0;
}

std::span<const ControlRow<KeyePageState>> KeyePageControls() {
  return kKeyeControls;
}

void PaintKeyePage(PagePaint& paint, KeyePageState& keye) {
  SharedState& s = paint.shared;
  s.ImageTop = kCanvasTop;
  DrawControls<KeyePageState>(
      paint, keye, kKeyeControls,
      {kKeyeTitle,  kResetMarkCode,  kResetLabel,  kTypeHeading, kLightHeading, kLightWeak,
       kLightPass,  kLightC,         kLightStrong, kBothHeading, kBothWeak,     kBothPass,
       kBothN,      kBothStrong,     kDarkHeading, kDarkWeak,    kDarkPass,     kDarkY,
       kDarkStrong, kDisplayHeading, kBlindSwitch});
  if (s.RecallRequest == kKeyeEntrySlot) {
    ReadKeepSlot(paint.Keeps(), kKeyeEntrySlot, paint.planes);
    s.RecallRequest = 0;
  }
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  // The working planes end up holding exactly the 8-bit values on display, and
  // the window showing all of them. A pass leaves only values 0..255 and shows
  // each row as it finishes, the whole canvas at its first showing (before the
  // window is next brought up to date), so neither a load nor another showing
  // would change anything after it.
  if (keye.KeApplyRequest == 1) {
    if (BlindPressed(paint.shared, keye)) paint.ShowCanvas();
    RunPass(paint, keye);
  } else {
    paint.ShowCanvas();
    LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  }
  keye.KeApplyRequest = 0;
  ServeKeepAndSave(paint);
  DrawControls<KeyePageState>(paint, keye, kKeyeControls, {kSaveHeading, kKeepResult, kSaveResult});
  DrawTabRow(paint);
  DrawKeyeComments(paint, keye);
  // The pass buttons drawn again, now unpressed.
  DrawControls<KeyePageState>(paint, keye, kKeyeControls,
                              {kLightWeak, kLightPass, kLightC, kLightStrong, kBothWeak, kBothPass,
                               kBothN, kBothStrong, kDarkWeak, kDarkPass, kDarkY, kDarkStrong});
}

bool ClickKeyePage(PageContext& context, KeyePageState& keye, int x, int y) {
  return ClickControls<KeyePageState>(context, keye, kKeyeControls, x, y);
}

}  // namespace korvel
