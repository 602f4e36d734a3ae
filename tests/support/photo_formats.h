// Small HEIF, WebP and TIFF files, and colour profiles, made by the tests
// themselves with the same libraries the program decodes with.
#pragma once

#include <lcms2.h>
#include <libheif/heif.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/photo_files.h"

namespace korvel::testing {

// ---- Colour profiles ----

inline Bytes SavedProfile(cmsHPROFILE profile) {
  // Asks for the size first by passing no buffer, then saves into a buffer of that size. The
  // profile is closed here, so the caller hands it over and must not use the handle again.
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  Bytes bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

// Display P3: the P3 primaries with the D65 white and sRGB's tone curve,
// as phones embed it.
inline Bytes DisplayP3Profile() {
  const cmsCIExyY white{0.3127, 0.3290, 1.0};
  const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
  // These are gamma, a, b, c and d of Little CMS's parametric type 4 curve, with sRGB's values,
  // shared by all three channels.
  const double srgbCurve[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
  cmsToneCurve* curves[] = {curve, curve, curve};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsFreeToneCurve(curve);
  return SavedProfile(profile);
}

inline Bytes SrgbProfile() {
  return SavedProfile(cmsCreate_sRGBProfile());
}

// A grey profile whose tone curve is a plain power of 1.8, not sRGB's.
inline Bytes Gamma18GreyProfile() {
  // A plain power curve of 1.8 over Little CMS's D50 white, so the profile's grey tone curve
  // differs from sRGB's.
  cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
  cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
  cmsFreeToneCurve(curve);
  return SavedProfile(profile);
}

inline Bytes CmykProfile() {
  cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.0);
  cmsToneCurve* curves[] = {curve, curve, curve, curve};
  // An identity curve on each of the four CMYK channels, built as a device link and then given the
  // output class, so the saved profile is an output profile over CMYK data.
  cmsHPROFILE profile = cmsCreateLinearizationDeviceLink(cmsSigCmykData, curves);
  cmsFreeToneCurve(curve);
  cmsSetDeviceClass(profile, cmsSigOutputClass);
  return SavedProfile(profile);
}

// The profile as APP2 segment right after the JPEG's start marker.
inline Bytes WithJpegProfile(const Bytes& jpeg, const Bytes& profile) {
  // The segment length counts its own two bytes, the 14-byte identifier and the profile, but not
  // the FF E2 marker. A 3000-byte profile gives 3016, stored as 0B C8. It fits the 16-bit field
  // only for profiles of up to 65519 bytes.
  const std::size_t length = 2 + 14 + profile.size();
  const std::string mark("ICC_PROFILE\0\1\1", 14);  // with its 0; segment 1 of 1
  // The JPEG's bytes plus the two marker bytes plus the segment length.
  Bytes file(jpeg.size() + 2 + length);
  std::size_t at = 0;
  // Copies a range to position at, then moves at to the end of what was copied, so the puts below
  // lay the parts end to end.
  const auto put = [&](auto begin, auto end) {
    at = std::size_t(std::copy(begin, end, file.begin() + std::ptrdiff_t(at)) - file.begin());
  };
  // The first two bytes are the start-of-image marker, so the profile segment comes before every
  // segment the encoder wrote.
  put(jpeg.begin(), jpeg.begin() + 2);
  const std::uint8_t header[] = {0xFF, 0xE2, std::uint8_t(length >> 8), std::uint8_t(length)};
  put(std::begin(header), std::end(header));
  put(mark.begin(), mark.end());
  put(profile.begin(), profile.end());
  put(jpeg.begin() + 2, jpeg.end());
  return file;
}

// The profile as an iCCP chunk right after the PNG's header chunk.
inline Bytes WithPngProfile(const Bytes& png, const Bytes& profile) {
  // compressBound gives the worst-case size, compress writes the real size back into packedSize,
  // and the resize trims the buffer to it.
  uLongf packedSize = compressBound(static_cast<uLong>(profile.size()));
  Bytes packed(packedSize);
  compress(packed.data(), &packedSize, profile.data(), static_cast<uLong>(profile.size()));
  packed.resize(packedSize);
  // Chunk type, then the profile name "icc" with its terminating zero, then compression method 0,
  // followed by the zlib data.
  Bytes typeAndData{'i', 'C', 'C', 'P', 'i', 'c', 'c', 0, 0};
  typeAndData.insert(typeAndData.end(), packed.begin(), packed.end());
  Bytes chunk;
  const auto put32 = [&chunk](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(std::uint8_t(value >> shift));
  };
  // A PNG chunk's length counts only its data, hence the 4 type bytes are taken off. The CRC
  // covers type and data together.
  put32(static_cast<std::uint32_t>(typeAndData.size() - 4));
  chunk.insert(chunk.end(), typeAndData.begin(), typeAndData.end());
  put32(ChunkCrc(typeAndData));
  // The 8-byte signature plus the header chunk: 4 length, 4 type, 13 data and 4 CRC bytes. This
  // relies on the header chunk coming first at its fixed size, as it does in EncodePng's output.
  constexpr std::size_t kAfterHeader = 8 + 25;
  Bytes file(png.begin(), png.begin() + kAfterHeader);
  file.insert(file.end(), chunk.begin(), chunk.end());
  file.insert(file.end(), png.begin() + kAfterHeader, png.end());
  return file;
}

// ---- HEIF ----

struct HeifOptions {
  // Cast straight to heif_orientation, so it uses the Exif numbering that type follows; 1 is the
  // unrotated picture.
  int orientation = 1;  // written as the file's rotation and mirroring boxes
  Bytes profile;
  Bytes exif;  // TIFF data, stored as an Exif item
  int quality = 90;
  bool av1 = false;  // an AVIF file instead of HEIC
  // The HEVC encoder's speed; the fastest keeps test files quick to make,
  // the benchmark's pictures use a camera-like one.
  const char* preset = "ultrafast";
};

// Writer callback: appends each block libheif hands over to the Bytes passed as userdata, and
// always reports success.
inline heif_error AppendHeif(heif_context*, const void* data, size_t size, void* userdata) {
  auto* out = static_cast<Bytes*>(userdata);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

inline Bytes EncodeHeif(int width, int height, const PhotoColor& color,
                        const HeifOptions& options = {}) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_context_get_encoder_for_format(
      context, options.av1 ? heif_compression_AV1 : heif_compression_HEVC, &encoder);
  heif_encoder_set_lossy_quality(encoder, options.quality);
  // The preset is set only for HEVC; an AV1 encoder gets just the quality.
  if (!options.av1) heif_encoder_set_parameter(encoder, "preset", options.preset);
  heif_image* image = nullptr;
  heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
  // One interleaved plane of 8 bits per sample, three bytes per pixel.
  heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
  int stride = 0;
  std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const ColorRef c = color(x, y);
      // Rows are addressed through the stride libheif returns, which may be wider than 3 * width.
      std::uint8_t* pixel = plane + std::size_t(stride) * y + 3 * std::size_t(x);
      pixel[0] = static_cast<std::uint8_t>(RedOf(c));
      pixel[1] = static_cast<std::uint8_t>(GreenOf(c));
      pixel[2] = static_cast<std::uint8_t>(BlueOf(c));
    }
  }
  if (!options.profile.empty()) {
    heif_image_set_raw_color_profile(image, "prof", options.profile.data(), options.profile.size());
  }
  heif_encoding_options* encoding = heif_encoding_options_alloc();
  encoding->image_orientation = static_cast<heif_orientation>(options.orientation);
  heif_image_handle* handle = nullptr;
  heif_context_encode_image(context, image, encoder, encoding, &handle);
  // The Exif item needs the handle that encoding returns, so it can only be added after the
  // picture is encoded.
  if (!options.exif.empty()) {
    heif_context_add_exif_metadata(context, handle, options.exif.data(),
                                   static_cast<int>(options.exif.size()));
  }
  Bytes file;
  // Writer API version 1 with AppendHeif, which receives &file as its userdata.
  heif_writer writer{1, AppendHeif};
  heif_context_write(context, &writer, &file);
  heif_image_handle_release(handle);
  heif_encoding_options_free(encoding);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return file;
}

// ---- WebP ----

struct WebpOptions {
  bool lossless = false;
  // When set, the top byte of the ColorRef (c >> 24) becomes each pixel's alpha; otherwise every
  // pixel is opaque.
  bool alpha = false;  // the colour's alpha comes from AlphaOf
  Bytes profile;
  Bytes exif;
};

// Pixels as RGBA bytes; alpha from the colour's fourth byte when asked.
inline Bytes RgbaPixels(int width, int height, const PhotoColor& color, bool alpha) {
  // Rows are packed with no padding, so callers pass width * 4 as the stride.
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const ColorRef c = color(x, y);
      pixels.insert(pixels.end(),
                    {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                     static_cast<std::uint8_t>(BlueOf(c)),
                     alpha ? static_cast<std::uint8_t>(c >> 24) : std::uint8_t{255}});
    }
  }
  return pixels;
}

inline Bytes AssembledWithChunks(const Bytes& bitstream, const WebpOptions& options) {
  // With neither a profile nor Exif data, the encoder's bitstream is returned untouched.
  if (options.profile.empty() && options.exif.empty()) return bitstream;
  WebPMux* mux = WebPMuxNew();
  const WebPData image{bitstream.data(), bitstream.size()};
  // The last argument 1 asks the mux to keep its own copies, so the WebPData views of local
  // buffers may go out of scope.
  WebPMuxSetImage(mux, &image, 1);
  if (!options.profile.empty()) {
    const WebPData profile{options.profile.data(), options.profile.size()};
    WebPMuxSetChunk(mux, "ICCP", &profile, 1);
  }
  if (!options.exif.empty()) {
    const WebPData exif{options.exif.data(), options.exif.size()};
    WebPMuxSetChunk(mux, "EXIF", &exif, 1);
  }
  WebPData assembled{};
  WebPMuxAssemble(mux, &assembled);
  Bytes file(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  WebPMuxDelete(mux);
  return file;
}

inline Bytes EncodeWebp(int width, int height, const PhotoColor& color,
                        const WebpOptions& options = {}) {
  const Bytes pixels = RgbaPixels(width, height, color, options.alpha);
  std::uint8_t* output = nullptr;
  const size_t size = options.lossless
                          ? WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &output)
                          : WebPEncodeRGBA(pixels.data(), width, height, width * 4, 90, &output);
  Bytes bitstream(output, output + size);
  WebPFree(output);
  return AssembledWithChunks(bitstream, options);
}

// An animation of lossless frames, each shown for 100 ms, on a canvas of
// the given size; frames may be smaller than the canvas.
struct WebpFrame {
  int width;
  int height;
  PhotoColor color;
};

inline Bytes EncodeAnimatedWebp(int canvasWidth, int canvasHeight,
                                const std::vector<WebpFrame>& frames) {
  // Frames are stamped 0, 100, 200 ms and so on. The final Add with no picture marks the end at
  // the last timestamp, which gives the last frame its 100 ms.
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(canvasWidth, canvasHeight, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  // Every frame is encoded lossless, so tests can compare pixels exactly.
  config.lossless = 1;
  int timestamp = 0;
  for (const WebpFrame& frame : frames) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    // The picture is held as ARGB, which the lossless encoder works on.
    picture.use_argb = 1;
    picture.width = frame.width;
    picture.height = frame.height;
    const Bytes pixels = RgbaPixels(frame.width, frame.height, frame.color, false);
    WebPPictureImportRGBA(&picture, pixels.data(), frame.width * 4);
    WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
    WebPPictureFree(&picture);
    timestamp += 100;
  }
  WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
  WebPData assembled{};
  WebPAnimEncoderAssemble(encoder, &assembled);
  Bytes file(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  WebPAnimEncoderDelete(encoder);
  return file;
}

// ---- TIFF ----

struct TiffSpec {
  int width = 1;
  int height = 1;
  int bitsPerSample = 8;
  int samples = 3;  // 1 grey or palette, 2 grey and alpha, 3 RGB, 4 RGBA
  int photometric = PHOTOMETRIC_RGB;
  int compression = COMPRESSION_NONE;
  int rowsPerStrip = 0;  // 0: the library's choice
  int tileSize = 0;      // tiles of tileSize x tileSize pixels instead of strips
  bool separatePlanes = false;
  int orientation = 0;  // 0 writes no orientation tag
  int alphaKind = EXTRASAMPLE_UNASSALPHA;
  std::vector<std::uint16_t> colourMap;  // red, then green, then blue entries
  Bytes profile;
  // sample(x, y, channel) as stored (up to 16 bits).
  std::function<unsigned(int x, int y, int channel)> sample;
};

struct MemoryTiff {
  Bytes bytes;
  std::uint64_t at = 0;
};

// Copies no more than is left after position at; a position past the end reads 0 bytes. With 100
// bytes, at 90 and a request for 20, it returns 10.
inline tmsize_t MemoryTiffRead(thandle_t handle, void* out, tmsize_t size) {
  auto* file = static_cast<MemoryTiff*>(handle);
  const auto count = static_cast<tmsize_t>(std::min<std::uint64_t>(
      std::uint64_t(size),
      file->bytes.size() - std::min<std::uint64_t>(file->at, file->bytes.size())));
  std::memcpy(out, file->bytes.data() + file->at, std::size_t(count));
  file->at += std::uint64_t(count);
  return count;
}

inline tmsize_t MemoryTiffWrite(thandle_t handle, void* data, tmsize_t size) {
  auto* file = static_cast<MemoryTiff*>(handle);
  // A write past the end grows the buffer; a gap left by seeking beyond the end is filled with
  // zeros by the resize.
  if (file->bytes.size() < file->at + std::uint64_t(size)) file->bytes.resize(file->at + size);
  std::memcpy(file->bytes.data() + file->at, data, std::size_t(size));
  file->at += std::uint64_t(size);
  return size;
}

// Any whence other than SEEK_CUR or SEEK_END counts from the start. The position is not bounded,
// and the new position is returned.
inline toff_t MemoryTiffSeek(thandle_t handle, toff_t offset, int whence) {
  auto* file = static_cast<MemoryTiff*>(handle);
  const std::uint64_t base = whence == SEEK_CUR   ? file->at
                             : whence == SEEK_END ? file->bytes.size()
                                                  : 0;
  file->at = base + offset;
  return file->at;
}

inline int MemoryTiffClose(thandle_t) {
  return 0;
}

inline toff_t MemoryTiffSize(thandle_t handle) {
  return static_cast<MemoryTiff*>(handle)->bytes.size();
}

// Returns 0, so libtiff never maps the file and always goes through the read callback.
inline int MemoryTiffMap(thandle_t, void**, toff_t*) {
  return 0;
}

inline void MemoryTiffUnmap(thandle_t, void*, toff_t) {}

// 16-bit samples are written in native byte order. Depths below 8 are packed from the high bit
// down and ORed in, so the row must start zeroed. At 4 bits, index 2 lands in the high nibble of
// byte 1 (shift 4) and index 3 in its low nibble (shift 0).
inline void PutSample(Bytes& row, std::size_t index, unsigned value, int bits) {
  if (bits == 16) {
    const auto sample = static_cast<std::uint16_t>(value);
    std::memcpy(row.data() + 2 * index, &sample, 2);  // native order, as libtiff expects
  } else if (bits == 8) {
    row[index] = static_cast<std::uint8_t>(value);
  } else {
    const int perByte = 8 / bits;
    const int shift = 8 - bits * (1 + int(index % std::size_t(perByte)));
    row[index / std::size_t(perByte)] |= static_cast<std::uint8_t>(value << shift);
  }
}

// The samples of a rectangle, contiguous or of one plane, packed as stored.
inline Bytes TiffSamples(const TiffSpec& spec, int left, int top, int width, int height,
                         int plane) {
  // With separate planes each pixel holds one sample of the chosen plane. Rows are rounded up to
  // whole bytes: 3 one-bit samples take (3 + 7) / 8 = 1 byte.
  const int perPixel = spec.separatePlanes ? 1 : spec.samples;
  const std::size_t rowBytes = (std::size_t(width) * perPixel * spec.bitsPerSample + 7) / 8;
  Bytes block(rowBytes * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    Bytes row(rowBytes);
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < perPixel; ++c) {
        const int channel = spec.separatePlanes ? plane : c;
        // Pixels of an edge tile that lie beyond the picture are stored as 0.
        const bool inside = left + x < spec.width && top + y < spec.height;
        const unsigned value = inside ? spec.sample(left + x, top + y, channel) : 0;
        PutSample(row, std::size_t(x) * perPixel + c, value, spec.bitsPerSample);
      }
    }
    std::copy(row.begin(), row.end(), block.begin() + std::ptrdiff_t(rowBytes * y));
  }
  return block;
}

inline void SetTiffFields(TIFF* tiff, const TiffSpec& spec) {
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(spec.width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(spec.height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, std::uint16_t(spec.bitsPerSample));
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, std::uint16_t(spec.samples));
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, std::uint16_t(spec.photometric));
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, std::uint16_t(spec.compression));
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG,
               std::uint16_t(spec.separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
  // Two or four samples mean one extra sample, described by alphaKind.
  if (spec.samples == 2 || spec.samples == 4) {
    const std::uint16_t kind = static_cast<std::uint16_t>(spec.alphaKind);
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, std::uint16_t(1), &kind);
  }
  if (spec.orientation != 0)
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, std::uint16_t(spec.orientation));
  if (!spec.colourMap.empty()) {
    const std::size_t entries = spec.colourMap.size() / 3;
    // The colour map is one vector split into three equal thirds, handed over as red, green and
    // blue pointers.
    TIFFSetField(tiff, TIFFTAG_COLORMAP, spec.colourMap.data(), spec.colourMap.data() + entries,
                 spec.colourMap.data() + 2 * entries);
  }
  if (!spec.profile.empty()) {
    TIFFSetField(tiff, TIFFTAG_ICCPROFILE, std::uint32_t(spec.profile.size()), spec.profile.data());
  }
  if (spec.tileSize != 0) {
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, std::uint32_t(spec.tileSize));
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, std::uint32_t(spec.tileSize));
  } else {
    // TIFFDefaultStripSize is called after width, depth and samples are set, since it works out
    // its size from them.
    TIFFSetField(
        tiff, TIFFTAG_ROWSPERSTRIP,
        spec.rowsPerStrip != 0 ? std::uint32_t(spec.rowsPerStrip) : TIFFDefaultStripSize(tiff, 0));
  }
}

inline void WriteTiffPixels(TIFF* tiff, const TiffSpec& spec) {
  // Separate planes are written one whole plane after another; contiguous data is a single pass
  // with plane 0.
  const int planes = spec.separatePlanes ? spec.samples : 1;
  for (int plane = 0; plane < planes; ++plane) {
    if (spec.tileSize != 0) {
      // Tiles cover the whole picture in steps of tileSize, so the last row and column of tiles
      // can reach past its edges.
      for (int top = 0; top < spec.height; top += spec.tileSize) {
        for (int left = 0; left < spec.width; left += spec.tileSize) {
          Bytes tile = TiffSamples(spec, left, top, spec.tileSize, spec.tileSize, plane);
          TIFFWriteTile(tiff, tile.data(), std::uint32_t(left), std::uint32_t(top), 0,
                        std::uint16_t(plane));
        }
      }
      continue;
    }
    for (int y = 0; y < spec.height; ++y) {
      Bytes row = TiffSamples(spec, 0, y, spec.width, 1, plane);
      TIFFWriteScanline(tiff, row.data(), std::uint32_t(y), std::uint16_t(plane));
    }
  }
}

inline Bytes EncodeTiff(const TiffSpec& spec) {
  MemoryTiff file;
  // Opens a TIFF for writing through the memory callbacks, with file as the handle; the name is
  // only used for libtiff's messages.
  TIFF* tiff = TIFFClientOpen("test", "w", &file, MemoryTiffRead, MemoryTiffWrite, MemoryTiffSeek,
                              MemoryTiffClose, MemoryTiffSize, MemoryTiffMap, MemoryTiffUnmap);
  SetTiffFields(tiff, spec);
  WriteTiffPixels(tiff, spec);
  // The directory and the last data are written at close, so the bytes are taken only after
  // TIFFClose.
  TIFFClose(tiff);
  return file.bytes;
}

// An 8-bit RGB TIFF of the colour function.
inline TiffSpec RgbTiff(int width, int height, const PhotoColor& color) {
  TiffSpec spec;
  spec.width = width;
  spec.height = height;
  // The colour function is captured by value, so the spec can outlive the caller's object. Channel
  // 0 is red, 1 green and any other blue.
  spec.sample = [color](int x, int y, int channel) {
    const ColorRef c = color(x, y);
    return unsigned(channel == 0 ? RedOf(c) : channel == 1 ? GreenOf(c) : BlueOf(c));
  };
  return spec;
}

}  // namespace korvel::testing
