// Writes the small JPEG and PNG seed files in fuzz/corpus-pictures, one per
// decoding path. Build and run from the repository's root:
//   g++ -std=c++20 -I. fuzz/seeds/make_picture_corpus.cpp -ljpeg -lpng -lz -o /tmp/corpus &&
//   /tmp/corpus
#include <string>

#include "tests/support/photo_files.h"

namespace {

using korvel::ColorRef;
using korvel::Rgb;
using namespace korvel::testing;

ColorRef Pattern(int x, int y) {
  return Rgb(x * 37 % 256, y * 23 % 256, (x * y) % 256);
}

PngSpec OneRow(int width, int bitDepth, int colorType, Bytes row) {
  return {width, 1, bitDepth, colorType, false, {std::move(row)}};
}

}  // namespace

int main() {
  const std::string folder = "fuzz/corpus-pictures/";
  WriteBytes(folder + "baseline.jpg", EncodeJpeg(16, 8, Pattern, {.quality = 50}));
  WriteBytes(folder + "progressive.jpg",
             EncodeJpeg(24, 16, Pattern, {.quality = 50, .progressive = true}));
  WriteBytes(folder + "grey.jpg", EncodeJpeg(8, 8, Pattern, {.quality = 50, .grey = true}));
  WriteBytes(folder + "exif-6.jpg", EncodeJpeg(16, 8, Pattern, {.quality = 50, .orientation = 6}));
  WriteBytes(
      folder + "exif-8-le.jpg",
      EncodeJpeg(8, 16, Pattern, {.quality = 50, .orientation = 8, .littleEndianExif = true}));
  WriteBytes(folder + "wide.jpg", EncodeJpeg(64, 2, Pattern, {.quality = 30}));
  WriteBytes(folder + "rgb8.png", EncodeRgbPng(8, 6, Pattern));
  WriteBytes(folder + "interlaced.png", EncodeRgbPng(9, 9, Pattern, true));
  PngSpec palette = OneRow(4, 2, PNG_COLOR_TYPE_PALETTE, {0b00011011});
  palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  palette.paletteAlpha = {0, 128};
  WriteBytes(folder + "palette-trns.png", EncodePng(palette));
  WriteBytes(folder + "grey16-alpha.png",
             EncodePng(OneRow(2, 16, PNG_COLOR_TYPE_GRAY_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8})));
  PngSpec exif = OneRow(2, 8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8});
  const Bytes app1 = ExifWithOrientation(5, true);
  exif.exif = Bytes(app1.begin() + 6, app1.end());
  WriteBytes(folder + "rgba-exif.png", EncodePng(exif));
  WriteBytes(folder + "exif-tiff.bin", Bytes(app1.begin() + 6, app1.end()));
  return 0;
}
