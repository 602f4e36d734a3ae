// Bands of rows made on every core and encoded as they come.
#include "app/band_export.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <vector>

#include "app/export_stages.h"
#include "app/streamed_bands.h"
#include "image/bmp_files.h"
#include "platform/exif_export.h"
#include "platform/expect.h"
#include "platform/file_writer.h"
#include "platform/jpeg_encoder.h"
#include "platform/picture_bands.h"
#include "platform/picture_rows.h"
#include "platform/pixel_rows.h"
#include "platform/png_encoder.h"

namespace korvel {
namespace {

// One core's share of a band.
void MakeRows(const Dib& upright, std::span<const BoundStep> steps, int first, int count,
              std::uint8_t* out, bool rgb) {
  // Each call owns planes for just these rows, so cores working on parts of one band share no
  // scratch memory; row y of the part is picture row first + y.
  OwnedPlanes planes(upright.width, count);
  StepRows(
      steps, {upright.width, count}, [&](int y) { return upright.ScreenRow(first + y); }, out, rgb,
      planes);
}

// The original's Exif for the pixels written upright at their size; none
// when it has none or it is damaged (the picture matters more).
std::vector<std::uint8_t> ExportExif(std::span<const std::uint8_t> original, PictureExtent upright,
                                     ExportType type) {
  // A BMP carries no Exif, so none is read for it.
  if (original.empty() || type == ExportType::Bmp) return {};
  Result<std::vector<std::uint8_t>> exif = ExifForExport(original, upright);
  // An Exif that fails or exceeds kMaxJpegExifSize is dropped rather than failing the export.
  if (!exif || exif->size() > kMaxJpegExifSize) return {};
  return std::move(exif.value());
}

// The next band is made on another core while the encoder, on the calling
// thread, takes the current one: the encoding, which cannot be shared out,
// then hides the steps' time. The first band is shared out over the pool.
class BandsAhead {
 public:
  // Bytes of one packed row: a width of 4000 gives 12000.
  explicit BandsAhead(const BandedExport& job)
      : job_(job), rowBytes_(static_cast<std::size_t>(job.picture.upright.width) * 3) {}
  // The task made ahead writes into next_ and reads job_, so destruction must wait for it.
  ~BandsAhead() {
    if (ahead_.valid()) ahead_.wait();
  }
  BandsAhead(const BandsAhead&) = delete;
  BandsAhead& operator=(const BandsAhead&) = delete;

  void Fill(int first, int count, std::span<std::uint8_t> rgb) {
    const Dib& upright = job_.picture.upright;
    // The band made ahead is used only when it starts where the encoder asks; get() also passes on
    // any exception the task threw. The copy takes rowBytes_ * count bytes, so the count asked
    // must not exceed the one made.
    if (ahead_.valid() && aheadFirst_ == first) {
      ahead_.get();
      std::copy_n(next_.begin(), rowBytes_ * count, rgb.begin());
    } else {
      MakeBand(upright, job_.steps, first, count, rgb, true, job_.workers);
    }
    const int nextFirst = first + count;
    // For 150 rows in bands of 64: after rows 0-63 the next is 64 rows from 64, after that 22 rows
    // from 128, and after those nextCount is 0 and nothing is made ahead.
    const int nextCount = std::min(count, upright.height - nextFirst);
    // On one core, making the next band ahead would only add its copy.
    if (nextCount <= 0 || job_.workers.Threads() == 1) return;
    next_.resize(rowBytes_ * nextCount);
    aheadFirst_ = nextFirst;
    // The task makes the next band on its own thread with one MakeRows call, not shared over the
    // pool, while the caller's encoder takes this one.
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
  // Bands rounded up: 150 rows in bands of 64 give 3.
  const int total = (upright.height + kExportBandRows - 1) / kExportBandRows;
  RgbBands bands;
  bands.width = upright.width;
  bands.height = upright.height;
  bands.bandRows = kExportBandRows;
  // The filler holds ahead and done by reference, so both must outlive every use of the returned
  // bands; progress runs from 1 to total, and a band never reports failure.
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
  // The BMP size fields are 32-bit: a stride of 30000 bytes allows about 143,000 rows.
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
  // Bands are taken from the bottom: for 150 rows, rows 86-149, then 22-85, then 0-21.
  for (int end = upright.height; end > 0; end -= kExportBandRows) {
    const int first = std::max(0, end - kExportBandRows);
    const int count = end - first;
    // Blue, green, red order, as a BMP stores pixels.
    MakeBand(upright, job.steps, first, count, band, false, job.workers);
    for (int y = 0; y < count; ++y) {
      // Rows are reversed within the band so its bottom row comes first; the padding bytes after
      // each row keep the zeros that stored was filled with.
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

// The bands, top first, as a JPEG or PNG file.
Result<std::uint64_t> EncodeTopDown(const RgbBands& bands, const ExportSettings& settings,
                                    std::span<const std::uint8_t> exif, const ByteSink& sink) {
  if (settings.type == ExportType::Png) return EncodePngPicture(bands, {.exif = exif}, sink);
  return EncodeJpegPicture(bands, {.quality = settings.quality, .exif = exif}, sink);
}

// What `encode` writes into its sink, as the file `output`, whole or not at
// all.
template <class Encode>
Result<void> WriteEncoded(const std::filesystem::path& output, Language language, Encode encode) {
  // The encoder's bytes go straight to the file; an encoding failure becomes the file's failure
  // with the same message.
  return WriteFileAtomically(
      output,
      [&](FileSink& file) {
        const Result<std::uint64_t> encoded =
            encode([&](std::span<const std::uint8_t> bytes) { return file.Write(bytes); });
        return encoded ? Result<void>::Ok() : Result<void>::Fail(encoded.error());
      },
      language);
}

}  // namespace

void StepRows(std::span<const BoundStep> steps, PictureExtent rows,
              const std::function<const std::uint8_t*(int y)>& bgrRow, std::uint8_t* out, bool rgb,
              OwnedPlanes& planes) {
  const auto [width, count] = rows;
  const PlaneSetView all = planes.View();
  KORVEL_EXPECT(all.Width() == width && all.Height() >= count, "the planes hold the rows");
  // The view is cut to the rows given, so the steps never touch plane rows beyond count.
  const PlaneSetView view = {{all.blue.data, width, count, all.blue.stride},
                             {all.green.data, width, count, all.green.stride},
                             {all.red.data, width, count, all.red.stride}};
  // Every input row is split into planes before any output is written, which is what lets out hold
  // the rows read.
  for (int y = 0; y < count; ++y) {
    BgrRowToPlanes(bgrRow(y), view.blue.Row(y), view.green.Row(y), view.red.Row(y), width);
  }
  RunSteps(steps, view);
  for (int y = 0; y < count; ++y) {
    std::uint8_t* row = out + static_cast<std::size_t>(y) * width * 3;
    // With red first the bytes come out red, green, blue.
    if (rgb) {
      PlaneRowToBgr(view.red.Row(y), view.green.Row(y), view.blue.Row(y), row, width);
    } else {
      PlaneRowToBgr(view.blue.Row(y), view.green.Row(y), view.red.Row(y), row, width);
    }
  }
}

void MakeBand(const Dib& upright, std::span<const BoundStep> steps, int first, int count,
              std::span<std::uint8_t> out, bool rgb, WorkerPool& workers) {
  // At most one part per row: 10 rows on 8 threads give parts of 2 rows, and parts 5 to 7 start at
  // row 10 or later and return at once; 64 rows on 6 threads give five parts of 11 and a last of
  // 9.
  const int parts = std::min(workers.Threads(), count);
  const int rowsEach = (count + parts - 1) / parts;
  const std::size_t rowBytes = static_cast<std::size_t>(upright.width) * 3;
  workers.Run(parts, [&](int part) {
    const int from = part * rowsEach;
    const int rows = std::min(rowsEach, count - from);
    if (rows <= 0) return;
    // Each part writes only its own rows' slice of out.
    MakeRows(upright, steps, first + from, rows, out.data() + rowBytes * from, rgb);
  });
}

Result<void> WriteBandedExport(const BandedExport& job, const std::filesystem::path& output,
                               const ExportSettings& settings) {
  const Dib& upright = job.picture.upright;
  // The Exif is prepared before the file is opened.
  const std::vector<std::uint8_t> exif =
      ExportExif(job.picture.exif, {upright.width, upright.height}, settings.type);
  return WriteEncoded(output, job.language, [&](const ByteSink& sink) {
    // A BMP needs its bands bottom first, so it bypasses the band-ahead filler.
    if (settings.type == ExportType::Bmp) return EncodeBmp(job, sink);
    int done = 0;
    BandsAhead ahead(job);
    return EncodeTopDown(BandsOf(job, ahead, done), settings, exif, sink);
  });
}

bool CanStream(const PictureHeader& header, std::span<const BoundStep> steps,
               const ExportSettings& settings) {
  return settings.type != ExportType::Bmp && RowsComeUpright(header.orientation) &&
         !HasWholePictureStep(steps);
}

Result<void> WriteStreamedExport(const StreamedExport& job, const std::filesystem::path& output,
                                 const ExportSettings& settings, std::string& decodeFailure) {
  KORVEL_EXPECT(CanStream(job.header, job.steps, settings), "only a picture that can streams");
  // The stored size is both the written size and the one the Exif is given.
  const PictureExtent size = job.header.stored;
  const std::vector<std::uint8_t> exif = ExportExif(job.header.exif, size, settings.type);
  return WriteEncoded(output, job.language, [&](const ByteSink& sink) {
    // Started once the file is open: a target that cannot be written waits
    // for no decoding.
    StreamedBands bands({job.format, job.file, size}, job.steps, settings.threads == 1);
    const Result<std::uint64_t> encoded =
        EncodeTopDown(bands.Bands(job.progress), settings, exif, sink);
    // The decoder's failure, if any, is read after encoding ends, whether or not the encoding
    // succeeded.
    decodeFailure = bands.DecodeFailure();
    return encoded;
  });
}

}  // namespace korvel
