// The range panel the Contour and Add pages share: the title, the min/max
// value boxes with the tilde between them and the caption over them, the
// appointment read-out, the gray belt, and the calculator entry that feeds
// the boxes. Block is the member of the page's state that holds its
// GrayRange as `range`.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "image/plane_view.h"
#include "ui/appoint_view.h"
#include "ui/control_rows.h"
#include "ui/gray_range.h"
#include "ui/value_box.h"

namespace korvel {

constexpr int kRangeTitleCode = 99;
constexpr int kRangeTildeCode = 44;
constexpr ColorRef kRangeCaptionText = Rgb(128, 128, 128);

template <class PageState, auto Block>
struct RangePanel {
  using Make = Rows<PageState>;
  using Row = typename Make::Row;

  static GrayRange& Range(PageState& page) { return (page.*Block).range; }
  static const GrayRange& Range(const PageState& page) { return (page.*Block).range; }

  static bool FromSelected(const SharedState&, const PageState& page) {
    return Range(page).selectedValue == kSelectedF;
  }
  static bool ToSelected(const SharedState&, const PageState& page) {
    return Range(page).selectedValue == kSelectedT;
  }
  static std::string FromText(const SharedState&, const PageState& page) {
    return FormatValue(ValueFormat::Width3, Range(page).f);
  }
  static std::string ToText(const SharedState&, const PageState& page) {
    return FormatValue(ValueFormat::Width3, Range(page).t);
  }
  static bool Appointing(const SharedState& s, const PageState&) {
    return s.Appointment.appointing;
  }

  static constexpr Row Title(std::string_view japanese, std::string_view english,
                             typename Row::Action action) {
    return Make::Label(kRangeTitleCode, japanese, english, 4, 4, 88, kWhite)
        .Hits({2, 0, 98, 28})
        .Does(action);
  }

  // The boxes of "min" (f) and "Max" (t); a click makes the box the
  // calculator's target.
  static constexpr Row FromBox(int code, int y, ColorRef frame, typename Row::Action select) {
    return Make::Label(code, "", "", 2, y, 36, frame)
        .PressedWhen(FromSelected)
        .Does(select)
        .ShowsText(FromText);
  }
  static constexpr Row ToBox(int code, int y, ColorRef frame, typename Row::Action select) {
    return Make::Label(code, "", "", 62, y, 36, frame)
        .PressedWhen(ToSelected)
        .Does(select)
        .ShowsText(ToText);
  }
  static constexpr Row Tilde(int y) {
    return Make::Heading(kRangeTildeCode, "～", "～", 40, y, 20);
  }
  // Grey captions in the height-10 label font.
  static constexpr Row Caption(int code, std::string_view text, int y, int width) {
    return Make::Heading(code, text, text, 2, y, width)
        .InFont(LabelFont::Height10)
        .TextIn(kRangeCaptionText);
  }
  static constexpr Row AppointSwitch(int y, int width, ColorRef frame) {
    return Make::Label(kAppointSwitchCode, "アポイント", " appoint", 4, y, width, frame)
        .PressedWhen(Appointing);
  }

  // While appointing: reads the pixel one row above the pointer, shows the
  // read-out in the page's current font, and folds the read gray into the
  // range.
  template <const AppointReadoutLayout& Layout>
  static void DrawReadout(PagePaint& paint, PageState& page) {
    SharedState& s = paint.shared;
    if (!s.Appointment.appointing) return;
    ReadAtPointer(s.Appointment, ViewOf(std::as_const(paint.planes.work)), s.PointerX, s.PointerY);
    DrawAppointReadout(paint, Layout);
    FoldAppointment(s.Appointment, Range(page));
  }

  template <const GrayBelt& Belt>
  static void DrawBelt(PagePaint& paint, PageState& page) {
    DrawGrayBelt(paint.painter, Belt, Range(page));
  }

 private:
  static constexpr int kAppointSwitchCode = 60;
};

}  // namespace korvel
