// How far a full-size save has come, shown over the picture while it runs:
// the save may take seconds, and the window must not look frozen meanwhile.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/language.h"
#include "platform/painter.h"

namespace korvel {

// A small panel centred on the canvas with a line of text and a bar. Each
// step that moves the bar by a whole percent is drawn and shown at once;
// when the panel goes, the window shows again what was under it, so the
// paint goes on as if it had never been there.
class ExportProgressPanel {
 public:
  ExportProgressPanel(Painter& painter, Language language);
  ~ExportProgressPanel();
  ExportProgressPanel(const ExportProgressPanel&) = delete;
  ExportProgressPanel& operator=(const ExportProgressPanel&) = delete;

  void Show(int done, int total);
  // Takes the panel away, showing again what was under it; the end of the
  // save does so before any message about it.
  void Close();
  // Where the panel is drawn, and the percent last drawn (-1 before any).
  const Rect& Area() const { return area_; }
  int ShownPercent() const { return shownPercent_; }

 private:
  void SaveUnder();
  void PutBackUnder();

  Painter& painter_;
  Language language_;
  Rect area_;
  std::vector<ColorRef> under_;
  int shownPercent_ = -1;
};

}  // namespace korvel
