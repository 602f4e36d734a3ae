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

constexpr int kNoKeepSelector = 99;
constexpr int kNoPageComment = 99;
constexpr int kOpenKeepMarkerSet = 111;

struct SharedState {
  int PageId = kPageTop;
  Language UiLanguage = Language::Japanese;
  int PointerX = 0;
  int PointerY = 0;
  int OpenRequest = 1;
  std::string CurrentImageFile;       // full path of the chosen picture
  std::string CurrentImageFileTitle;  // its name without the folder
  int CanvasWidth = 0;                // 960 once a picture has loaded
  int CanvasHeight = 0;
  int SourceWidth = 0;  // the picture's size as stored
  int SourceHeight = 0;
  int ImageTop = 0;
  int LastPictureWidth = 960;
  int LastPictureHeight = 672;
  int FirstCapture = 1;
  int LightCoreMode = 0;
  // Which keep slot the next paint writes from the fresh canvas (the Fruit
  // and colour pages set it).
  int KeepSelector = kNoKeepSelector;
  // 111 on the Filter page: the next paint keeps the fresh canvas as KEEP1.
  int OpenKeepMarker = 0;
  int RecallRequest = 0;
  int SaveAsRequest = 0;
  int ColourSaveRequest = 0;  // the Filter page's colour save and keep
  int KeepRequest = 0;
  int ColourKeepRequest = 0;
  int MapReturnFlag = 0;   // the Map page reloads KEEP2 on return from Develop
  int DevelopRequest = 0;  // the Develop page develops at its first paint
  // 1 while the Fruit, Dyeing or Dark page's change is on. One switch for the
  // three pages: the Dyeing and Dark resets also switch off a Fruit composition.
  int TransformActive = 0;
  int ViewScale = 1;
  ViewArea viewArea;                    // moved and sized by the Map and Gamon pages
  int FineMoveRequest = kFineMoveNone;  // an arrow click the next paint carries out
  int ColourListShown = 0;              // 1: the frame colour list is drawn
  int PageCommentRequest = 0;
  int HelpSwitch = 1;
  int KeepDeleteAnswer = 0;
  int KeSizeSelector = 0;
  int KeVariant = 1;
  // One calculator for the Filter, Contour and Add pages; its entry
  // survives page changes.
  Calculator calculator;
  KeepLedger keepLedger;  // where this session wrote keep files
  // Read and appointed on the Contour and Add pages; the K.eye reset turns
  // appointing off too.
  AppointReadout Appointment;
};

}  // namespace korvel
