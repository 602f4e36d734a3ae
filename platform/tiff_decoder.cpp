// TIFF decoding through libtiff. The file is read from memory through the
// library's client procedures; its RGBA reader turns every layout (strips or
// tiles, contiguous or separate planes, grey, palette, RGB, 8 or 16 bits)
// into 8-bit pixels, one band of rows at a time. Errors and warnings reach
// this decode's own handlers, never the library's global ones.
#include "platform/tiff_decoder.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

// Rows read at a time at least, so strips of a row or two do not cost a
// call each; a band is always whole strips or tiles, so none is decoded twice.
constexpr std::uint32_t kMinimumBandRows = 64;

struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  std::uint64_t at = 0;
  std::string reason;  // the library's first error
};

MemoryFile& FileOf(thandle_t handle) {
  return *static_cast<MemoryFile*>(handle);
}

tmsize_t Read(thandle_t handle, void* out, tmsize_t size) {
  MemoryFile& file = FileOf(handle);
  if (size <= 0 || file.at >= file.bytes.size()) return 0;
  const auto count = std::min<std::uint64_t>(std::uint64_t(size), file.bytes.size() - file.at);
  std::memcpy(out, file.bytes.data() + file.at, count);
  file.at += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t Write(thandle_t, void*, tmsize_t) {
  return -1;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = FileOf(handle);
  const std::uint64_t base = whence == SEEK_CUR   ? file.at
                             : whence == SEEK_END ? file.bytes.size()
                                                  : 0;
  if (offset > UINT64_MAX - base) return static_cast<toff_t>(-1);
  file.at = base + offset;
  return file.at;
}

int Close(thandle_t) {
  return 0;
}

toff_t Size(thandle_t handle) {
  return FileOf(handle).bytes.size();
}

// The bytes are already in memory: the library reads strips straight from
// them, as from a mapped file, without copying.
int Map(thandle_t handle, void** base, toff_t* size) {
  MemoryFile& file = FileOf(handle);
  *base = const_cast<std::uint8_t*>(file.bytes.data());
  *size = file.bytes.size();
  return 1;
}

void Unmap(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* userData, const char*, const char* format, va_list arguments) {
  auto* file = static_cast<MemoryFile*>(userData);
  if (file->reason.empty()) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    file->reason = text;
  }
  return 1;
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

struct OptionsFree {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};
struct TiffClose {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, TiffClose>;

// The library's RGBA reader, ended however the decode ends.
struct RgbaReader {
  TIFFRGBAImage image{};
  bool begun = false;
  ~RgbaReader() {
    if (begun) TIFFRGBAImageEnd(&image);
  }
};

Tiff Open(MemoryFile& file) {
  const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
  if (!options) return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(kPictureMemoryBudget));
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &file);
  return Tiff(TIFFClientOpenExt("picture", "r", &file, Read, Write, Seek, Close, Size, Map, Unmap,
                                options.get()));
}

bool IsGrey(TIFF* tiff) {
  std::uint16_t photometric = 0;
  if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric)) return false;
  return photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
}

bool IsCmyk(TIFF* tiff) {
  std::uint16_t photometric = 0;
  return TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) &&
         photometric == PHOTOMETRIC_SEPARATED;
}

int OrientationOf(TIFF* tiff) {
  std::uint16_t orientation = ORIENTATION_TOPLEFT;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
  return orientation >= 1 && orientation <= 8 ? orientation : kUprightOrientation;
}

std::vector<std::uint8_t> ProfileOf(TIFF* tiff) {
  std::uint32_t count = 0;
  const std::uint8_t* profile = nullptr;
  if (!TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &count, &profile) || profile == nullptr) return {};
  return {profile, profile + count};
}

// Whole strips or tiles, and at least the minimum band.
std::uint32_t BandRows(TIFF* tiff, std::uint32_t height) {
  std::uint32_t unit = 0;
  if (TIFFIsTiled(tiff)) {
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &unit);
  } else {
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &unit);
  }
  unit = std::clamp<std::uint32_t>(unit, 1, height);
  const std::uint64_t band = std::uint64_t(unit) * ((kMinimumBandRows + unit - 1) / unit);
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(band, height));
}

// The band of RGBA pixels, and the strips or tiles the library decodes
// into, one for each plane when the planes are stored apart.
std::uint64_t MemoryNeeded(TIFF* tiff, PictureExtent size, std::uint32_t bandRows) {
  std::uint16_t planar = PLANARCONFIG_CONTIG;
  std::uint16_t samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const std::uint64_t unit = TIFFIsTiled(tiff) ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff);
  const std::uint64_t planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
  return std::uint64_t(size.width) * bandRows * 4 + unit * planes;
}

// The reader gives alpha premultiplied, so over white each channel gains
// what the alpha leaves uncovered.
void ToBgrOverWhite(const std::uint32_t* abgr, int width, std::uint8_t* bgr) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = abgr[x];
    const unsigned uncovered = 255 - TIFFGetA(pixel);
    bgr[3 * x] = static_cast<std::uint8_t>(std::min(255u, TIFFGetB(pixel) + uncovered));
    bgr[3 * x + 1] = static_cast<std::uint8_t>(std::min(255u, TIFFGetG(pixel) + uncovered));
    bgr[3 * x + 2] = static_cast<std::uint8_t>(std::min(255u, TIFFGetR(pixel) + uncovered));
  }
}

std::string ReadBands(TIFF* tiff, MemoryFile& file, PictureExtent size, std::uint32_t bandRows,
                      RowReceiver& receiver) {
  char message[1024] = {};
  RgbaReader reader;
  if (!TIFFRGBAImageBegin(&reader.image, tiff, 1, message)) return message;
  reader.begun = true;
  // Rows in the order they are stored; the receiver turns them upright.
  reader.image.req_orientation = reader.image.orientation;
  std::vector<std::uint32_t> band(std::size_t(size.width) * bandRows);
  std::vector<std::uint8_t> row(std::size_t(size.width) * 3);
  receiver.Begin(size);
  for (std::uint32_t top = 0; top < std::uint32_t(size.height); top += bandRows) {
    const std::uint32_t rows = std::min(bandRows, std::uint32_t(size.height) - top);
    reader.image.row_offset = static_cast<int>(top);
    reader.image.col_offset = 0;
    if (!TIFFRGBAImageGet(&reader.image, band.data(), std::uint32_t(size.width), rows)) {
      return file.reason.empty() ? "the picture data is damaged" : file.reason;
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
      ToBgrOverWhite(band.data() + std::size_t(size.width) * y, size.width, row.data());
      receiver.AddRow(row.data());
    }
  }
  return {};
}

}  // namespace

bool LooksLikeTiff(std::span<const std::uint8_t> file) {
  if (file.size() < 4) return false;
  const bool little =
      file[0] == 'I' && file[1] == 'I' && (file[2] == 42 || file[2] == 43) && file[3] == 0;
  const bool big =
      file[0] == 'M' && file[1] == 'M' && file[2] == 0 && (file[3] == 42 || file[3] == 43);
  return little || big;
}

Result<PictureHeader> DecodeTiffRows(std::span<const std::uint8_t> file, RowReceiver& receiver) {
  using Failure = Result<PictureHeader>;
  MemoryFile memory{file};
  const Tiff tiff = Open(memory);
  if (!tiff)
    return Failure::Fail(memory.reason.empty() ? "not a readable TIFF file" : memory.reason);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  std::string refusal = PictureSizeRefusal(width, height);
  if (!refusal.empty()) return Failure::Fail(refusal);
  if (IsCmyk(tiff.get())) return Failure::Fail(kCmykRefusal);
  char message[1024] = {};
  if (!TIFFRGBAImageOK(tiff.get(), message)) return Failure::Fail(message);
  PictureHeader header;
  header.stored = {int(width), int(height)};
  header.orientation = OrientationOf(tiff.get());
  header.grey = IsGrey(tiff.get());
  header.iccProfile = ProfileOf(tiff.get());
  const std::uint32_t bandRows = BandRows(tiff.get(), height);
  refusal = PictureMemoryRefusal(header.stored, MemoryNeeded(tiff.get(), header.stored, bandRows));
  if (!refusal.empty()) return Failure::Fail(refusal);
  Result<PictureExtent> wanted = receiver.Start(header);
  if (!wanted) return Failure::Fail(wanted.error());
  refusal = ReadBands(tiff.get(), memory, header.stored, bandRows, receiver);
  if (!refusal.empty()) return Failure::Fail(refusal);
  return Failure::Ok(std::move(header));
}

}  // namespace korvel
