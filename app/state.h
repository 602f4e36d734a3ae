// All state of the running program: one shared block and one block per page,
// each starting from the values the program starts with.
#pragma once

#include <string>

#include "pages/filter/channel_stats.h"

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

enum LanguageCode : int { kJapanese = 1, kEnglish = 2 };

constexpr int kNoKeepSelector = 99;
constexpr int kNoPageComment = 99;
constexpr int kOpenKeepMarkerSet = 111;

struct SharedState {
  int PageId = kPageTop;
  int UiLanguage = kJapanese;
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
  int KeepSelector = kNoKeepSelector;
  int OpenKeepMarker = 0;
  int RecallRequest = 0;
  int SaveAsRequest = 0;
  int ColourSaveRequest = 0;
  int KeepRequest = 0;
  int ColourKeepRequest = 0;
  int MapReturnFlag = 0;
  int ViewScale = 1;
  int PageCommentRequest = 0;
  int HelpSwitch = 1;
  int KeepDeleteAnswer = 0;
  int KeSizeSelector = 0;
  int KeVariant = 1;
  int DevelopRequest = 0;
};

struct TopPageState {
  int TopCommentSelector = 0;
};

// The light-core and colour-power values that the Top page's reset mark
// also returns to their defaults.
struct FilterPageState {
  int CoreStart = 0;
  int CoreEnd = 255;
  int ColorPowerOn = 0;
  int Power = 100;
};

struct KeyePageState {
  int KeLimitLevel = 2;
  int KeApplyRequest = 0;
  int BlindMode = 0;
  int KeCommentSelector = 0;
};

struct AppState {
  SharedState shared;
  TopPageState top;
  FilterPageState filter;
  KeyePageState keye;
  ChannelStats stats;
};

}  // namespace korvel
