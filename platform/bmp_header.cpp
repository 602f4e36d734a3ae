// Reading and checking the headers, colour masks and palette of a BMP file.
#include <cstdio>
#include <string>

#include "platform/bmp_decoder.h"
#include "platform/bmp_layout.h"
#include "platform/bmp_reader.h"

namespace korvel::bmp {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint64_t kMasksOffset = kFileHeaderSize + 40;  // both in and after the header

enum Compression : std::uint32_t {
  kCompressionNone = 0,
  kCompressionRle8 = 1,
  kCompressionRle4 = 2,
  kCompressionBitFields = 3,
  kCompressionJpeg = 4,
  kCompressionPng = 5,
  kCompressionAlphaBitFields = 6,
};

// The header fields as recorded, before any of them is trusted.
struct RawHeader {
  // Width and height are 64-bit so that both the unsigned 16-bit core sizes and the signed 32-bit
  // sizes fit, and negating the most negative height cannot overflow.
  std::uint64_t fileSize = 0;
  std::uint64_t dataOffset = 0;
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  bool core = false;  // the 12-byte header: 16-bit sizes, 3-byte palette entries
};

// Sixteen characters hold "0x", up to eight hex digits and the terminator.
std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Accepted sizes are the 12-byte core header and the 40, 52, 56, 108 and 124-byte info headers.
bool SupportedHeaderSize(std::uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Returns an empty string on success, as every check below does, so ParseBmpLayout can chain them
// and stop at the first message.
std::string ReadFileHeader(ByteReader& reader, RawHeader& raw) {
  raw.fileSize = reader.Size();
  if (raw.fileSize == 0) return "BMP file is empty";
  // Both bytes are read even from a one-byte file: the reader then yields zero rather than reading
  // past the end.
  const std::uint8_t first = reader.U8();
  const std::uint8_t second = reader.U8();
  if (raw.fileSize < 2 || first != 'B' || second != 'M') {
    return "not a BMP file: it starts with " + Hex(first) +
           (raw.fileSize < 2 ? "" : " " + Hex(second)) + " instead of \"BM\"";
  }
  // Eighteen bytes are needed, the 14-byte file header plus the info header's size field; a
  // 16-byte file is reported as a truncated info header.
  if (raw.fileSize < kFileHeaderSize + 4) {
    const char* part = raw.fileSize < kFileHeaderSize ? "file header" : "info header";
    return std::string("BMP ") + part + " is truncated: the file has only " +
           std::to_string(raw.fileSize) + " bytes";
  }
  // Skips the file size and reserved fields; reading the offset and header size leaves the reader
  // at 18, where ReadInfoHeader expects to continue.
  reader.Seek(10);
  raw.dataOffset = reader.U32();
  raw.headerSize = reader.U32();
  return "";
}

std::string ReadInfoHeader(ByteReader& reader, RawHeader& raw) {
  if (!SupportedHeaderSize(raw.headerSize)) {
    return "BMP info header size " + std::to_string(raw.headerSize) + " is not supported";
  }
  // The whole declared header must lie in the file, so a 124-byte header needs at least 138 bytes;
  // the reads below then never overrun.
  if (raw.fileSize < kFileHeaderSize + raw.headerSize) {
    return "BMP info header of " + std::to_string(raw.headerSize) +
           " bytes is truncated: the file has only " + std::to_string(raw.fileSize) + " bytes";
  }
  raw.core = raw.headerSize == 12;
  if (raw.core) {
    // Core sizes are unsigned, so a core picture is never top-down, and its compression stays
    // zero, which CheckEncoding treats as uncompressed.
    raw.width = reader.U16();
    raw.height = reader.U16();
    raw.planes = reader.U16();
    raw.bitsPerPixel = reader.U16();
    return "";
  }
  raw.width = reader.I32();
  raw.height = reader.I32();
  raw.planes = reader.U16();
  raw.bitsPerPixel = reader.U16();
  raw.compression = reader.U32();
  // Four bytes of image size, then four each of horizontal and vertical resolution.
  reader.Skip(12);  // image size and resolution: sizes are derived from width and height
  raw.coloursUsed = reader.U32();
  return "";
}

std::string CheckGeometry(const RawHeader& raw, BmpLayout& layout) {
  const std::string limit = std::to_string(kMaxBmpDimension);
  // Only height may be negative; a negative width is rejected here.
  if (raw.width <= 0) return "BMP width " + std::to_string(raw.width) + " is not positive";
  if (raw.width > kMaxBmpDimension) {
    return "BMP width " + std::to_string(raw.width) + " is larger than the limit " + limit;
  }
  if (raw.height == 0) return "BMP height 0 leaves no rows";
  // A negative height marks top-down rows; the layout keeps the row count positive and the
  // direction in topDown.
  const std::int64_t rows = raw.height < 0 ? -raw.height : raw.height;
  if (rows > kMaxBmpDimension) {
    return "BMP height " + std::to_string(raw.height) + " is beyond the limit " + limit;
  }
  if (raw.planes != 1) return "BMP planes " + std::to_string(raw.planes) + " is not 1";
  // The limit checks above make both narrowing casts exact.
  layout.width = static_cast<int>(raw.width);
  layout.height = static_cast<int>(rows);
  layout.topDown = raw.height < 0;
  return "";
}

std::string CheckDepthFor(const char* what, std::uint32_t bits, bool allowed) {
  if (allowed) return "";
  return std::string("BMP ") + what + " cannot have " + std::to_string(bits) + " bits per pixel";
}

std::string CheckEncoding(const RawHeader& raw, BmpLayout& layout) {
  const std::uint32_t bits = raw.bitsPerPixel;
  std::string error;
  switch (raw.compression) {
    case kCompressionNone:
      layout.encoding = Encoding::kRgb;
      if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return "BMP bit depth " + std::to_string(bits) + " is not supported";
      }
      break;
    case kCompressionRle8:
      layout.encoding = Encoding::kRle8;
      // The encoding is set before the depth is checked, but a failed check returns its message
      // and the layout is then discarded.
      error = CheckDepthFor("RLE8 compression", bits, bits == 8);
      break;
    case kCompressionRle4:
      layout.encoding = Encoding::kRle4;
      error = CheckDepthFor("RLE4 compression", bits, bits == 4);
      break;
    case kCompressionBitFields:
    // Alpha bit fields are treated as plain bit fields; only the red, green and blue masks are
    // read.
    case kCompressionAlphaBitFields:
      layout.encoding = Encoding::kBitFields;
      error = CheckDepthFor("bit-field compression", bits, bits == 16 || bits == 32);
      break;
    case kCompressionJpeg:
      return "BMP compression 4 (embedded JPEG) is not supported";
    case kCompressionPng:
      return "BMP compression 5 (embedded PNG) is not supported";
    default:
      return "BMP compression " + std::to_string(raw.compression) + " is not supported";
  }
  if (!error.empty()) return error;
  // Set only once the depth suits the encoding, since ReadMasks and ReadPalette branch on it.
  layout.bitsPerPixel = static_cast<int>(bits);
  const bool rle = layout.encoding == Encoding::kRle8 || layout.encoding == Encoding::kRle4;
  // Relies on CheckGeometry having already set topDown from the sign of the height.
  if (rle && layout.topDown) {
    return "BMP height " + std::to_string(raw.height) +
           " is top-down, which RLE compression does not allow";
  }
  return "";
}

// Where the palette starts: after the header, and after the masks that a
// 40-byte header keeps outside itself.
std::uint64_t HeadersEnd(const RawHeader& raw) {
  // For example, a 40-byte header with bit fields ends at 14 + 40 + 12 = 66.
  std::uint64_t end = kFileHeaderSize + raw.headerSize;
  if (raw.headerSize == 40 && raw.compression == kCompressionBitFields) end += 12;
  if (raw.headerSize == 40 && raw.compression == kCompressionAlphaBitFields) end += 16;
  return end;
}

std::string CheckMask(const char* name, std::uint32_t mask, int bitsPerPixel) {
  // A zero mask would make the channel's largest value zero, and Expand divides by that value.
  if (mask == 0) return std::string("BMP ") + name + " mask is zero";
  if (bitsPerPixel == 16 && mask > 0xFFFF) {
    return std::string("BMP ") + name + " mask " + Hex(mask) + " does not fit in 16 bits per pixel";
  }
  return "";
}

std::string ReadMasks(ByteReader& reader, const RawHeader& raw, BmpLayout& layout) {
  // These defaults apply to uncompressed 16- and 32-bit pictures, and are checked and turned into
  // channels just as masks read from the file are.
  std::uint32_t red = 0x7C00, green = 0x03E0, blue = 0x001F;  // 5-5-5 when unspecified
  if (layout.bitsPerPixel == 32) red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
  if (layout.encoding == Encoding::kBitFields) {
    // Offset 54 holds the masks both for a 40-byte header with bit fields and for the larger
    // headers; core headers never reach this point because their encoding is always uncompressed.
    reader.Seek(kMasksOffset);
    red = reader.U32();
    green = reader.U32();
    blue = reader.U32();
    // A 40-byte header's masks lie outside the header, so the earlier header size check does not
    // cover them.
    if (reader.Overrun() || HeadersEnd(raw) > raw.fileSize) {
      return "BMP colour masks are truncated: the file has only " + std::to_string(raw.fileSize) +
             " bytes";
    }
  }
  for (const auto& [name, mask] : {std::pair{"red", red}, {"green", green}, {"blue", blue}}) {
    if (auto error = CheckMask(name, mask, layout.bitsPerPixel); !error.empty()) return error;
  }
  // Only overlap is checked; a mask whose bits have gaps is accepted.
  if ((red & green) != 0 || (red & blue) != 0 || (green & blue) != 0) {
    return "BMP colour masks overlap: red " + Hex(red) + ", green " + Hex(green) + ", blue " +
           Hex(blue);
  }
  layout.red = ChannelMask::From(red);
  layout.green = ChannelMask::From(green);
  layout.blue = ChannelMask::From(blue);
  return "";
}

std::string CheckDataOffset(const RawHeader& raw) {
  const std::string offset = "BMP data offset " + std::to_string(raw.dataOffset);
  // Pixel data must start after the headers and masks, and must hold at least one byte before the
  // end of the file.
  if (raw.dataOffset < HeadersEnd(raw)) {
    return offset + " lies inside the headers, which end at " + std::to_string(HeadersEnd(raw));
  }
  if (raw.dataOffset >= raw.fileSize) {
    return offset + " is beyond the end of the file (" + std::to_string(raw.fileSize) + " bytes)";
  }
  return "";
}

// Only 1-, 4- and 8-bit pictures use the palette; the colour table that other
// depths may carry is a display hint and is skipped.
std::string ReadPalette(ByteReader& reader, const RawHeader& raw, BmpLayout& layout) {
  if (layout.bitsPerPixel > 8) return CheckDataOffset(raw);
  const std::uint64_t entrySize = raw.core ? 3 : 4;
  // A zero count means the full table for the depth: 2, 16 or 256 entries.
  const std::uint64_t declared = raw.coloursUsed != 0 ? raw.coloursUsed : 1u << layout.bitsPerPixel;
  // The layout's palette holds 256 entries, so larger declared counts are refused.
  if (declared > 256)
    return "BMP palette of " + std::to_string(declared) + " colours is more than 256";
  const std::uint64_t start = HeadersEnd(raw);
  // The declared count is at most 256, so this product cannot overflow.
  if (start + declared * entrySize > raw.fileSize) {
    return "BMP palette of " + std::to_string(declared) +
           " colours runs past the end of the file (" + std::to_string(raw.fileSize) + " bytes)";
  }
  if (auto error = CheckDataOffset(raw); !error.empty()) return error;
  // Some writers store fewer colours than the header declares and say so only
  // through the data offset, so the palette ends where the pixels begin.
  const std::uint64_t fits = (raw.dataOffset - start) / entrySize;
  // CheckDataOffset has ensured dataOffset is at least start. For example, an 8-bit picture with a
  // 40-byte header and data at 118 has room for (118 - 54) / 4 = 16 entries, so it keeps 16 even
  // if 256 are declared.
  layout.paletteSize = static_cast<int>(declared < fits ? declared : fits);
  if (layout.paletteSize == 0) {
    return "BMP palette is empty: the pixel data at offset " + std::to_string(raw.dataOffset) +
           " leaves no room for it";
  }
  reader.Seek(start);
  for (int i = 0; i < layout.paletteSize; ++i) {
    // Entries are stored blue, green, red; the four-byte form adds a byte that is skipped.
    layout.palette[i].blue = reader.U8();
    layout.palette[i].green = reader.U8();
    layout.palette[i].red = reader.U8();
    if (!raw.core) reader.Skip(1);
  }
  return "";
}

// Uncompressed data must reach the last pixel of the last row; the padding
// after it may be missing, as some writers leave it off.
std::string CheckPixelData(const RawHeader& raw, const BmpLayout& layout) {
  // Compressed data is not measured here; the RLE decoder stops at the end of its stream instead.
  if (layout.encoding != Encoding::kRgb && layout.encoding != Encoding::kBitFields) return "";
  // For example, 10 pixels at 4 bits take 5 bytes, while RowStride rounds a row up to 8; three
  // such rows need 8 * 2 + 5 = 21 bytes.
  const std::uint64_t lastRow =
      (static_cast<std::uint64_t>(layout.width) * layout.bitsPerPixel + 7) / 8;
  const std::uint64_t needed = layout.RowStride() * (layout.height - 1) + lastRow;
  // Cannot underflow, since CheckDataOffset has ensured the offset is inside the file.
  const std::uint64_t available = raw.fileSize - raw.dataOffset;
  if (needed <= available) return "";
  return "BMP pixel data is truncated: " + std::to_string(layout.width) + " x " +
         std::to_string(layout.height) + " at " + std::to_string(layout.bitsPerPixel) +
         " bits per pixel needs " + std::to_string(needed) + " bytes from offset " +
         std::to_string(raw.dataOffset) + ", the file has " + std::to_string(available);
}

}  // namespace

Result<BmpLayout> ParseBmpLayout(std::span<const std::uint8_t> file) {
  ByteReader reader(file);
  RawHeader raw;
  BmpLayout layout;
  // The order matters: each step reads what earlier ones filled in, such as the reader position
  // left at 18, topDown, the depth, and the header end used for the palette.
  std::string error = ReadFileHeader(reader, raw);
  if (error.empty()) error = ReadInfoHeader(reader, raw);
  if (error.empty()) error = CheckGeometry(raw, layout);
  if (error.empty()) error = CheckEncoding(raw, layout);
  // Masks are read or defaulted for every 16- and 32-bit picture, whether or not it uses bit
  // fields, so every pixel decoder has valid channels.
  if (error.empty() && (layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32))
    error = ReadMasks(reader, raw, layout);
  if (error.empty()) error = ReadPalette(reader, raw, layout);
  if (error.empty()) error = CheckPixelData(raw, layout);
  if (!error.empty()) return Result<BmpLayout>::Fail(error);
  // The data offset is copied only once every check has passed, so the decoders receive it only
  // from a fully checked layout.
  layout.dataOffset = raw.dataOffset;
  return Result<BmpLayout>::Ok(layout);
}

}  // namespace korvel::bmp
