// Writes the Exif seed files in fuzz/corpus-exif: a camera's Exif data in both
// byte orders, and inside a JPEG and a PNG file. Build and run from the
// repository's root:
//   g++ -std=c++20 -I. fuzz/seeds/make_exif_corpus.cpp -ljpeg -lpng -lz -lexif -o /tmp/corpus &&
//   /tmp/corpus
#include <string>

#include "tests/support/camera_exif.h"
#include "tests/support/photo_files.h"

namespace {

using korvel::Rgb;
using namespace korvel::testing;

}  // namespace

int main() {
  const std::string folder = "fuzz/corpus-exif/";
  const Bytes thumbnail =
      EncodeJpeg(8, 8, [](int x, int y) { return Rgb(30 * x, 30 * y, 0); }, {.quality = 30});
  const CameraExif big = MakeCameraExif(true, thumbnail);
  const CameraExif little = MakeCameraExif(false, thumbnail);
  WriteBytes(folder + "camera-be.tiff", big.tiff);
  WriteBytes(folder + "camera-le.tiff", little.tiff);

  Bytes jpeg = EncodeJpeg(8, 8, [](int, int) { return Rgb(90, 90, 90); }, {.quality = 30});
  Bytes app1 = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  app1.insert(app1.end(), little.tiff.begin(), little.tiff.end());
  app1[2] = static_cast<std::uint8_t>((app1.size() - 2) >> 8);
  app1[3] = static_cast<std::uint8_t>(app1.size() - 2);
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  WriteBytes(folder + "camera.jpg", jpeg);

  PngSpec png;
  png.rows = {{1, 2, 3}};
  png.exif = big.tiff;
  WriteBytes(folder + "camera.png", EncodePng(png));
  return 0;
}
