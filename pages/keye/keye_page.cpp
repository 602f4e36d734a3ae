// K.eye page controls, in the order the paint draws them, and its paint
// section.
#include "pages/keye/keye_page.h"

#include <algorithm>
#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "pages/keye/keye_steps.h"
#include "pages/keye/korvel_eye.h"
#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kWindowSize = 16;
constexpr int kIntroductionComment = 10;
constexpr int kResetComment = 54;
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

using Make = Rows<KeyePageState>;
using Row = Make::Row;

// Brings back the image the page was entered with; the variant stays chosen.
void ResetPage(PageContext& c, KeyePageState& keye) {
  keye.KeApplyRequest = false;
  c.shared.KeSizeSelector = KeyeSizeSelector::None;
  keye.BlindMode = false;
  keye.KeCommentSelector = KeyeTopic::Reset;
  c.shared.RecallRequest = true;
  // A failed read is reported once: the paint does not try again.
  if (!ReadKeepSlot(c.Keeps(), kKeyeEntrySlot, c.planes)) c.shared.RecallRequest = false;
}

template <int Variant>
void RequestPass(PageContext& c, KeyePageState& keye) {
  keye.KeLimitLevel = 2;
  keye.KeVariant = Variant;
  c.shared.KeSizeSelector = KeyeSizeSelector::Window16;
  keye.KeApplyRequest = true;
}

void ToggleBlind(PageContext&, KeyePageState& keye) {
  keye.BlindMode = !keye.BlindMode;
  keye.KeApplyRequest = false;
}

void RequestKeep(PageContext& c, KeyePageState& keye) {
  c.shared.KeepRequest = true;
  keye.KeApplyRequest = false;
}

void RequestSave(PageContext& c, KeyePageState& keye) {
  c.shared.SaveAsRequest = true;
  keye.KeApplyRequest = false;
}

void ShowIntroduction(PageContext& c, KeyePageState&) {
  c.shared.PageCommentRequest = CommentRequest::KeyeIntroduction;
}

template <int Variant>
bool PassRequested(const SharedState& s, const KeyePageState& keye) {
  return keye.KeVariant == Variant && s.KeSizeSelector == KeyeSizeSelector::Window16 &&
         keye.KeApplyRequest;
}
bool BlindPressed(const SharedState&, const KeyePageState& keye) {
  return keye.BlindMode;
}

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int y) {
  return Make::Heading(code, ja, en, 4, y).InFont(LabelFont::Height12).TextDown(2);
}

// A button of the left column in the height-14 label font.
constexpr Row Button(int code, std::string_view ja, std::string_view en, int y, ColorRef color,
                     Row::Action action) {
  return Make::Label(code, ja, en, 4, y, 88, color)
      .InFont(LabelFont::Height14)
      .TextIn(kActiveTextColor)
      .TextDown(2)
      .Does(action);
}

// The pass buttons and the grey letters of the strengths this edition does
// not offer are drawn again, unpressed, once the pass has run.
constexpr Row Pass(Row row) {
  return row.DrawnAt(DrawPhase::BeforeCanvasAndLast);
}

template <int Variant>
constexpr Row PassButton(int code, std::string_view ja, std::string_view en, int y,
                         ColorRef color) {
  return Pass(
      Button(code, ja, en, y, color, RequestPass<Variant>).PressedWhen(PassRequested<Variant>));
}

constexpr Row Inactive(int code, std::string_view ja, std::string_view en, int y) {
  return Pass(
      Make::Greyed(code, ja, en, 4, y, 88, kInactiveColor).InFont(LabelFont::Height14).TextDown(2));
}

const Row kKeyeControls[] = {
    Make::Label(kKeyeTitle, "[Ｋ.アイ]", "[KORVEL EYE]", 4, 4, 104, kWhite)
        .TextDown(2)
        .Hits({4, 0, 92, 24})
        .Does(ShowIntroduction),
    Make::Mark(2, 24, 3, {0, 24, 50, 54}, ResetPage),
    Make::Label(kResetLabel, "リセット", "Reset", 4, 60, 88, Rgb(255, 255, 45))
        .InFont(LabelFont::Height12)
        .TextIn(Rgb(100, 100, 100))
        .TextDown(2)
        .Does(ResetPage),
    Heading(kTypeHeading, "[1] 種類(実行)", "[1] Type(Act)", 90),
    Heading(kLightHeading, "明コルベルアイ", "Light", 116),
    Inactive(kLightWeak, " A(weak)", "  A(weak)", 138),
    PassButton<kKorvelEyeLight>(kLightPass, " B", "  B", 164, Rgb(240, 200, 210)),
    Inactive(kLightC, " C", "  C", 190),
    Inactive(kLightStrong, " D(strong)", "  D(strong)", 216),
    Heading(kBothHeading, "双コルベルアイ", "Both", 246),
    Inactive(kBothWeak, " L(weak)", "  L(weak)", 268),
    PassButton<kKorvelEyeBoth>(kBothPass, " M", "  M", 294, Rgb(160, 180, 190)),
    Inactive(kBothN, " N", "  N", 320),
    Inactive(kBothStrong, " O(strong)", "  O(strong)", 346),
    Heading(kDarkHeading, "暗コルベルアイ", "Dark", 376),
    Inactive(kDarkWeak, " W(weak)", "  W(weak)", 398),
    PassButton<kKorvelEyeDark>(kDarkPass, " X", "  X", 424, Rgb(60, 110, 130)),
    Inactive(kDarkY, " Y", "  Y", 450),
    Inactive(kDarkStrong, " Z(strong)", "  Z(strong)", 476),
    Heading(kDisplayHeading, "[2] 画面操作", "[2] Display", 506),
    Button(kBlindSwitch, "目隠し", "on cover", 528, Rgb(200, 200, 255), ToggleBlind)
        .PressedWhen(BlindPressed),
    AfterCanvas(Heading(kSaveHeading, "[3] 保存", "[3] Save", 558)),
    AfterCanvas(Button(kKeepResult, "決定 KEEP5", "KEEP5", 580, Rgb(0, 220, 220), RequestKeep)),
    AfterCanvas(Button(kSaveResult, "決定 SAVE", "SAVE", 606, Rgb(240, 200, 220), RequestSave)),
};

// Progress of a pass: without the blind switch the processed part shows
// every 128 lines with a grey line under it; with it, only grey lines run
// down over the picture until the result shows at the end. The picture from
// before is drawn into the window straight from the snapshot while it is
// taken; each row is stored into the canvas once, when it is finished, and
// between two showings only the rows finished since the last one are shown.
class PassProgress : public KorvelEyeProgress {
 public:
  PassProgress(PagePaint& paint, const KeyePageState& keye) : paint_(paint), keye_(keye) {}

  void Snapshotted(const PlaneSet& saved, int fromRow, int toRow) override {
    for (int row = fromRow; row < toRow; ++row) {
      const std::size_t start = static_cast<std::size_t>(row) * kCanvasWidth;
      paint_.painter.PlaneRow(kCanvasLeft, WindowY(row), saved.blue.data() + start,
                              saved.green.data() + start, saved.red.data() + start, kCanvasWidth);
    }
  }
  void BeforeLine(int y) override {
    if (Blind() || y % 128 != 0) return;
    if (shownDownTo_ == kNothingShown) {
      // The first line whitened the frame in every row; the rows below y may
      // be half computed on other threads, so of them only the frame is
      // shown over the picture from before.
      WhitenFrameOnWindow(0, y + 1);
      StoreRows(y + 1, kCanvasHeight);
      ShowRows(y + 1, kCanvasHeight);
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

  bool Blind() const { return keye_.BlindMode; }
  int WindowY(int row) const { return paint_.shared.ImageTop + kCanvasHeight - 1 - row; }
  void WhitenFrameOnWindow(int fromRow, int toRow) {
    for (int row = fromRow; row < toRow; ++row) {
      const KorvelEyeFrameSpan span =
          KorvelEyeFrameOfRow(kCanvasWidth, kCanvasHeight, kWindowSize, row);
      paint_.painter.FillRow(kCanvasLeft, WindowY(row), span.left, kWhite);
      paint_.painter.FillRow(kCanvasLeft + span.right, WindowY(row), kCanvasWidth - span.right,
                             kWhite);
    }
  }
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
  settings.variant = keye.KeVariant;
  settings.limitLevel = keye.KeLimitLevel;
  settings.medianBlue = paint.stats.midB;
  settings.medianGreen = paint.stats.midG;
  settings.medianRed = paint.stats.midR;
  // What the pass reads around the picture, before it rewrites the planes.
  const KorvelEyeCanvas canvas = CanvasOfPass(paint.planes);
  PassProgress progress(paint, keye);
  // On the calling thread alone: there the pass takes a few milliseconds and
  // the click still answers within a frame, while shared with another core
  // it costs a fifth to a third more processor time in all, to save one or
  // two milliseconds of waiting that nobody sees.
  KorvelEyePass(paint.planes, kCanvasWidth, kCanvasHeight, kWindowSize, settings, &progress);
  progress.Finish();
  paint.planes.histories.Step(KorvelEyeStep(settings, canvas));
}

void DrawKeyeComments(PagePaint& paint, KeyePageState& keye) {
  SharedState& s = paint.shared;
  if (TakeCommentRequest(s, CommentRequest::KeyeIntroduction)) {
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
  }
  if (keye.KeCommentSelector == KeyeTopic::Reset) {
    DrawHelpComment(paint.painter, kResetComment, s.UiLanguage);
  }
  keye.KeCommentSelector = KeyeTopic::None;
}

}  // namespace

void KeyeReset(PageContext& context, KeyePageState& keye) {
  context.shared.KeSizeSelector = KeyeSizeSelector::None;
  keye.KeVariant = kKeyeNoVariant;
  context.shared.PageCommentRequest = CommentRequest::KeyeIntroduction;
  context.shared.KeepRequest = false;
  keye.KeLimitLevel = 2;
  keye.BlindMode = false;
  // Appointing ends here as on the Add page's reset, so the Contour page
  // reached through this one starts with its appoint switch raised.
  context.shared.Appointment.appointing = false;
}

void ClearBlindMode(KeyePageState& keye) {
  keye.BlindMode = false;
}

void CancelPass(KeyePageState& keye) {
  keye.KeApplyRequest = false;
}

// The image the page is entered with is kept, so Reset can bring it back.
void EnterKeyePage(PageContext& context, KeyePageState& keye, int /*from*/) {
  WriteKeepSlot(context.Keeps(), kKeyeEntrySlot, KeepSource::WorkPlanes, {}, context.planes,
                context.shared.ViewScale);
  KeyeReset(context, keye);
}

std::span<const ControlRow<KeyePageState>> KeyePageControls() {
  return kKeyeControls;
}

void PaintKeyePage(PagePaint& paint, KeyePageState& keye) {
  SharedState& s = paint.shared;
  s.ImageTop = kCanvasTop;
  DrawRows<KeyePageState>(paint, keye, kKeyeControls, DrawPhase::BeforeCanvas);
  if (s.RecallRequest) {
    ReadKeepSlot(paint.Keeps(), kKeyeEntrySlot, paint.planes);
    s.RecallRequest = false;
  }
  // The working planes end up holding exactly the 8-bit values on display, and
  // the window showing all of them. A pass leaves only values 0..255, draws
  // the picture from before into the window from its snapshot, and stores and
  // shows each row as it finishes, so neither a load nor another store or
  // showing would change anything after it.
  if (keye.KeApplyRequest) {
    RunPass(paint, keye);
  } else {
    StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
    paint.ShowCanvas();
    LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  }
  keye.KeApplyRequest = false;
  ServeKeepAndSaveRequests(paint, kKeyeKeepSlot);
  DrawRows<KeyePageState>(paint, keye, kKeyeControls, DrawPhase::AfterCanvas);
  DrawTabRow(paint);
  DrawKeyeComments(paint, keye);
  DrawRows<KeyePageState>(paint, keye, kKeyeControls, DrawPhase::Last);
}

bool ClickKeyePage(PageContext& context, KeyePageState& keye, int x, int y) {
  return ClickControls<KeyePageState>(context, keye, kKeyeControls, x, y);
}

}  // namespace korvel
