// Writes the small seed files in fuzz/corpus-pictures, one per decoding
// path: JPEG, PNG, HEIF, WebP and TIFF, with and without colour profiles.
// Build and run from the repository's root:
//   g++ -std=c++20 -I. -I/usr/include/x86_64-linux-gnu fuzz/seeds/make_picture_corpus.cpp \
//     -ljpeg -lpng -lz -lheif -lwebpmux -lwebp -ltiff -llcms2 -o /tmp/corpus && /tmp/corpus
#include <string>

#include "tests/support/photo_files.h"
#include "tests/support/photo_formats.h"

namespace {

using korvel::ColorRef;
using korvel::Rgb;
using namespace korvel::testing;

// Each channel is taken modulo 256, so it stays a byte for any coordinate: at (10, 3) the pixel is
// red 114, green 69 and blue 30.
ColorRef Pattern(int x, int y) {
  return Rgb(x * 37 % 256, y * 23 % 256, (x * y) % 256);
}

// A one-row PNG spec. The fifth field is left false; it is the same field the 100-megapixel seed
// at the end sets true for its interlaced file. The row must already hold samples packed for the
// given bit depth and colour type.
PngSpec OneRow(int width, int bitDepth, int colorType, Bytes row) {
  return {width, 1, bitDepth, colorType, false, {std::move(row)}};
}

void WriteColourProfileSeeds(const std::string& folder) {
  const Bytes p3 = DisplayP3Profile();
  WriteBytes(folder + "p3.jpg", WithJpegProfile(EncodeJpeg(16, 8, Pattern, {.quality = 50}), p3));
  WriteBytes(folder + "p3.png", WithPngProfile(EncodeRgbPng(8, 6, Pattern), p3));
  // Four 8-bit grey pixels, spread from black towards white, carry the grey gamma profile instead
  // of the RGB one.
  PngSpec grey = OneRow(4, 8, PNG_COLOR_TYPE_GRAY, {0, 80, 160, 240});
  WriteBytes(folder + "grey-gamma18.png", WithPngProfile(EncodePng(grey), Gamma18GreyProfile()));
}

void WriteHeifSeeds(const std::string& folder) {
  WriteBytes(folder + "plain.heic", EncodeHeif(16, 16, Pattern, {.quality = 30}));
  // The first six bytes of what ExifWithOrientation returns are dropped, and only the rest goes to
  // the HEIF encoder as its Exif payload. The WebP and PNG seeds slice it the same way.
  const Bytes app1 = ExifWithOrientation(6, false);
  WriteBytes(folder + "turned-p3-exif.heic",
             EncodeHeif(24, 16, Pattern,
                        {.orientation = 6,
                         .profile = DisplayP3Profile(),
                         .exif = Bytes(app1.begin() + 6, app1.end()),
                         .quality = 30}));
  WriteBytes(folder + "mirrored.heic",
             EncodeHeif(16, 8, Pattern, {.orientation = 2, .quality = 30}));
  // The same encoder with .av1 set writes the AVIF seed.
  WriteBytes(folder + "plain.avif", EncodeHeif(16, 16, Pattern, {.quality = 30, .av1 = true}));
}

void WriteWebpSeeds(const std::string& folder) {
  WriteBytes(folder + "lossy.webp", EncodeWebp(16, 8, Pattern));
  WriteBytes(folder + "lossless-alpha.webp",
             EncodeWebp(8, 8, [](int x, int y) { return Pattern(x, y) | ColorRef(x * 32) << 24; },
                        {.lossless = true, .alpha = true}));
  const Bytes app1 = ExifWithOrientation(8, true);
  WriteBytes(folder + "p3-exif.webp", EncodeWebp(8, 8, Pattern,
                                                 {.profile = DisplayP3Profile(),
                                                  .exif = Bytes(app1.begin() + 6, app1.end())}));
  // Two 12 x 8 frames: first the pattern, then a frame whose left six columns are 0 and whose
  // right six have all bits set.
  WriteBytes(folder + "animated.webp",
             EncodeAnimatedWebp(12, 8,
                                {{12, 8, Pattern}, {12, 8, [](int x, int) { return x < 6 ? 0u : ~0u; }}}));
}

void WriteTiffSeeds(const std::string& folder) {
  TiffSpec rgb = RgbTiff(8, 6, Pattern);
  // With six rows, two rows a strip gives three strips.
  rgb.rowsPerStrip = 2;
  WriteBytes(folder + "rgb8-strips.tif", EncodeTiff(rgb));
  // Each later spec starts as a copy of an earlier one, so it inherits every field not set again,
  // such as the two-row strips.
  TiffSpec lzw = rgb;
  lzw.compression = COMPRESSION_LZW;
  lzw.profile = DisplayP3Profile();
  WriteBytes(folder + "rgb8-lzw-p3.tif", EncodeTiff(lzw));
  TiffSpec tiled = rgb;
  // A width of 20 needs two 16-pixel tiles across, and the second tile is only partly used.
  tiled.width = 20;
  tiled.bitsPerSample = 16;
  tiled.tileSize = 16;
  // The largest sample, at x 19, y 5 and channel 2, is 57000 + 3500 + 22 = 60522, still within 16
  // bits.
  tiled.sample = [](int x, int y, int c) { return unsigned(x * 3000 + y * 700 + c * 11); };
  WriteBytes(folder + "rgb16-tiled.tif", EncodeTiff(tiled));
  TiffSpec grey = rgb;
  grey.samples = 1;
  grey.bitsPerSample = 16;
  grey.photometric = PHOTOMETRIC_MINISBLACK;
  grey.orientation = ORIENTATION_RIGHTTOP;
  // The largest value, at x 7 and y 5, is 35000 + 1500 = 36500.
  grey.sample = [](int x, int y, int) { return unsigned(x * 5000 + y * 300); };
  WriteBytes(folder + "grey16-turned.tif", EncodeTiff(grey));
  TiffSpec palette = grey;
  palette.bitsPerSample = 4;
  palette.photometric = PHOTOMETRIC_PALETTE;
  // Clears the orientation copied from the grey spec.
  palette.orientation = 0;
  // Indices stay below 16, the number of entries in a 4-bit palette.
  palette.sample = [](int x, int y, int) { return unsigned(x + y) % 16; };
  // A TIFF colour map holds 16 entries each for red, green and blue, 48 in all; the largest, 47 *
  // 1365, is 64155.
  for (int i = 0; i < 3 * 16; ++i) palette.colourMap.push_back(std::uint16_t(i * 1365));
  WriteBytes(folder + "palette4.tif", EncodeTiff(palette));
  TiffSpec separate = rgb;
  separate.samples = 4;
  separate.separatePlanes = true;
  // Taking the sum modulo 256 keeps every sample within a byte.
  separate.sample = [](int x, int y, int c) { return unsigned(x * 30 + y * 7 + c * 50) % 256; };
  WriteBytes(folder + "rgba-separate.tif", EncodeTiff(separate));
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
  // At 2 bits a pixel, the one byte 0b00011011 holds the four indices 0, 1, 2 and 3, so each
  // palette entry is used once.
  PngSpec palette = OneRow(4, 2, PNG_COLOR_TYPE_PALETTE, {0b00011011});
  palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  // Only the first two entries get alpha, 0 and 128; the other two stay opaque.
  palette.paletteAlpha = {0, 128};
  WriteBytes(folder + "palette-trns.png", EncodePng(palette));
  // Two pixels of 16-bit grey and 16-bit alpha take four bytes each, eight in all.
  WriteBytes(folder + "grey16-alpha.png",
             EncodePng(OneRow(2, 16, PNG_COLOR_TYPE_GRAY_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8})));
  // Two RGBA pixels at 8 bits a sample take the same eight bytes.
  PngSpec exif = OneRow(2, 8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8});
  const Bytes app1 = ExifWithOrientation(5, true);
  exif.exif = Bytes(app1.begin() + 6, app1.end());
  WriteBytes(folder + "rgba-exif.png", EncodePng(exif));
  // The slice given to the PNG is also written as a file by itself.
  WriteBytes(folder + "exif-tiff.bin", Bytes(app1.begin() + 6, app1.end()));
  WriteColourProfileSeeds(folder);
  WriteHeifSeeds(folder);
  WriteWebpSeeds(folder);
  WriteTiffSeeds(folder);
  // 65535 x 1525 one-bit grey, interlaced: 19 KB of file for 100 megapixels,
  // which must be held whole at one byte a pixel, not four.
  PngSpec interlaced{65535, 1525, 1, PNG_COLOR_TYPE_GRAY, true};
  // One-bit pixels pack eight to a byte, so each of the 1525 rows is (65535 + 7) / 8 = 8192 zero
  // bytes.
  interlaced.rows.assign(1525, Bytes((65535 + 7) / 8, 0));
  WriteBytes(folder + "interlaced-100mp-grey1.png", EncodePng(interlaced));
  return 0;
}
