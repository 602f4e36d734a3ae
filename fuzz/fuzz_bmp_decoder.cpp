// Feeds arbitrary bytes to the BMP decoder with the canvas-sized keep region;
// any input must give a picture or a clean failure.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = korvel::DecodeBmp(std::span<const std::uint8_t>(data, size), 960, 672);
  if (picture.ok()) {
    const korvel::Dib& dib = picture->topLeft;
    // The kept region must match what the file records and what was asked for.
    if (dib.width > 960 || dib.height > 672 || dib.width > picture->storedWidth ||
        dib.height > picture->storedHeight ||
        dib.bytes.size() != static_cast<std::size_t>(dib.RowStrideBytes()) * dib.height) {
      __builtin_trap();
    }
  } else if (picture.error().empty()) {
    __builtin_trap();
  }
  return 0;
}
