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
  testing::WritePlanesAsBmp(argv[1], *planes);
  return 0;
}
