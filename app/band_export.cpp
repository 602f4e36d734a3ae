// Bands of rows made on every core and encoded as they come.
#include "app/band_export.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <vector>

#include "image/bmp_files.h"
#include "platform/exif_export.h"
#include "platform/file_writer.h"
#include "platform/jpeg_encoder.h"
#include "platform/picture_bands.h"
#include "platform/pixel_rows.h"
#include "platform/png_encoder.h"

namespace korvel {
namespace {

// One core's share of a band: its rows as planes, the steps run over them,
// and the bytes written out.
void MakeRows(const Dib& upright, std::span<const BoundStep> steps, int first, int count,
              std::uint8_t* out, bool rgb) {
  const int width = upright.width;
  OwnedPlanes planes(width, count);
  const PlaneSetView view = planes.View();
  for (int y = 0; y < count; ++y) {
    BgrRowToPlanes(upright.ScreenRow(first + y), view.blue.Row(y), view.green.Row(y),
                   view.red.Row(y), width);
  }
  RunSteps(steps, view);
  for (int y = 0; y < count; ++y) {
    std::uint8_t* row = out + static_cast<std::size_t>(y) * width * 3;
    if (!rgb) {
      PlaneRowToBgr(view.blue.Row(y), view.green.Row(y), view.red.Row(y), row, width);
      continue;
    }
    const std::int32_t* red = view.red.Row(y);
    const std::int32_t* green = view.green.Row(y);
    const std::int32_t* blue = view.blue.Row(y);
    for (int x = 0; x < width; ++x) {  // the low 8 bits, as the canvas keeps them
      row[x * 3] = static_cast<std::uint8_t>(red[x]);
      row[x * 3 + 1] = static_cast<std::uint8_t>(green[x]);
      row[x * 3 + 2] = static_cast<std::uint8_t>(blue[x]);
    }
  }
}

// The original's Exif for the pixels written upright at their size; none
// when it has none or it is damaged (the picture matters more).
std::vector<std::uint8_t> ExportExif(const FullSizePicture& picture) {
  if (picture.exif.empty()) return {};
  Result<std::vector<std::uint8_t>> exif =
      ExifForExport(picture.exif, {picture.upright.width, picture.upright.height});
  if (!exif || exif->size() > kMaxJpegExifSize) return {};
  return std::move(exif.value());
}

// The next band is made on another core while the encoder, on the calling
// thread, takes the current one: the encoding, which cannot be shared out,
// then hides the steps' time. The first band is shared out over the pool.
class BandsAhead {
 public:
  explicit BandsAhead(const BandedExport& job)
      : job_(job), rowBytes_(static_cast<std::size_t>(job.picture.upright.width) * 3) {}
  ~BandsAhead() {
    if (ahead_.valid()) ahead_.wait();
  }
  BandsAhead(const BandsAhead&) = delete;
  BandsAhead& operator=(const BandsAhead&) = delete;

  void Fill(int first, int count, std::span<std::uint8_t> rgb) {
    const Dib& upright = job_.picture.upright;
    if (ahead_.valid() && aheadFirst_ == first) {
      ahead_.get();
      std::copy_n(next_.begin(), rowBytes_ * count, rgb.begin());
    } else {
      MakeBand(upright, job_.steps, first, count, rgb, true, job_.workers);
    }
    const int nextFirst = first + count;
    const int nextCount = std::min(count, upright.height - nextFirst);
    // On one core, making the next band ahead would only add its copy.
    if (nextCount <= 0 || job_.workers.Threads() == 1) return;
    next_.resize(rowBytes_ * nextCount);
    aheadFirst_ = nextFirst;
    ahead_ = std::async(std::launch::async, [this, nextFirst, nextCount] {
      MakeRows(job_.picture.upright, job_.steps, nextFirst, nextCount, next_.data(), true);
    });
  }

 private:
  const BandedExport& job_;
  std::size_t rowBytes_;
  std::vector<std::uint8_t> next_;
  int aheadFirst_ = -1;
  std::future<void> ahead_;
};

RgbBands BandsOf(const BandedExport& job, BandsAhead& ahead, int& done) {
  const Dib& upright = job.picture.upright;
  const int total = (upright.height + kExportBandRows - 1) / kExportBandRows;
  RgbBands bands;
  bands.width = upright.width;
  bands.height = upright.height;
  bands.bandRows = kExportBandRows;
  bands.fill = [&job, &ahead, &done, total](int first, int count, std::span<std::uint8_t> rgb) {
    ahead.Fill(first, count, rgb);
    if (job.progress) job.progress(++done, total);
    return true;
  };
  return bands;
}

// A bottom-up BMP, rows padded to 4 bytes: its bands are made from the
// bottom, as the file stores them.
Result<std::uint64_t> EncodeBmp(const BandedExport& job, const ByteSink& sink) {
  const Dib& upright = job.picture.upright;
  const int width = upright.width;
  const std::size_t stride = static_cast<std::size_t>(Dib::RowStrideFor(width));
  if (stride * upright.height + kBmpHeadersSize > 0xffffffffu) {
    return Result<std::uint64_t>::Fail("the picture is too large for a BMP file; save it as PNG");
  }
  std::vector<std::uint8_t> headers = BmpHeaders(width, upright.height, 0);
  std::uint64_t written = headers.size();
  if (!sink(headers)) return Result<std::uint64_t>::Fail("the file could not be written");
  const int total = (upright.height + kExportBandRows - 1) / kExportBandRows;
  std::vector<std::uint8_t> band(static_cast<std::size_t>(kExportBandRows) * width * 3);
  std::vector<std::uint8_t> stored(static_cast<std::size_t>(kExportBandRows) * stride, 0);
  int done = 0;
  for (int end = upright.height; end > 0; end -= kExportBandRows) {
    const int first = std::max(0, end - kExportBandRows);
    const int count = end - first;
    MakeBand(upright, job.steps, first, count, band, false, job.workers);
    for (int y = 0; y < count; ++y) {
      std::memcpy(stored.data() + static_cast<std::size_t>(count - 1 - y) * stride,
                  band.data() + static_cast<std::size_t>(y) * width * 3,
                  static_cast<std::size_t>(width) * 3);
    }
    const std::span<const std::uint8_t> rows(stored.data(), stride * count);
    if (!sink(rows)) return Result<std::uint64_t>::Fail("the file could not be written");
    written += rows.size();
    if (job.progress) job.progress(++done, total);
  }
  return Result<std::uint64_t>::Ok(written);
}

Result<std::uint64_t> Encode(const BandedExport& job, const ExportSettings& settings,
                             const std::vector<std::uint8_t>& exif, const ByteSink& sink) {
  int done = 0;
  BandsAhead ahead(job);
  switch (settings.type) {
    case ExportType::Jpeg:
      return EncodeJpegPicture(BandsOf(job, ahead, done),
                               {.quality = settings.quality, .exif = exif}, sink);
    case ExportType::Png:
      return EncodePngPicture(BandsOf(job, ahead, done), {.exif = exif}, sink);
    case ExportType::Bmp:
      break;
  }
  return EncodeBmp(job, sink);
}

}  // namespace

void MakeBand(const Dib& upright, std::span<const BoundStep> steps, int first, int count,
              std::span<std::uint8_t> out, bool rgb, WorkerPool& workers) {
  const int parts = std::min(workers.Threads(), count);
  const int rowsEach = (count + parts - 1) / parts;
  const std::size_t rowBytes = static_cast<std::size_t>(upright.width) * 3;
  workers.Run(parts, [&](int part) {
    const int from = part * rowsEach;
    const int rows = std::min(rowsEach, count - from);
    if (rows <= 0) return;
    MakeRows(upright, steps, first + from, rows, out.data() + rowBytes * from, rgb);
  });
}

Result<void> WriteBandedExport(const BandedExport& job, const std::filesystem::path& output,
                               const ExportSettings& settings) {
  const std::vector<std::uint8_t> exif =
      settings.type == ExportType::Bmp ? std::vector<std::uint8_t>{} : ExportExif(job.picture);
  return WriteFileAtomically(
      output,
      [&](FileSink& file) {
        const Result<std::uint64_t> encoded =
            Encode(job, settings, exif,
                   [&](std::span<const std::uint8_t> bytes) { return file.Write(bytes); });
        return encoded ? Result<void>::Ok() : Result<void>::Fail(encoded.error());
      },
      job.language);
}

}  // namespace korvel
