// Writes the photo-like sample picture used for the README's screenshots.
#include <cstdio>
#include <memory>

#include "tests/support/photo_like.h"
#include "tests/support/test_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvel-sample-picture OUT.bmp\n");
    return 2;
  }
  using namespace korvel;
  auto planes = std::make_unique<PlaneSet>();
  testing::FillPhotoLike(*planes, kCanvasWidth, kCanvasHeight);
  testing::WriteBmp(argv[1], kCanvasWidth, kCanvasHeight, [&](int x, int y) {
    const std::size_t at = static_cast<std::size_t>(kCanvasHeight - 1 - y) * kCanvasWidth + x;
    return Rgb(planes->red[at], planes->green[at], planes->blue[at]);
  });
  return 0;
}
