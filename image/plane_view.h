// A window onto channel planes: the transforms work on views, so they run
// the same on the full 960-wide planes and on a 4 x 4 test picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/planes.h"

namespace korvel {

// One channel: row 0 is the bottom row of the picture, as in the planes;
// `stride` elements lie between the starts of two rows.
template <class Value>
struct BasicPlaneView {
  Value* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  Value* Row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
  Value& At(int x, int y) const { return Row(y)[x]; }
};

using PlaneView = BasicPlaneView<std::int32_t>;
using ConstPlaneView = BasicPlaneView<const std::int32_t>;

// The three channels of one picture, in the byte order of a pixel.
template <class Value>
struct BasicPlaneSetView {
  BasicPlaneView<Value> blue;
  BasicPlaneView<Value> green;
  BasicPlaneView<Value> red;

  int Width() const { return blue.width; }
  int Height() const { return blue.height; }
  // 0 blue, 1 green, 2 red.
  const BasicPlaneView<Value>& Channel(int c) const {
    return c == 0 ? blue : (c == 1 ? green : red);
  }
};

using PlaneSetView = BasicPlaneSetView<std::int32_t>;
using ConstPlaneSetView = BasicPlaneSetView<const std::int32_t>;

inline PlaneSetView ViewOf(PlaneSet& set, int width = kCanvasWidth, int height = kCanvasHeight) {
  return {{set.blue.data(), width, height, kCanvasWidth},
          {set.green.data(), width, height, kCanvasWidth},
          {set.red.data(), width, height, kCanvasWidth}};
}

inline ConstPlaneSetView ViewOf(const PlaneSet& set, int width = kCanvasWidth,
                                int height = kCanvasHeight) {
  return {{set.blue.data(), width, height, kCanvasWidth},
          {set.green.data(), width, height, kCanvasWidth},
          {set.red.data(), width, height, kCanvasWidth}};
}

inline ConstPlaneSetView AsConst(const PlaneSetView& v) {
  return {{v.blue.data, v.blue.width, v.blue.height, v.blue.stride},
          {v.green.data, v.green.width, v.green.height, v.green.stride},
          {v.red.data, v.red.width, v.red.height, v.red.stride}};
}

// A small picture that owns its planes, for tests and for results that are
// not kept in the program's plane sets.
class OwnedPlanes {
 public:
  OwnedPlanes(int width, int height, std::int32_t fill = 0)
      : width_(width),
        height_(height),
        blue_(Size(), fill),
        green_(Size(), fill),
        red_(Size(), fill) {}

  PlaneSetView View() {
    return {{blue_.data(), width_, height_, width_},
            {green_.data(), width_, height_, width_},
            {red_.data(), width_, height_, width_}};
  }
  ConstPlaneSetView View() const {
    return {{blue_.data(), width_, height_, width_},
            {green_.data(), width_, height_, width_},
            {red_.data(), width_, height_, width_}};
  }

 private:
  std::size_t Size() const { return static_cast<std::size_t>(width_) * height_; }

  int width_;
  int height_;
  std::vector<std::int32_t> blue_;
  std::vector<std::int32_t> green_;
  std::vector<std::int32_t> red_;
};

}  // namespace korvel
