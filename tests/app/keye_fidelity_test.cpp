// The K.eye pass on a fitted photograph: its full-size save, averaged back
// down to the fitted size, beside the canvas save of the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/picture_formats.h"
#include "tests/support/app_session.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tools/photo_like.h"

namespace korvel::testing {
namespace {

Dib Decoded(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  Result<FullSizePicture> picture = DecodeFullSizePicture(bytes);
  EXPECT_TRUE(picture.ok()) << picture.error();
  return picture ? std::move(picture.value().upright) : Dib{};
}

// How much of the pixel interval [at, at + 1) lies in [from, to).
double Overlap(int at, double from, double to) {
  return std::max(0.0, std::min<double>(at + 1, to) - std::max<double>(at, from));
}

// The mean of channel c of the full picture over the area of fitted pixel
// (x, y), the full picture's pixels weighted by how much of them it covers.
class AreaAverage {
 public:
  AreaAverage(const Dib& full, int fittedWidth, int fittedHeight)
      : full_(full),
        across_(static_cast<double>(full.width) / fittedWidth),
        down_(static_cast<double>(full.height) / fittedHeight) {}

  double At(int x, int y, int c) const {
    const double left = x * across_, right = left + across_;
    const double top = y * down_, bottom = top + down_;
    double sum = 0, weight = 0;
    for (int row = static_cast<int>(top); row < std::min<double>(bottom, full_.height); ++row) {
      const double rowWeight = Overlap(row, top, bottom);
      for (int col = static_cast<int>(left); col < std::min<double>(right, full_.width); ++col) {
        const double w = rowWeight * Overlap(col, left, right);
        sum += w * full_.ScreenRow(row)[col * 3 + c];
        weight += w;
      }
    }
    return sum / weight;
  }

 private:
  const Dib& full_;
  double across_, down_;
};

struct Fidelity {
  double mean[3] = {0, 0, 0};
  double p99 = 0;
};

// Over the picture on the canvas, less its whitened last column and row.
Fidelity AgainstCanvas(const Dib& full, const PlaneSet& work, int width, int height) {
  const AreaAverage average(full, width, height);
  const int shownWidth = std::min(width / 4 * 4, kCanvasWidth) - 1;
  const int shownHeight = std::min(height / 4 * 4, kCanvasHeight) - 1;
  std::vector<double> differences;
  Fidelity f;
  for (int y = 0; y < shownHeight; ++y) {
    for (int x = 0; x < shownWidth; ++x) {
      const std::size_t index = static_cast<std::size_t>(kCanvasHeight - 1 - y) * kCanvasWidth + x;
      for (int c = 0; c < 3; ++c) {
        const double difference = std::abs(average.At(x, y, c) - (work.Channel(c)[index] & 0xff));
        f.mean[c] += difference;
        differences.push_back(difference);
      }
    }
  }
  for (double& m : f.mean) m /= static_cast<double>(shownWidth) * shownHeight;
  std::sort(differences.begin(), differences.end());
  f.p99 = differences[differences.size() * 99 / 100];
  return f;
}

void WritePhotoLikePng(const std::filesystem::path& path, int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  sample::FillPhotoLikeRgb(rgb, width, height);
  WriteBytes(path.string(), EncodeRgbPng(width, height, [&](int x, int y) {
               const std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
               return Rgb(p[0], p[1], p[2]);
             }));
}

TEST(KeyeFidelity, AFittedPhotographAveragedDownIsCloseToTheCanvasSave) {
  constexpr int kWidth = 1920, kHeight = 1280;
  TempFolder folder;
  const std::filesystem::path original = folder / "photo.png";
  WritePhotoLikePng(original, kWidth, kHeight);
  const struct {
    Point button;
    const char* variant;
  } cases[] = {{{50, 170}, "Light"}, {{50, 300}, "Both"}, {{50, 430}, "Dark"}};
  for (const auto& c : cases) {
    AppSession session;
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
    session.OpenPage(kPageFilter);  // the medians Both reads
    session.Expose();
    session.OpenPage(kPageKeye);
    session.Click(c.button.x, c.button.y);
    const History& history = session.app.Planes().histories.work;
    ASSERT_TRUE(history);
    const FullSizeOffer offer = session.app.FullSize().Offer();
    ASSERT_TRUE(offer.available) << c.variant << ": " << offer.reason;
    const std::filesystem::path output = folder / "full.png";
    ASSERT_TRUE(session.app.FullSize().Export(output, {.type = ExportType::Png}, {}).ok());
    const Fidelity f = AgainstCanvas(Decoded(output), session.app.Planes().work,
                                     history->fittedWidth, history->fittedHeight);
    std::printf("K.eye %s, %d x %d fitted to %d x %d: mean %.3f %.3f %.3f (b g r), 99th %.2f\n",
                c.variant, kWidth, kHeight, history->fittedWidth, history->fittedHeight, f.mean[0],
                f.mean[1], f.mean[2], f.p99);
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_LE(f.mean[channel], 1.5) << c.variant << ", channel " << channel;
    }
  }
}

}  // namespace
}  // namespace korvel::testing
