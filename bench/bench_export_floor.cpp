// The floor the full-size export is held to, side by side in one run: a
// 6000 x 4000 camera JPEG decoded and encoded again at quality 92 by
// libjpeg-turbo alone, with its two halves; and the export's JPEG encoder
// taking the picture in bands from memory beside the plain library encoding
// of the same picture. The export itself may take at most 1.5 times the floor.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/jpeg_floor.h"
#include "bench/side_by_side.h"
#include "platform/jpeg_encoder.h"
#include "tools/photo_like.h"

namespace {

using korvel::bench::JpegBytes;
using korvel::bench::Report;
using korvel::bench::TimeRuns;
using korvel::bench::Timing;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kCameraQuality = 95;  // colour halved, as cameras store it
constexpr int kExportQuality = korvel::kDefaultJpegQuality;
constexpr double kAllowedOverFloor = 1.5;

const std::vector<std::uint8_t>& Picture() {
  static const std::vector<std::uint8_t> rgb = [] {
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight * 3);
    korvel::sample::FillPhotoLikeRgb(picture, kWidth, kHeight);
    return picture;
  }();
  return rgb;
}

const JpegBytes& CameraFile() {
  static const JpegBytes file =
      korvel::bench::PlainJpeg(Picture(), kWidth, kHeight, kCameraQuality, false);
  return file;
}

void BM_ExportFloorSideBySide(benchmark::State& state) {
  const std::vector<std::uint8_t>& picture = Picture();
  const JpegBytes& camera = CameraFile();
  auto nothing = [] {};
  Timing floor, decode, plainEncode, bandEncode;
  std::size_t plainSize = 0, bandSize = 0;
  for (auto _ : state) {
    floor = TimeRuns(5, nothing, [&] {
      benchmark::DoNotOptimize(korvel::bench::DecodeAndReencode(camera, kExportQuality).size());
    });
    decode =
        TimeRuns(5, nothing, [&] { benchmark::DoNotOptimize(korvel::bench::DecodeOnly(camera)); });
    plainEncode = TimeRuns(5, nothing, [&] {
      plainSize = korvel::bench::PlainJpeg(picture, kWidth, kHeight, kExportQuality, true).size();
    });
    bandEncode = TimeRuns(5, nothing, [&] {
      const auto file = korvel::EncodeJpegPictureToMemory(
          korvel::BandsOfPicture(picture, kWidth, kHeight), {.quality = kExportQuality});
      if (!file) state.SkipWithError(file.error().c_str());
      bandSize = file ? file->size() : 0;
    });
  }
  Report(state, "floor", floor);
  Report(state, "floor_decode", decode);
  Report(state, "plain_encode", plainEncode);
  Report(state, "band_encode", bandEncode);
  state.counters["export_budget_ms"] = kAllowedOverFloor * floor.median;
  state.counters["x_band_over_plain"] = bandEncode.median / plainEncode.median;
  state.counters["x_band_over_plain_cpu"] = bandEncode.processor / plainEncode.processor;
  state.counters["camera_MB"] = static_cast<double>(camera.size()) / 1e6;
  state.counters["plain_MB"] = static_cast<double>(plainSize) / 1e6;
  state.counters["band_MB"] = static_cast<double>(bandSize) / 1e6;
}

}  // namespace

BENCHMARK(BM_ExportFloorSideBySide)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
