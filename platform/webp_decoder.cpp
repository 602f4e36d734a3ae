// WebP decoding through libwebp: the container is read by its demuxer, a
// still picture decoded straight into a buffer of ours, an animation's first
// frame composed on its canvas by the animation decoder.
#include "platform/webp_decoder.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

struct DemuxDelete {
  void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};
struct AnimationDelete {
  void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};
using Demuxer = std::unique_ptr<WebPDemuxer, DemuxDelete>;
using AnimationDecoder = std::unique_ptr<WebPAnimDecoder, AnimationDelete>;

constexpr int kBgra = 4;

std::string Reason(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return "the picture uses a feature the WebP library does not support";
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return "the file ends in the middle of the picture";
    default:
      return "the picture data is damaged";
  }
}

std::vector<std::uint8_t> ChunkOf(const WebPDemuxer* demux, const char* fourcc) {
  WebPChunkIterator chunk{};
  if (!WebPDemuxGetChunk(demux, fourcc, 1, &chunk)) return {};
  std::vector<std::uint8_t> bytes(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
  WebPDemuxReleaseChunkIterator(&chunk);
  return bytes;
}

// Some writers keep the "Exif\0\0" mark of a JPEG segment before the TIFF
// data; it is dropped so the data reads as everywhere else.
std::vector<std::uint8_t> ExifOf(const WebPDemuxer* demux) {
  static constexpr std::uint8_t kExifMark[] = {'E', 'x', 'i', 'f', 0, 0};
  std::vector<std::uint8_t> exif = ChunkOf(demux, "EXIF");
  if (exif.size() >= sizeof kExifMark &&
      std::equal(std::begin(kExifMark), std::end(kExifMark), exif.begin())) {
    exif.erase(exif.begin(), exif.begin() + sizeof kExifMark);
  }
  return exif;
}

// Rows of blue, green, red and alpha, over white.
void AddRowsOverWhite(const std::uint8_t* bgra, PictureExtent size, RowReceiver& receiver) {
  std::vector<std::uint8_t> row(std::size_t(size.width) * 3);
  receiver.Begin(size);
  for (int y = 0; y < size.height; ++y) {
    const std::uint8_t* in = bgra + std::size_t(size.width) * kBgra * std::size_t(y);
    for (std::size_t x = 0; x < std::size_t(size.width); ++x, in += kBgra) {
      for (int c = 0; c < 3; ++c) row[3 * x + std::size_t(c)] = OverWhite(in[c], in[3]);
    }
    receiver.AddRow(row.data());
  }
}

// A picture without alpha is decoded straight into the rows the receiver
// takes; one with alpha as blue, green, red, alpha, then laid over white.
Result<bool> DecodeStill(std::span<const std::uint8_t> file, PictureExtent size, bool alpha,
                         RowReceiver& receiver) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return Result<bool>::Fail("the WebP library is mismatched");
  const int channels = alpha ? kBgra : 3;
  const std::size_t stride = std::size_t(size.width) * channels;
  // Not cleared first: a damaged file then costs only the pages the decoder
  // reached before giving up, not the whole picture's.
  const std::size_t bytes = stride * std::size_t(size.height);
  const std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[bytes]);
  config.output.colorspace = alpha ? MODE_BGRA : MODE_BGR;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = pixels.get();
  config.output.u.RGBA.stride = static_cast<int>(stride);
  config.output.u.RGBA.size = bytes;
  const VP8StatusCode status = WebPDecode(file.data(), file.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) return Result<bool>::Fail(Reason(status));
  if (config.input.width != size.width || config.input.height != size.height) {
    return Result<bool>::Fail("the picture's size differs from its canvas");
  }
  if (alpha) {
    AddRowsOverWhite(pixels.get(), size, receiver);
    return Result<bool>::Ok(true);
  }
  receiver.Begin(size);
  for (int y = 0; y < size.height; ++y) receiver.AddRow(pixels.get() + stride * std::size_t(y));
  return Result<bool>::Ok(true);
}

Result<bool> DecodeFirstFrame(std::span<const std::uint8_t> file, PictureExtent size,
                              RowReceiver& receiver) {
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) {
    return Result<bool>::Fail("the WebP library is mismatched");
  }
  options.color_mode = MODE_BGRA;
  options.use_threads = 0;
  const WebPData data{file.data(), file.size()};
  const AnimationDecoder decoder(WebPAnimDecoderNew(&data, &options));
  std::uint8_t* canvas = nullptr;
  int timestamp = 0;
  if (!decoder || !WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp)) {
    return Result<bool>::Fail("the first frame of the animation cannot be decoded");
  }
  AddRowsOverWhite(canvas, size, receiver);
  return Result<bool>::Ok(true);
}

// The canvas size an extended file's header claims, read before the
// demuxer, which refuses a canvas of over 4 gigapixels without saying so.
std::string ClaimedSizeRefusal(std::span<const std::uint8_t> file) {
  constexpr std::size_t kCanvasAt = 12 + 8 + 4;  // the RIFF header, the chunk's, its flags
  if (file.size() < kCanvasAt + 6 || !std::equal(file.begin() + 12, file.begin() + 16, "VP8X")) {
    return {};
  }
  const auto side = [&](std::size_t at) {
    return 1 + (std::int64_t{file[at]} | std::int64_t{file[at + 1]} << 8 |
                std::int64_t{file[at + 2]} << 16);
  };
  return PictureSizeRefusal(side(kCanvasAt), side(kCanvasAt + 3));
}

}  // namespace

bool LooksLikeWebp(std::span<const std::uint8_t> file) {
  return file.size() >= 12 && std::equal(file.begin(), file.begin() + 4, "RIFF") &&
         std::equal(file.begin() + 8, file.begin() + 12, "WEBP");
}

Result<PictureHeader> DecodeWebpRows(std::span<const std::uint8_t> file, RowReceiver& receiver) {
  using Failure = Result<PictureHeader>;
  const std::string claimed = ClaimedSizeRefusal(file);
  if (!claimed.empty()) return Failure::Fail(claimed);
  const WebPData data{file.data(), file.size()};
  WebPDemuxState state = WEBP_DEMUX_PARSE_ERROR;
  const Demuxer demux(WebPDemuxPartial(&data, &state));
  if (!demux || state == WEBP_DEMUX_PARSE_ERROR) {
    return Failure::Fail("the file's chunks are damaged");
  }
  if (state != WEBP_DEMUX_DONE) return Failure::Fail(Reason(VP8_STATUS_NOT_ENOUGH_DATA));
  PictureHeader header;
  header.stored = {int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH)),
                   int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT))};
  const std::uint32_t flags = WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS);
  const bool animated = (flags & ANIMATION_FLAG) != 0;
  WebPBitstreamFeatures features{};
  const bool alpha =
      (flags & ALPHA_FLAG) != 0 ||
      (WebPGetFeatures(file.data(), file.size(), &features) == VP8_STATUS_OK && features.has_alpha);
  const std::uint64_t pixels =
      std::uint64_t(header.stored.width) * std::uint64_t(header.stored.height);
  // The animation decoder keeps the frame before as well as the canvas.
  const std::uint64_t memory = pixels * kBgra * (animated ? 2 : 1);
  std::string refusal = PictureSizeRefusal(header.stored.width, header.stored.height);
  if (refusal.empty()) refusal = PictureMemoryRefusal(header.stored, memory);
  if (!refusal.empty()) return Failure::Fail(refusal);
  header.iccProfile = ChunkOf(demux.get(), "ICCP");
  header.exif = ExifOf(demux.get());
  header.orientation = ExifOrientation(header.exif);
  Result<PictureExtent> wanted = receiver.Start(header);
  if (!wanted) return Failure::Fail(wanted.error());
  const Result<bool> decoded = animated ? DecodeFirstFrame(file, header.stored, receiver)
                                        : DecodeStill(file, header.stored, alpha, receiver);
  if (!decoded) return Failure::Fail(decoded.error());
  return Failure::Ok(std::move(header));
}

}  // namespace korvel
