// A full-size export read back, and how close it is to a canvas-size save;
// the steps a history records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/band_export.h"
#include "image/planes.h"
#include "image/recipe_transform.h"
#include "platform/picture_formats.h"
#include "tests/support/photo_files.h"
#include "tools/photo_like.h"

namespace korvel::testing {

// Each named parameter of a recorded step has the value given.
inline void ExpectParameters(const RecipeStep& step,
                             const std::vector<std::pair<std::string, int>>& values) {
  for (const auto& [name, value] : values) EXPECT_EQ(StepInt(step, name), value) << name;
}

inline std::vector<std::uint8_t> WholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The file's pixels upright, or an empty picture after a failed expectation.
inline Dib DecodedExport(const std::filesystem::path& path) {
  Result<FullSizePicture> picture = DecodeFullSizePicture(WholeFile(path));
  EXPECT_TRUE(picture.ok()) << path << ": " << picture.error();
  return picture ? std::move(picture.value().upright) : Dib{};
}

// A camera-like photograph of the size given, written as a PNG.
inline void WritePhotoLikePng(const std::filesystem::path& path, int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  sample::FillPhotoLikeRgb(rgb, width, height);
  WriteBytes(path.string(), EncodeRgbPng(width, height, [&](int x, int y) {
               const std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
               return Rgb(p[0], p[1], p[2]);
             }));
}

// The top-left width x height pixels of the canvas's planes, as a canvas
// save of a picture of that size holds them.
inline Dib CanvasPicture(const PlaneSet& work, int width, int height) {
  Dib picture = Dib::Create(width, height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(kCanvasHeight - 1 - y) * kCanvasWidth;
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 3; ++c) {
        picture.ScreenRow(y)[x * 3 + c] = static_cast<std::uint8_t>(work.Channel(c)[row + x]);
      }
    }
  }
  return picture;
}

// Channel c (0 blue, 1 green, 2 red) of pixel (x, y), y from the top.
inline int ByteAt(const Dib& picture, int x, int y, int c) {
  return picture.ScreenRow(y)[x * 3 + c];
}

// The picture brought to width x height: each pixel the mean of the source
// area it covers when it is smaller, bilinear between the source pixels'
// centres when it is larger, as a photograph is shown at another size.
inline std::vector<double> Resampled(const Dib& source, int width, int height, int c) {
  std::vector<double> out(static_cast<std::size_t>(width) * height);
  const double sx = static_cast<double>(source.width) / width;
  const double sy = static_cast<double>(source.height) / height;
  const bool down = sx >= 1 && sy >= 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double value = 0;
      if (down) {
        double weights = 0;
        const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
        for (int v = static_cast<int>(y0); v < std::min<double>(std::ceil(y1), source.height);
             ++v) {
          const double wy = std::min<double>(v + 1, y1) - std::max<double>(v, y0);
          for (int u = static_cast<int>(x0); u < std::min<double>(std::ceil(x1), source.width);
               ++u) {
            const double w = wy * (std::min<double>(u + 1, x1) - std::max<double>(u, x0));
            value += w * ByteAt(source, u, v, c);
            weights += w;
          }
        }
        value /= weights;
      } else {
        const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, source.width - 1.0);
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, source.height - 1.0);
        const int u = static_cast<int>(fx), v = static_cast<int>(fy);
        const int u1 = std::min(u + 1, source.width - 1), v1 = std::min(v + 1, source.height - 1);
        const double ax = fx - u, ay = fy - v;
        value = (1 - ay) * ((1 - ax) * ByteAt(source, u, v, c) + ax * ByteAt(source, u1, v, c)) +
                ay * ((1 - ax) * ByteAt(source, u, v1, c) + ax * ByteAt(source, u1, v1, c));
      }
      out[static_cast<std::size_t>(y) * width + x] = value;
    }
  }
  return out;
}

// Mean absolute difference per channel (blue, green, red) and the 99th
// percentile over all channels.
struct Fidelity {
  double mean[3] = {0, 0, 0};
  double p99 = 0;
};

// The full-size picture brought to the canvas save's size against that
// save, over the save's columns [x0, x1) and rows [y0, y1) from the top,
// compared pixel by pixel or, with a block larger than 1, by the means of
// block x block squares (the Develop page's x4 shows each pixel of its area
// as a 4 x 4 square).
struct CompareWindow {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int block = 1;
};
using BroughtPicture = std::array<std::vector<double>, 3>;
inline BroughtPicture BroughtTo(const Dib& full, const Dib& canvasSave) {
  BroughtPicture brought;
  for (int c = 0; c < 3; ++c) brought[c] = Resampled(full, canvasSave.width, canvasSave.height, c);
  return brought;
}

inline Fidelity ResampledAgainst(const BroughtPicture& full, const Dib& canvasSave,
                                 CompareWindow window) {
  Fidelity f;
  std::vector<double> differences;
  const int b = window.block;
  const int columns = (window.x1 - window.x0) / b, rows = (window.y1 - window.y0) / b;
  for (int c = 0; c < 3; ++c) {
    const std::vector<double>& brought = full[c];
    for (int by = 0; by < rows; ++by) {
      for (int bx = 0; bx < columns; ++bx) {
        double difference = 0;
        for (int y = window.y0 + by * b; y < window.y0 + (by + 1) * b; ++y) {
          for (int x = window.x0 + bx * b; x < window.x0 + (bx + 1) * b; ++x) {
            difference += brought[static_cast<std::size_t>(y) * canvasSave.width + x] -
                          ByteAt(canvasSave, x, y, c);
          }
        }
        difference = std::abs(difference) / (b * b);
        f.mean[c] += difference;
        differences.push_back(difference);
      }
    }
    f.mean[c] /= static_cast<double>(columns) * rows;
  }
  std::sort(differences.begin(), differences.end());
  f.p99 = differences[differences.size() * 99 / 100];
  return f;
}

}  // namespace korvel::testing
