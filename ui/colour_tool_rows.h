// The column the colour pages (Fruit, Dyeing, Dark) share: the title that
// asks for the Filter and Fruit introduction, the reset mark, the only/plus
// pair, the choices named but not offered, and keep and save under the
// canvas; and the end of their paint sections.
#pragma once

#include <span>
#include <string_view>

#include "ui/control_rows.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

constexpr int kColourToolTitleCode = 99;
constexpr int kColourToolKeepCode = 88;
constexpr int kColourToolSaveCode = 90;
constexpr ColorRef kUnofferedGrey = Rgb(220, 220, 220);

template <class PageState>
struct ColourToolRows {
  using Make = Rows<PageState>;
  using Row = typename Make::Row;

  static void AskForIntroduction(PageContext& c, PageState&) {
    c.shared.PageCommentRequest = CommentRequest::FilterOrFruitIntroduction;
  }
  static void RequestKeep(PageContext& c, PageState&) { c.shared.ColourKeepRequest = true; }
  static void RequestSave(PageContext& c, PageState&) { c.shared.ColourSaveRequest = true; }

  static constexpr Row Title(std::string_view japanese, std::string_view english) {
    return Make::Label(kColourToolTitleCode, japanese, english, 8, 2, 84, kWhite)
        .Hits({4, 0, 92, 22})
        .Does(AskForIntroduction);
  }

  static constexpr Row Heading(int code, std::string_view japanese, std::string_view english, int y,
                               int width = 84) {
    return Make::Heading(code, japanese, english, 4, y, width);
  }

  // A box in the current font that puts Value into Field, hit where `hit`
  // says.
  template <auto Field, auto Value>
  static constexpr Row Choice(int code, std::string_view japanese, std::string_view english, int x,
                              int y, int width, ColorRef frame, Rect hit) {
    return Make::Label(code, japanese, english, x, y, width, frame)
        .Hits(hit)
        .PressedWhen(FieldIs<Field, Value>)
        .Does(SetField<Field, Value>);
  }

  static constexpr Row ResetMark(Rect hit, typename Row::Action action) {
    return Make::Mark(2, 22, 2, hit, action);
  }

  // The pair that chooses whether each paint changes the source once (only)
  // or the image on show again (plus).
  template <auto Field, auto Value>
  static constexpr Row Only(int code) {
    return Make::Label(code, "単独", "only", 4, 54, 42, Rgb(192, 192, 182))
        .Hits({4, 53, 48, 75})
        .PressedWhen(FieldIs<Field, Value>)
        .Does(SetField<Field, Value>);
  }
  template <auto Field, auto Value>
  static constexpr Row Plus(int code) {
    return Make::Label(code, "連続", "plus", 50, 54, 42, Rgb(182, 192, 192))
        .Hits({50, 53, 88, 75})
        .PressedWhen(FieldIs<Field, Value>)
        .Does(SetField<Field, Value>);
  }

  // Grey letters in the height-12 label font, in a grey box that does
  // nothing. The first of them selects the label font, which the labels
  // drawn after it keep.
  static constexpr Row Unoffered(int code, std::string_view japanese, std::string_view english,
                                 int y) {
    return Make::Greyed(code, japanese, english, 4, y, 84, kUnofferedGrey)
        .InFont(LabelFont::Height12);
  }

  // Keep and save come under the canvas and are drawn once it is shown.
  static constexpr Row Keep(std::string_view japanese, std::string_view english) {
    return Make::Label(kColourToolKeepCode, japanese, english, 4, 656, 84, Rgb(0, 220, 220))
        .Hits({4, 655, 92, 677})
        .Does(RequestKeep)
        .DrawnAt(DrawPhase::AfterCanvas);
  }
  static constexpr Row Save() {
    return Make::Label(kColourToolSaveCode, "指定 保存", "SAVE", 4, 682, 84, Rgb(240, 200, 220))
        .Hits({4, 681, 92, 703})
        .Does(RequestSave)
        .DrawnAt(DrawPhase::AfterCanvas);
  }
};

// The end of a colour page's section once the picture is shown: the keep
// asked for, the rows under the canvas, the tab row, the page's comment if
// it shows one, and last the save, whose dialog opens over the finished
// window.
template <class PageState>
void FinishColourToolPaint(PagePaint& paint, PageState& page,
                           std::span<const ControlRow<PageState>> table, KeepSlot keepSlot,
                           void (*drawComments)(PagePaint&) = nullptr) {
  ServeKeepRequest(paint, paint.shared.ColourKeepRequest, keepSlot);
  DrawRows(paint, page, table, DrawPhase::AfterCanvas);
  DrawTabRow(paint);
  if (drawComments != nullptr) drawComments(paint);
  ServeSaveRequest(paint, paint.shared.ColourSaveRequest);
}

// The section of the Dyeing and Dark pages: the controls, the change of one
// paint (which a pending keep or save stops in plus mode, so the image kept
// is the one on show), the picture, then the end of the section.
template <class PageState>
using ColourChangePass = void (*)(ImagePlanes& planes, int width, int height,
                                  const PageState& state, bool& transformActive,
                                  bool keepOrSavePending);
template <class PageState>
void PaintColourChangePage(PagePaint& paint, PageState& page,
                           std::span<const ControlRow<PageState>> table, KeepSlot keepSlot,
                           ColourChangePass<PageState> pass) {
  SharedState& s = paint.shared;
  DrawRows(paint, page, table, DrawPhase::BeforeCanvas);
  const bool keepOrSave = s.ColourKeepRequest || s.ColourSaveRequest;
  pass(paint.planes, kCanvasWidth, kCanvasHeight, page, s.TransformActive, keepOrSave);
  ShowWorkPlanes(paint);
  FinishColourToolPaint(paint, page, table, keepSlot);
}

// The Dyeing and Dark pages start their change from the image as it is now,
// except from the Top page (which has just captured it) and the graphs
// (which change nothing).
inline void SnapshotUnlessFromTopOrGamon(PageContext& context, int from) {
  if (from != kPageTop && from != kPageGamon) {
    SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
  }
}

}  // namespace korvel
