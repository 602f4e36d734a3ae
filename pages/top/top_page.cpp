// Top page controls, in the order a click tests them, and its paint section.
#include "pages/top/top_page.h"

#include <array>

#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kCommentSwitchSelector = 1;
constexpr int kResetMarkSelector = 2;
constexpr int kLanguageSelector = 8;

// Label codes of the page's table.
enum TopCode : int {
  kTopTitle = 99,
  kGetImage = 0,
  kCommentSwitch = 110,
  kResetMarkHeading = 120,
  kLanguageSwitch = 23,
  kLanguageHeading = 150,
  kNoteCodeHeading = 200,
  kLegendEqualKey = 210,
  kLegendEqualMeaning = 220,
  kLegendThenKey = 230,
  kLegendThenMeaning = 240,
  kLegendAndKey = 250,
  kLegendAndMeaning = 260,
};

using Row = ControlRow<TopPageState>;

// What both resets return to their start values.
void ResetTopCommon(PageContext& c, TopPageState& top) {
  c.shared.LightCoreMode = 0;
  c.shared.PageCommentRequest = kPageTop;
  c.shared.HelpSwitch = 1;
  c.shared.KeSizeSelector = 0;
  top = TopPageState{};
  c.links.ClearKeyeBlindMode();
}

void ShowGeneralComment(PageContext& c, TopPageState&) {
  c.shared.PageCommentRequest = kPageTop;
}

void OpenPicture(PageContext& c, TopPageState& top) {
  c.shared.OpenRequest = 1;
  TopOpenReset(c, top);
}

void ToggleComments(PageContext& c, TopPageState& top) {
  if (c.shared.HelpSwitch == 0) {
    c.shared.HelpSwitch = 1;
    top.TopCommentSelector = kCommentSwitchSelector;
  } else {
    c.shared.HelpSwitch = 0;
  }
}

void ExplainResetMark(PageContext&, TopPageState& top) {
  top.TopCommentSelector = kResetMarkSelector;
}

// Discards the work of every page: the next paint captures the loaded
// picture afresh into both plane sets.
void ResetToPicture(PageContext& c, TopPageState& top) {
  c.shared.FirstCapture = 1;
  c.shared.LightCoreMode = 0;
  c.shared.KeSizeSelector = 0;
  c.links.ResetFilterCoreAndPower();
  top.TopCommentSelector = kResetMarkSelector;
}

void SwitchLanguage(PageContext& c, TopPageState& top) {
  c.shared.UiLanguage = OtherLanguage(c.shared.UiLanguage);
  top.TopCommentSelector = kLanguageSelector;
}

bool CommentsOn(const SharedState& s, const TopPageState&) {
  return s.HelpSwitch == 1;
}

constexpr ColorRef kLegendKeyColor = Rgb(200, 100, 100);
constexpr ColorRef kLegendMeaningColor = Rgb(100, 100, 200);

constexpr Row LegendRow(int code, std::string_view ja, std::string_view en, int y, ColorRef text) {
  return HeadingRow<TopPageState>(code, ja, en, y, text);
}

const std::array<Row, 14> kTopControls = {{
    {.code = kTopTitle,
     .japanese = "[ トップ ]",
     .english = "[ TOP ]",
     .x = 4,
     .y = 4,
     .hit = {4, 0, 92, 24},
     .action = ShowGeneralComment},
    {.code = kGetImage,
     .japanese = "画像呼出",
     .english = "get image",
     .x = 4,
     .y = 24,
     .color = Rgb(80, 160, 240),
     .action = OpenPicture},
    {.code = kCommentSwitch,
     .japanese = "コメント表示",
     .english = " comment",
     .x = 4,
     .y = 50,
     .color = Rgb(240, 240, 40),
     .font = LabelFont::Height12,
     .textOffsetY = 4,
     .pressed = CommentsOn,
     .action = ToggleComments},
    {.code = kResetMarkHeading,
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
    {.code = kLanguageSwitch,
     .japanese = "ENGLISH",
     .english = "JAPANESE",
     .x = 4,
     .y = 542,
     .color = Rgb(255, 192, 128),
     .action = SwitchLanguage},
    {.code = kLanguageHeading,
     .japanese = "表示言語",
     .english = "language",
     .x = 4,
     .y = 522,
     .box = BoxStyle::Heading},
    {.code = kNoteCodeHeading,
     .japanese = "コメント記号",
     .english = "note code",
     .x = 2,
     .y = 574,
     .box = BoxStyle::Heading},
    LegendRow(kLegendEqualKey, "Ａ [<>] Ｂ;", "A [<>] B;", 594, kLegendKeyColor),
    LegendRow(kLegendEqualMeaning, " ＡはＢ;", " A is B;", 612, kLegendMeaningColor),
    LegendRow(kLegendThenKey, "Ａ [→] Ｂ;", "A [→] B;", 630, kLegendKeyColor),
    LegendRow(kLegendThenMeaning, " ＡならばＢ;", " if A then B;", 648, kLegendMeaningColor),
    LegendRow(kLegendAndKey, "Ａ(+)Ｂ;", "A (+) B;", 666, kLegendKeyColor),
    LegendRow(kLegendAndMeaning, " ＡかつＢ;", " A and B;", 684, kLegendMeaningColor),
}};

void DrawTopComments(PagePaint& paint, TopPageState& top) {
  SharedState& s = paint.shared;
  int& selector = top.TopCommentSelector;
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

void TopOpenReset(PageContext& context, TopPageState& top) {
  ResetTopCommon(context, top);
  context.shared.FirstCapture = 1;
}

void TopEntryReset(PageContext& context, TopPageState& top) {
  ResetTopCommon(context, top);
}

void EnterTopPage(PageContext& context, TopPageState& top, int /*from*/) {
  TopEntryReset(context, top);
  context.shared.RecallRequest = 0;
  context.shared.FirstCapture = 0;
}

std::span<const ControlRow<TopPageState>> TopPageControls() {
  return kTopControls;
}

void PaintTopPage(PagePaint& paint, TopPageState& top) {
  SharedState& s = paint.shared;
  s.ViewScale = 1;
  DrawControls<TopPageState>(
      paint, top, kTopControls,
      {kTopTitle, kGetImage, kResetMarkCode, kLanguageHeading, kLanguageSwitch, kNoteCodeHeading});
  SaveWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
  // Both plane sets end up holding exactly the bytes on display.
  LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.links.CancelKeyePass();
  LoadSavedFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  s.KeSizeSelector = 0;
  DrawTabRow(paint);
  DrawControls<TopPageState>(
      paint, top, kTopControls,
      {kCommentSwitch, kResetMarkHeading, kLegendEqualKey, kLegendEqualMeaning, kLegendThenKey,
       kLegendThenMeaning, kLegendAndKey, kLegendAndMeaning});
  DrawTopComments(paint, top);
}

bool ClickTopPage(PageContext& context, TopPageState& top, int x, int y) {
  return ClickControls<TopPageState>(context, top, kTopControls, x, y);
}

}  // namespace korvel
