// How an encoder takes an 8-bit RGB picture: in bands of rows, top row first,
// from a source that makes them as they are needed (a picture of 24 million
// pixels is never held whole); and where the encoded bytes go.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace korvel {

struct RgbBands {
  int width = 0;
  int height = 0;
  int bandRows = 64;  // the last band may hold fewer
  // Fills `rgb` with the rows firstRow .. firstRow + rowCount - 1, each width * 3
  // bytes (red, green, blue), packed. Called once per band, in order. False
  // when the rows cannot be made: the encoding stops, and the caller, who
  // knows why, says so.
  std::function<bool(int firstRow, int rowCount, std::span<std::uint8_t> rgb)> fill;
};

// Takes the next bytes of the encoded file, in order. False when they cannot
// be taken (a full disk): the encoding stops.
using ByteSink = std::function<bool(std::span<const std::uint8_t> bytes)>;

// The bands of a picture held whole in memory, rows packed top first.
RgbBands BandsOfPicture(std::span<const std::uint8_t> rgb, int width, int height,
                        int bandRows = 64);

// A sink that appends to `out`.
ByteSink AppendingTo(std::vector<std::uint8_t>& out);

// The whole file that `encode` writes into the sink it is given, in memory.
template <class Encode>
Result<std::vector<std::uint8_t>> EncodedInMemory(Encode encode) {
  std::vector<std::uint8_t> file;
  const Result<std::uint64_t> encoded = encode(AppendingTo(file));
  if (!encoded) return Result<std::vector<std::uint8_t>>::Fail(encoded.error());
  return Result<std::vector<std::uint8_t>>::Ok(std::move(file));
}

// The refusal for bands an encoder cannot take (no source, an empty or
// oversized picture), or an empty text.
std::string BandsRefusal(const RgbBands& bands, int largestSide);

// Walks a picture's bands top to bottom in one buffer, made before the first.
// An encoder whose library leaves by longjmp keeps it outside the jump.
class BandReader {
 public:
  explicit BandReader(const RgbBands& bands);

  // Fills the next band: false after the last one, or when the source fails.
  bool Next();
  bool SourceFailed() const { return failed_; }
  int Rows() const { return rows_; }
  // Row i of the current band.
  std::uint8_t* Row(int i) { return band_.data() + static_cast<std::size_t>(i) * rowBytes_; }

 private:
  const RgbBands& bands_;
  std::size_t rowBytes_;
  int bandRows_;
  std::vector<std::uint8_t> band_;
  int next_ = 0;
  int rows_ = 0;
  bool failed_ = false;
};

}  // namespace korvel
