// Top page controls in the order the paint draws them, and its paint
// section.
#include "pages/top/top_page.h"

#include <array>
#include <utility>

#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

// The help comment that answers CommentRequest::TopIntroduction; each topic below has both of its
// comment numbers equal.
constexpr int kIntroductionComment = 1;
constexpr std::array<TopicComment<TopTopic>, 3> kTopicComments = {{
    {TopTopic::CommentSwitch, 15, 15},
    {TopTopic::ResetMark, 16, 16},
    {TopTopic::Language, 22, 22},
}};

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

using Make = Rows<TopPageState>;

// What both resets return to their start values.
void ResetTopCommon(PageContext& c, TopPageState& top) {
  // Leaves FirstCapture alone, so each caller decides whether the next paint captures the picture
  // again.
  c.shared.LightCoreMode = CoreMode::Idle;
  c.shared.PageCommentRequest = CommentRequest::TopIntroduction;
  c.shared.HelpSwitch = true;
  c.shared.KeSizeSelector = KeyeSizeSelector::None;
  // Also drops any pending topic, so after a reset the introduction is the only comment asked for.
  top = TopPageState{};
  c.links.ClearKeyeBlindMode();
}

void ShowGeneralComment(PageContext& c, TopPageState&) {
  c.shared.PageCommentRequest = CommentRequest::TopIntroduction;
}

// The open request comes first and the reset then asks for a first capture; both are served at the
// next paint.
void OpenPicture(PageContext& c, TopPageState& top) {
  c.shared.OpenRequest = true;
  TopOpenReset(c, top);
}

// Switching the comments off leaves any pending topic in place, and DrawTopComments holds it until
// they come back on.
void ToggleComments(PageContext& c, TopPageState& top) {
  c.shared.HelpSwitch = !c.shared.HelpSwitch;
  if (c.shared.HelpSwitch) top.TopCommentSelector = TopTopic::CommentSwitch;
}

void ExplainResetMark(PageContext&, TopPageState& top) {
  top.TopCommentSelector = TopTopic::ResetMark;
}

// Discards the work of every page: the next paint captures the loaded
// picture afresh into both plane sets.
void ResetToPicture(PageContext& c, TopPageState& top) {
  // Unlike the open reset, this keeps the comment switch and the page state, and it also resets
  // the filter core and power through the links.
  c.shared.FirstCapture = CaptureStep::Wanted;
  c.shared.LightCoreMode = CoreMode::Idle;
  c.shared.KeSizeSelector = KeyeSizeSelector::None;
  c.links.ResetFilterCoreAndPower();
  top.TopCommentSelector = TopTopic::ResetMark;
}

// The switch's label names the language it switches to: "ENGLISH" while the page is in Japanese,
// "JAPANESE" while it is in English.
void SwitchLanguage(PageContext& c, TopPageState& top) {
  c.shared.UiLanguage = OtherLanguage(c.shared.UiLanguage);
  top.TopCommentSelector = TopTopic::Language;
}

// Shows the comment switch as pressed while the comments are on.
bool CommentsOn(const SharedState& s, const TopPageState&) {
  return s.HelpSwitch;
}

constexpr ColorRef kLegendKeyColor = Rgb(200, 100, 100);
constexpr ColorRef kLegendMeaningColor = Rgb(100, 100, 200);

// The note-code legend, drawn over the tab row's font.
constexpr Make::Row Legend(int code, std::string_view ja, std::string_view en, int y,
                           ColorRef text) {
  // Each legend line sits at x 4 in the 12-pixel font and is drawn after the tab row, in its key
  // or meaning colour.
  return Make::Heading(code, ja, en, 4, y)
      .InFont(LabelFont::Height12)
      .TextIn(text)
      .DrawnAt(DrawPhase::AfterTabRow);
}

// Rows are drawn in table order within their phase. The reset-mark heading's hit box (76..92) ends
// where the mark's (92..122) begins.
const Make::Row kTopControls[] = {
    Make::Label(kTopTitle, "[ トップ ]", "[ TOP ]", 4, 4, 88, kWhite)
        .Hits({4, 0, 92, 24})
        .Does(ShowGeneralComment),
    Make::Label(kGetImage, "画像呼出", "get image", 4, 24, 88, Rgb(80, 160, 240)).Does(OpenPicture),
    Make::Mark(10, 92, 0, {4, 92, 92, 122}, ResetToPicture),
    Make::Heading(kLanguageHeading, "表示言語", "language", 4, 522),
    Make::Label(kLanguageSwitch, "ENGLISH", "JAPANESE", 4, 542, 88, Rgb(255, 192, 128))
        .Does(SwitchLanguage),
    Make::Heading(kNoteCodeHeading, "コメント記号", "note code", 2, 574),
    Make::Label(kCommentSwitch, "コメント表示", " comment", 4, 50, 88, Rgb(240, 240, 40))
        .InFont(LabelFont::Height12)
        .TextDown(4)
        .PressedWhen(CommentsOn)
        .Does(ToggleComments)
        .DrawnAt(DrawPhase::AfterTabRow),
    Make::Heading(kResetMarkHeading, "リセットマーク", "reset mark", 4, 78)
        .InFont(LabelFont::Height12)
        .TextIn(Rgb(16, 32, 96))
        .Hits({4, 76, 92, 92})
        .Does(ExplainResetMark)
        .DrawnAt(DrawPhase::AfterTabRow),
    Legend(kLegendEqualKey, "Ａ [<>] Ｂ;", "A [<>] B;", 594, kLegendKeyColor),
    Legend(kLegendEqualMeaning, " ＡはＢ;", " A is B;", 612, kLegendMeaningColor),
    Legend(kLegendThenKey, "Ａ [→] Ｂ;", "A [→] B;", 630, kLegendKeyColor),
    Legend(kLegendThenMeaning, " ＡならばＢ;", " if A then B;", 648, kLegendMeaningColor),
    Legend(kLegendAndKey, "Ａ(+)Ｂ;", "A (+) B;", 666, kLegendKeyColor),
    Legend(kLegendAndMeaning, " ＡかつＢ;", " A and B;", 684, kLegendMeaningColor),
};

// With the comments switched off the topic waits for them to come on.
void DrawTopComments(PagePaint& paint, TopPageState& top) {
  SharedState& s = paint.shared;
  // Returning before anything is taken keeps both the introduction request and the selector
  // pending while the comments are off.
  if (!s.HelpSwitch) return;
  if (TakeCommentRequest(s, CommentRequest::TopIntroduction)) {
    // The selector is cleared first, so the call below gets None rather than a topic to draw over
    // the introduction.
    top.TopCommentSelector = TopTopic::None;
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
  }
  DrawTopicComment<TopTopic>(paint.painter, kTopicComments,
                             std::exchange(top.TopCommentSelector, TopTopic::None), s.UiLanguage);
}

}  // namespace

void TopOpenReset(PageContext& context, TopPageState& top) {
  ResetTopCommon(context, top);
  context.shared.FirstCapture = CaptureStep::Wanted;
}

void TopEntryReset(PageContext& context, TopPageState& top) {
  ResetTopCommon(context, top);
}

// Entering the page resets as the entry does and then drops any wanted capture, so the work on
// display is kept; where the page was entered from is not used.
void EnterTopPage(PageContext& context, TopPageState& top, int /*from*/) {
  TopEntryReset(context, top);
  context.shared.FirstCapture = CaptureStep::NotWanted;
}

std::span<const ControlRow<TopPageState>> TopPageControls() {
  return kTopControls;
}

void PaintTopPage(PagePaint& paint, TopPageState& top) {
  SharedState& s = paint.shared;
  // This page always shows the whole picture at x1.
  s.ViewScale = 1;
  DrawRows<TopPageState>(paint, top, kTopControls, DrawPhase::BeforeCanvas);
  // The work planes are saved, written into the canvas bitmap and shown before both plane sets are
  // read back from that bitmap.
  SaveWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
  // Both plane sets end up holding exactly the bytes on display.
  LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.links.CancelKeyePass();
  LoadSavedFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  // Cleared on every paint, in addition to the resets.
  s.KeSizeSelector = KeyeSizeSelector::None;
  DrawTabRow(paint);
  DrawRows<TopPageState>(paint, top, kTopControls, DrawPhase::AfterTabRow);
  DrawTopComments(paint, top);
}

bool ClickTopPage(PageContext& context, TopPageState& top, int x, int y) {
  return ClickControls<TopPageState>(context, top, kTopControls, x, y);
}

}  // namespace korvel
