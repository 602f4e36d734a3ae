// STAND-IN for the full-size export, so that the batch tool can be built and
// tested before the real transforms run at full size. It knows four
// transforms with plausible parameters and applies a trivial deterministic
// change per step; decoding, encoding and the whole-or-nothing write are the
// real ones. This file goes when the real export arrives.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/photo_export.h"
#include "platform/exif_export.h"
#include "platform/file_writer.h"
#include "platform/jpeg_encoder.h"
#include "platform/picture_formats.h"
#include "platform/png_encoder.h"
#include "platform/whole_file.h"

namespace korvel {
namespace {

constexpr ParameterRule kLightCore[] = {{"start", 0, 255}, {"end", 0, 255}};
constexpr ParameterRule kColorPower[] = {{"power", 1, 1000}};
constexpr ParameterRule kApricot[] = {
    {"power", 1, 3}, {"light", 1, 3}, {"taste", 0, 7}, {"contrast", -2, 1}};
constexpr ParameterRule kTint[] = {
    {"mode", -1, 1}, {"power", 1, 3}, {"area", 1, 4}, {"colour", 0, 255}, {"mean", 0, 255, false}};
// Each row ties a transform's name to its parameter rules; KnownTransforms hands out exactly these
// rows.
constexpr TransformRule kTransforms[] = {
    {"filter.light_core", kLightCore},
    {"filter.color_power", kColorPower},
    {"fruit.apricot", kApricot},
    {"dyeing.tint", kTint},
};

using LevelTable = std::array<std::uint8_t, 256>;

// Every step shifts each level by an amount its parameters give; the steps
// together are one table.
LevelTable StepsTable(const Recipe& recipe) {
  // Starts as the identity, so an empty recipe leaves every level unchanged.
  LevelTable table;
  for (int level = 0; level < 256; ++level) table[level] = static_cast<std::uint8_t>(level);
  for (const RecipeStep& step : recipe.steps) {
    // The shift comes from the name's length plus every parameter value: "filter.color_power" (18
    // characters) with power 100 gives sum 118, 118 mod 31 is 25, so the shift is 25 - 15 = 10;
    // shifts always fall in -15..15.
    double sum = static_cast<double>(step.transform.size());
    for (const RecipeParameter& parameter : step.parameters) sum += parameter.value;
    const int shift = static_cast<int>(std::fmod(std::fabs(sum), 31.0)) - 15;
    // Each step shifts the table's current entries, so the steps compose and clamping is not
    // undone: +10 then -10 takes 250 to 255 and then to 245.
    for (std::uint8_t& level : table)
      level = static_cast<std::uint8_t>(std::clamp(level + shift, 0, 255));
  }
  return table;
}

// The fill lambda holds picture and table by reference, so both must outlive the bands; Encode
// keeps them alive for the whole encode.
RgbBands ChangedBands(const Dib& picture, const LevelTable& table) {
  RgbBands bands{.width = picture.width, .height = picture.height};
  bands.fill = [&picture, &table](int firstRow, int rowCount, std::span<std::uint8_t> rgb) {
    for (int r = 0; r < rowCount; ++r) {
      const std::uint8_t* bgr = picture.ScreenRow(firstRow + r);
      // Each output row is width * 3 bytes, rows packed one after another in the order asked for.
      std::uint8_t* out = rgb.data() + static_cast<std::size_t>(r) * picture.width * 3;
      for (int x = 0; x < picture.width; ++x) {
        // The source rows are BGR and the encoders take RGB, so the first and third bytes swap
        // while passing through the table.
        out[3 * x] = table[bgr[3 * x + 2]];
        out[3 * x + 1] = table[bgr[3 * x + 1]];
        out[3 * x + 2] = table[bgr[3 * x]];
      }
    }
    // Never reports a failure, since the whole picture is already in memory.
    return true;
  };
  return bands;
}

// Writes the low byte first, e.g. 54 in 4 bytes becomes 0x36 0x00 0x00 0x00.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The 54-byte offset is the 14-byte file header plus the 40-byte info header; every stored byte
// then goes through the one table, which suits all three channels alike.
std::vector<std::uint8_t> BmpOf(const Dib& picture, const LevelTable& table) {
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(picture.bytes.size());
  std::vector<std::uint8_t> file = {'B', 'M'};
  PutLe(file, 54 + pixelBytes, 4);  // file size
  PutLe(file, 0, 4);                // reserved
  PutLe(file, 54, 4);               // pixel data offset
  PutLe(file, 40, 4);               // info header size
  PutLe(file, static_cast<std::uint32_t>(picture.width), 4);
  PutLe(file, static_cast<std::uint32_t>(picture.height), 4);
  PutLe(file, 1, 2);   // planes
  PutLe(file, 24, 2);  // bits per pixel
  PutLe(file, 0, 4);   // no compression
  PutLe(file, pixelBytes, 4);
  PutLe(file, 2835, 4);
  PutLe(file, 2835, 4);
  PutLe(file, 0, 4);
  PutLe(file, 0, 4);
  for (std::uint8_t byte : picture.bytes) file.push_back(table[byte]);
  return file;
}

// The metadata is rewritten for the upright size; if that fails the picture is still written, only
// without it.
Result<std::uint64_t> Encode(const FullSizePicture& picture, const LevelTable& table,
                             const ExportSettings& settings, const ByteSink& sink) {
  const Dib& upright = picture.upright;
  std::vector<std::uint8_t> exif;
  if (!picture.exif.empty()) {
    Result<std::vector<std::uint8_t>> edited =
        ExifForExport(picture.exif, {upright.width, upright.height});
    if (edited) exif = std::move(edited.value());
  }
  // JPEG and PNG are encoded band by band from the level table; BMP is built whole in memory and
  // handed to the sink in one call, which returns its size.
  switch (settings.type) {
    case ExportType::Jpeg:
      return EncodeJpegPicture(ChangedBands(upright, table),
                               {.quality = settings.quality, .exif = exif}, sink);
    case ExportType::Png:
      return EncodePngPicture(ChangedBands(upright, table), {.exif = exif}, sink);
    case ExportType::Bmp: {
      const std::vector<std::uint8_t> file = BmpOf(upright, table);
      if (!sink(file)) return Result<std::uint64_t>::Fail("the bytes could not be written");
      return Result<std::uint64_t>::Ok(file.size());
    }
  }
  // Reached only for a type value outside the listed cases.
  return Result<std::uint64_t>::Fail("unknown file type");
}

}  // namespace

std::span<const TransformRule> KnownTransforms() {
  return kTransforms;
}

Result<void> ExportPhotoFile(const std::filesystem::path& input, const Recipe& recipe,
                             const std::filesystem::path& output, const ExportSettings& settings) {
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file =
      ReadWholeFile(input.string(), "picture file", bytes);
  if (!file) return Result<void>::Fail(file.error());
  const Result<FullSizePicture> picture = DecodeFullSizePicture(file.value());
  if (!picture)
    return Result<void>::Fail("picture file '" + input.string() + "': " + picture.error());
  // One table serves the whole recipe regardless of the picture, so it is built once before the
  // write.
  const LevelTable table = StepsTable(recipe);
  // An encode error is returned out of the lambda, so the atomic write leaves no partial output;
  // the failure is then prefixed with the output path.
  const Result<void> written = WriteFileAtomically(output, [&](FileSink& sink) {
    const Result<std::uint64_t> encoded =
        Encode(picture.value(), table, settings,
               [&sink](std::span<const std::uint8_t> b) { return sink.Write(b); });
    return encoded ? Result<void>::Ok() : Result<void>::Fail(encoded.error());
  });
  if (!written)
    return Result<void>::Fail("cannot write '" + output.string() + "': " + written.error());
  return Result<void>::Ok();
}

}  // namespace korvel
