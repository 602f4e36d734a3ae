// Where the parts of the window lie, in client coordinates. Every page draws
// and hit-tests against these, so they are written down once.
#pragma once

#include "image/planes.h"
#include "platform/geometry.h"

namespace korvel {

// The canvas: the picture's top-left pixel is at (100, 32).
constexpr int kCanvasLeft = 100;
constexpr int kCanvasTop = 32;
constexpr Rect kCanvasRect{kCanvasLeft, kCanvasTop, kCanvasLeft + kCanvasWidth,
                           kCanvasTop + kCanvasHeight};

// The page tabs above the canvas, 60 pixels each.
constexpr Rect kTabRowRect{kCanvasLeft, 0, kCanvasLeft + kCanvasWidth, kCanvasTop};
constexpr int kTabWidth = 60;

// The column of labelled controls left of the canvas.
constexpr Rect kLeftColumnRect{0, 0, kCanvasLeft, 840};
constexpr int kLabelHeight = 20;

// Help comments under the canvas: line k at (120, 708 + 14k).
constexpr int kCommentLeft = 120;
constexpr int kCommentTop = 708;
constexpr int kCommentLineHeight = 14;

}  // namespace korvel
