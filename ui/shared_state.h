// The program's shared state: the values every page reads or sets, with the
// values the program starts with. Each page keeps its own values in its
// own folder.
#pragma once

#include <string>

#include "image/keep_slots.h"
#include "platform/language.h"
#include "ui/appoint_readout.h"
#include "ui/calculator.h"
#include "ui/view_area.h"

namespace korvel {

// Page ids as the pages are numbered throughout the program.
enum PageCode : int {
  kPageTop = 0,
  kPageFilter = 1,
  kPageFruit = 20,
  kPageMap = 2,
  kPageDevelop = 3,
  kPageKeye = 4,
  kPageContour = 5,
  kPageAdd = 6,
  kPageDyeing = 22,
  kPageDark = 24,
  kPageGamon = 13,
};

// Which keep slot the next paint writes from the fresh canvas, if any.
constexpr int kNoKeepSelector = 99;

// Whether the next Top page paint fills both plane sets from the picture.
enum class CaptureStep {
  NotWanted,  // the Top tab: the planes keep the work of the other pages
  Wanted,     // at start, after an open and for a picture of another size
  Done,
};

// The Filter page's light-core mode: one value for four exclusive states.
enum class CoreMode {
  Idle,
  On,                // the light core is applied ("action" lit)
  StartBoxSelected,  // the start value box is the calculator's target
  EndBoxSelected,    // the end value box is the calculator's target
};
// The Top page's first capture runs only while the mode is Idle and leaves
// this value behind, so it captures once; the Filter page's entry and both
// Top resets make the mode Idle again.
constexpr CoreMode kCaptureLock = CoreMode::StartBoxSelected;

// Which page introduction, or the calculator's comment, the next paint
// shows. The page that shows it answers the request.
enum class CommentRequest {
  TopIntroduction,
  // One request for the Filter and the Fruit page, each showing its own
  // introduction. The Dyeing and Dark titles ask for it too; their pages
  // show no comment, so it waits for one of those two pages.
  FilterOrFruitIntroduction,
  MapIntroduction,
  DevelopIntroduction,
  KeyeIntroduction,
  ContourIntroduction,
  AddIntroduction,
  Calculator,  // a calculator key of the Filter, Contour or Add page
  None,
};

// The K.eye page's window size: set by its pass buttons, cleared by its
// reset and by the Top page.
enum class KeyeSizeSelector { None, Window16 };

struct SharedState {
  int PageId = kPageTop;
  Language UiLanguage = Language::Japanese;
  int PointerX = 0;
  int PointerY = 0;
  bool OpenRequest = true;
  std::string CurrentImageFile;       // full path of the chosen picture
  std::string CurrentImageFileTitle;  // its name without the folder
  int CanvasWidth = 0;                // 960 once a picture has loaded
  int CanvasHeight = 0;
  int SourceWidth = 0;  // the picture's size as stored
  int SourceHeight = 0;
  int ImageTop = 0;
  int LastPictureWidth = 960;
  int LastPictureHeight = 672;
  CaptureStep FirstCapture = CaptureStep::Wanted;
  CoreMode LightCoreMode = CoreMode::Idle;
  // Which keep slot the next paint writes from the fresh canvas (the Map
  // and Gamon pages' "get image" set it).
  int KeepSelector = kNoKeepSelector;
  // The K.eye page's next paint reads its entry keep again; every page's
  // entry drops the request.
  bool RecallRequest = false;
  bool SaveAsRequest = false;
  bool ColourSaveRequest = false;  // the colour pages' save
  bool KeepRequest = false;
  bool ColourKeepRequest = false;  // the Filter and colour pages' keep
  // On while the Fruit, Dyeing or Dark page's change is on. One switch for
  // the three pages: the Dyeing and Dark resets also switch off a Fruit
  // composition.
  bool TransformActive = false;
  int ViewScale = 1;
  ViewArea viewArea;                          // moved and sized by the Map and Gamon pages
  FineMove FineMoveRequest = FineMove::None;  // an arrow click the next paint carries out
  bool ColourListShown = false;               // the frame colour list is drawn
  CommentRequest PageCommentRequest = CommentRequest::TopIntroduction;
  bool HelpSwitch = true;  // the Top page's comments are shown
  KeyeSizeSelector KeSizeSelector = KeyeSizeSelector::None;
  // One calculator for the Filter, Contour and Add pages; its entry
  // survives page changes.
  Calculator calculator;
  KeepLedger keepLedger;  // where this session wrote keep files
  // Read and appointed on the Contour and Add pages; the K.eye reset turns
  // appointing off too.
  AppointReadout Appointment;
};

}  // namespace korvel
