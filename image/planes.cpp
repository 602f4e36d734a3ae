// Plane copies and conversions: one pass over the rectangle each.
#include "image/planes.h"

#include <algorithm>

#include "platform/pixel_rows.h"

namespace korvel {
namespace {

// Copies only the width by height rectangle of each channel, one row at a time at the 960-element
// stride; elements of `to` outside it keep their values. Width must not exceed 960 or a row spills
// into the next.
void CopyPlanes(const PlaneSet& from, PlaneSet& to, int width, int height) {
  for (int c = 0; c < 3; ++c) {
    const ChannelPlane& src = from.Channel(c);
    ChannelPlane& dst = to.Channel(c);
    for (int row = 0; row < height; ++row) {
      const std::size_t start = static_cast<std::size_t>(row) * kCanvasWidth;
      std::copy_n(src.begin() + start, width, dst.begin() + start);
    }
  }
}

void LoadFromBitmap(PlaneSet& to, ConstCanvasBytes bytes, int width, int height) {
  for (int row = 0; row < height; ++row) {
    const std::size_t start = static_cast<std::size_t>(row) * kCanvasWidth;
    // Byte rows use the same 960-pixel stride, three bytes a pixel: row 2 starts at pixel index
    // 1920, byte 5760.
    BgrRowToPlanes(bytes.data() + start * 3, to.blue.data() + start, to.green.data() + start,
                   to.red.data() + start, width);
  }
}

void WhitenPixel(CanvasBytes bytes, std::size_t index) {
  // `index` counts pixels, three bytes each.
  bytes[index * 3] = 255;
  bytes[index * 3 + 1] = 255;
  bytes[index * 3 + 2] = 255;
}

}  // namespace

void SaveWorkPlanes(ImagePlanes& planes, int width, int height) {
  CopyPlanes(planes.work, planes.saved, width, height);
  // Only the pointer is shared: histories never change, so both sets may hold the same one until a
  // step replaces the work set's.
  planes.histories.saved = planes.histories.work;
}

void RestoreWorkPlanes(ImagePlanes& planes, int width, int height) {
  CopyPlanes(planes.saved, planes.work, width, height);
  planes.histories.work = planes.histories.saved;
}

void LoadWorkFromBitmap(ImagePlanes& planes, ConstCanvasBytes bytes, int width, int height) {
  LoadFromBitmap(planes.work, bytes, width, height);
}

void LoadSavedFromBitmap(ImagePlanes& planes, ConstCanvasBytes bytes, int width, int height) {
  LoadFromBitmap(planes.saved, bytes, width, height);
}

void StoreWorkToBitmap(const ImagePlanes& planes, CanvasBytes bytes, int width, int height) {
  StoreWorkRowsToBitmap(planes, bytes, width, 0, height);
}

void StoreWorkRowsToBitmap(const ImagePlanes& planes, CanvasBytes bytes, int width, int fromRow,
                           int toRow) {
  const PlaneSet& work = planes.work;
  for (int row = fromRow; row < toRow; ++row) {
    const std::size_t start = static_cast<std::size_t>(row) * kCanvasWidth;
    PlaneRowToBgr(work.blue.data() + start, work.green.data() + start, work.red.data() + start,
                  bytes.data() + start * 3, width);
  }
}

void FillWhite(CanvasBytes bytes, int width, int height) {
  // Fills width * height * 3 contiguous bytes from the start, not a rectangle at the 960 stride;
  // with width 960 that is whole rows.
  std::fill_n(bytes.begin(), static_cast<std::size_t>(width) * height * 3, std::uint8_t{255});
}

// The canvas is stored bottom-up, so the rows under the picture on screen are
// the lowest stored rows. The picture's own last row and last column are
// whitened too.
void WhitenMargins(CanvasBytes bytes, int pictureWidth, int pictureHeight, int canvasWidth,
                   int canvasHeight) {
  if (pictureHeight < canvasHeight) {
    // A picture lower than 4 rows has a height of 0: stop at the top row.
    const int lastRow = std::min(canvasHeight - pictureHeight, canvasHeight - 1);
    for (int row = 0; row <= lastRow; ++row) {
      for (int col = 0; col < canvasWidth; ++col) {
        WhitenPixel(bytes, static_cast<std::size_t>(row) * canvasWidth + col);
      }
    }
  }
  if (canvasWidth > pictureWidth) {
    // A picture narrower than 4 columns has a width of 0: start at column 0.
    const int firstColumn = std::max(pictureWidth - 1, 0);
    for (int row = 0; row < canvasHeight; ++row) {
      for (int col = firstColumn; col < canvasWidth; ++col) {
        WhitenPixel(bytes, static_cast<std::size_t>(row) * canvasWidth + col);
      }
    }
  }
}

void HalfSizePreview(const ImagePlanes& planes, CanvasBytes bytes, int width, int height) {
  const PlaneSet& work = planes.work;
  for (int j = 0; j < height / 2; ++j) {
    for (int i = 0; i < width / 2; ++i) {
      // a and b are the left pair of a 2 x 2 block in rows 2j and 2j + 1; both plane rows and byte
      // rows are taken `width` apart here.
      const std::size_t a = static_cast<std::size_t>(2 * j) * width + 2 * i;
      const std::size_t b = static_cast<std::size_t>(2 * j + 1) * width + 2 * i;
      // Output row j lands in byte row j + 320.
      std::uint8_t* pixel = bytes.data() + (static_cast<std::size_t>(j + 320) * width + i) * 3;
      for (int c = 0; c < 3; ++c) {
        const ChannelPlane& p = work.Channel(c);
        const int sum = p[a] + p[a + 1] + p[b] + p[b + 1];
        // Integer division truncates toward zero before the clamp: 255 + 255 + 255 + 254 = 1019
        // gives 254, and a sum of -3 gives 0.
        pixel[c] = static_cast<std::uint8_t>(std::clamp(sum / 4, 0, 255));
      }
    }
  }
}

}  // namespace korvel
