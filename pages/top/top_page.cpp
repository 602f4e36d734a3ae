// Top page controls, in the order a click tests them, and its paint section.
#include "pages/top/top_page.h"

#include <array>

#include "app/page_resets.h"
#include "ui/help_comments.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kCommentSwitchSelector = 1;
constexpr int kResetMarkSelector = 2;
constexpr int kLanguageSelector = 8;

void ShowGeneralComment(AppContext& c) {
  c.state.shared.PageCommentRequest = kPageTop;
}

void OpenPicture(AppContext& c) {
  c.state.shared.OpenRequest = 1;
  TopOpenReset(c.state);
}

void ToggleComments(AppContext& c) {
  if (c.state.shared.HelpSwitch == 0) {
    c.state.shared.HelpSwitch = 1;
    c.state.top.TopCommentSelector = kCommentSwitchSelector;
  } else {
    c.state.shared.HelpSwitch = 0;
  }
}

void ExplainResetMark(AppContext& c) {
  c.state.top.TopCommentSelector = kResetMarkSelector;
}

// Discards the work of every page: the next paint captures the loaded
// picture afresh into both plane sets.
void ResetToPicture(AppContext& c) {
  c.state.shared.FirstCapture = 1;
  c.state.shared.LightCoreMode = 0;
  c.state.shared.KeSizeSelector = 0;
  c.state.filter.CoreStart = 0;
  c.state.filter.CoreEnd = 255;
  c.state.filter.ColorPowerOn = 0;
  c.state.filter.Power = 100;
  c.state.top.TopCommentSelector = kResetMarkSelector;
}

void SwitchLanguage(AppContext& c) {
  c.state.shared.UiLanguage = c.state.shared.UiLanguage == kJapanese ? kEnglish : kJapanese;
  c.state.top.TopCommentSelector = kLanguageSelector;
}

bool CommentsOn(const AppState& s) {
  return s.shared.HelpSwitch == 1;
}

constexpr ColorRef kLegendKeyColor = Rgb(200, 100, 100);
constexpr ColorRef kLegendMeaningColor = Rgb(100, 100, 200);

constexpr ControlRow LegendRow(int code, std::string_view ja, std::string_view en, int y,
                               ColorRef text) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .box = BoxStyle::Heading,
          .font = LabelFont::Height12,
          .textColor = text};
}

const std::array<ControlRow, 14> kTopControls = {{
    {.code = 99,
     .japanese = "[ トップ ]",
     .english = "[ TOP ]",
     .x = 4,
     .y = 4,
     .hit = {4, 0, 92, 24},
     .action = ShowGeneralComment},
    {.code = 0,
     .japanese = "画像呼出",
     .english = "get image",
     .x = 4,
     .y = 24,
     .color = Rgb(80, 160, 240),
     .hit = {4, 24, 92, 44},
     .action = OpenPicture},
    {.code = 110,
     .japanese = "コメント表示",
     .english = " comment",
     .x = 4,
     .y = 50,
     .color = Rgb(240, 240, 40),
     .font = LabelFont::Height12,
     .textOffsetY = 4,
     .pressed = CommentsOn,
     .hit = {4, 50, 92, 70},
     .action = ToggleComments},
    {.code = 120,
     .japanese = "リセットマーク",
     .english = "reset mark",
     .x = 4,
     .y = 78,
     .box = BoxStyle::Heading,
     .font = LabelFont::Height12,
     .textColor = Rgb(16, 32, 96),
     .hit = {4, 76, 92, 92},
     .action = ExplainResetMark},
    {.code = kResetMarkCode,
     .x = 10,
     .y = 92,
     .hit = {4, 92, 92, 122},
     .action = ResetToPicture,
     .markUnit = 6,
     .markVariant = 0},
    {.code = 23,
     .japanese = "ENGLISH",
     .english = "JAPANESE",
     .x = 4,
     .y = 542,
     .color = Rgb(255, 192, 128),
     .hit = {4, 542, 92, 562},
     .action = SwitchLanguage},
    {.code = 150,
     .japanese = "表示言語",
     .english = "language",
     .x = 4,
     .y = 522,
     .box = BoxStyle::Heading},
    {.code = 200,
     .japanese = "コメント記号",
     .english = "note code",
     .x = 2,
     .y = 574,
     .box = BoxStyle::Heading},
    LegendRow(210, "Ａ [<>] Ｂ;", "A [<>] B;", 594, kLegendKeyColor),
    LegendRow(220, " ＡはＢ;", " A is B;", 612, kLegendMeaningColor),
    LegendRow(230, "Ａ [→] Ｂ;", "A [→] B;", 630, kLegendKeyColor),
    LegendRow(240, " ＡならばＢ;", " if A then B;", 648, kLegendMeaningColor),
    LegendRow(250, "Ａ(+)Ｂ;", "A (+) B;", 666, kLegendKeyColor),
    LegendRow(260, " ＡかつＢ;", " A and B;", 684, kLegendMeaningColor),
}};

void DrawTopComments(PaintContext& paint) {
  SharedState& s = paint.state.shared;
  int& selector = paint.state.top.TopCommentSelector;
  if (s.HelpSwitch != 1) return;
  if (s.PageCommentRequest == kPageTop) {
    selector = 0;
    DrawHelpComment(paint.painter, 1, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  if (selector == kCommentSwitchSelector) DrawHelpComment(paint.painter, 15, s.UiLanguage);
  if (selector == kResetMarkSelector) DrawHelpComment(paint.painter, 16, s.UiLanguage);
  if (selector == kLanguageSelector) DrawHelpComment(paint.painter, 22, s.UiLanguage);
  selector = 0;
}

}  // namespace

std::span<const ControlRow> TopPageControls() {
  return kTopControls;
}

void PaintTopPage(PaintContext& paint) {
  SharedState& s = paint.state.shared;
  s.ViewScale = 1;
  DrawControls(paint, kTopControls, {99, 0, kResetMarkCode, 150, 23, 200});
  SaveWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
  // Both plane sets end up holding exactly the bytes on display.
  LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.state.keye.KeApplyRequest = 0;
  LoadSavedFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  s.KeSizeSelector = 0;
  DrawTabRow(paint);
  DrawControls(paint, kTopControls, {110, 120, 210, 220, 230, 240, 250, 260});
  DrawTopComments(paint);
}

bool ClickTopPage(AppContext& context, int x, int y) {
  return ClickControls(context, kTopControls, x, y);
}

}  // namespace korvel
