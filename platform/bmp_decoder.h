// Decoding of the BMP files that users open: every common variant, and a
// clean failure for anything malformed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/dib.h"
#include "platform/result.h"

namespace korvel {

struct DecodedPicture {
  int storedWidth = 0;  // the size recorded in the file
  int storedHeight = 0;
  // The top-left min(storedWidth, keepWidth) x min(storedHeight, keepHeight)
  // pixels of the picture, as a 24-bit bottom-up bitmap.
  Dib topLeft;
  // Why a photograph's colour profile was not used, its numbers then being
  // shown as they are; empty when it was used or there was none.
  std::string colourNote;
};

// Largest width or height accepted; anything bigger is treated as corrupt.
constexpr int kMaxBmpDimension = 1 << 15;

// Decodes a whole BMP file held in memory. Only the top-left region of
// keepWidth x keepHeight pixels is kept, so a huge picture costs no more
// memory than the canvas needs. The pixels are written into the memory of
// storage wherever it is large enough: given the bitmap of the picture read
// before, a picture of the same size is decoded without taking new memory.
Result<DecodedPicture> DecodeBmp(std::span<const std::uint8_t> file, int keepWidth, int keepHeight,
                                 Dib storage = {});

// Reads the file at path and decodes it as above.
Result<DecodedPicture> LoadBmpFile(const std::string& path, int keepWidth, int keepHeight);

}  // namespace korvel
