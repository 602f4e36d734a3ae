// Writes the photo-like sample picture used for the README's screenshots.
#include <cstdio>
#include <memory>
#include <string_view>

#include "image/bmp_files.h"
#include "platform/file_writer.h"
#include "tools/photo_like.h"

int main(int argc, char** argv) {
  // An option such as --help is never taken for the name of the file to write.
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: korvel-sample-picture OUT.bmp\n");
    return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
  }
  using namespace korvel;
  auto planes = std::make_unique<ImagePlanes>();
  sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
  const SaveRegion whole{0, kCanvasWidth, 0, kCanvasHeight};
  const Result<void> written = WriteFileAtomically(argv[1], EncodeSaveAs(*planes, whole));
  if (!written) {
    std::fprintf(stderr, "korvel-sample-picture: %s\n", written.error().c_str());
    return 1;
  }
  return 0;
}
