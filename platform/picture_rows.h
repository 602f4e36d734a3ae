// The shape every photograph decoder shares: it reads and checks the header,
// says what it found, then hands over the stored rows, top first, as 8-bit
// blue, green, red. What becomes of them is the receiver's business: the
// canvas fits them into a box, an export keeps them whole; either way they
// are turned upright and converted to sRGB by their colour profile.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour_profile.h"
#include "platform/dib.h"
#include "platform/exif_orientation.h"
#include "platform/picture_fit.h"
#include "platform/result.h"

namespace korvel {

struct PictureHeader {
  PictureExtent stored;                   // the size the rows are stored at
  int orientation = kUprightOrientation;  // the turn that shows the stored rows upright
  bool grey = false;                      // the samples are grey levels
  std::vector<std::uint8_t> iccProfile;   // the embedded colour profile, empty when none
  // The camera's Exif data in its TIFF layout (byte order mark first, as a
  // PNG eXIf chunk holds it and as it follows "Exif\0\0" in a JPEG), empty
  // when the file carries none. Its orientation tag describes the stored
  // rows, not the upright picture.
  std::vector<std::uint8_t> exif;
};

// The most memory a picture's decoding may take for its pixels. Decoders
// work it out from the header and refuse a picture that would need more
// before taking any of it.
constexpr std::uint64_t kPictureMemoryBudget = std::uint64_t{512} << 20;

// The refusal for a picture of this size whose decoding needs this many
// bytes, or an empty text when that is within the budget.
std::string PictureMemoryRefusal(PictureExtent size, std::uint64_t bytes,
                                 std::uint64_t budget = kPictureMemoryBudget);

// Said of pictures in printing inks: their numbers do not say on-screen
// colours without the printer's profile.
constexpr const char* kCmykRefusal =
    "CMYK pictures (made for printing) cannot be opened; save it as RGB";

// Transparency over the white the canvas margins show: 8-bit colour c with
// alpha a becomes (c a + 255 (255 - a)) / 255, rounded.
std::uint8_t OverWhite(std::uint8_t colour, std::uint8_t alpha);

class RowReceiver {
 public:
  virtual ~RowReceiver() = default;

  // Called once the header is read and its size accepted, before any pixel
  // memory is taken. Answers the smallest size, in stored orientation, the
  // rows may come at: a decoder that can shrink while decoding (JPEG's
  // halvings) comes as close to it as it can. A refusal ends the decoding.
  virtual Result<PictureExtent> Start(const PictureHeader& header) = 0;

  // The size the rows come at: no smaller than Start's answer, no larger
  // than stored.
  virtual void Begin(PictureExtent rows) = 0;

  // The next row, top first, 3 bytes a pixel; it may be changed in place.
  virtual void AddRow(std::uint8_t* bgr) = 0;
};

// Receives rows for the canvas: reduced by area averaging to fit the box
// when larger, colours converted to sRGB, then turned upright.
class FittingReceiver final : public RowReceiver {
 public:
  explicit FittingReceiver(PictureExtent box) : box_(box) {}

  Result<PictureExtent> Start(const PictureHeader& header) override;
  void Begin(PictureExtent rows) override;
  void AddRow(std::uint8_t* bgr) override;

  // The fitted upright picture; call once every row is added.
  Dib Finish();
  // Why the picture's colour profile was not used, if it was not.
  const std::string& ColourNote() const { return profile_.ignoredReason; }

 private:
  PictureExtent box_;
  PictureExtent target_;
  int orientation_ = kUprightOrientation;
  ProfileOutcome profile_;
  std::optional<AreaReducer> reducer_;
};

// Receives rows at full size for an export: every stored pixel, turned
// upright, colours converted to sRGB.
class FullSizeReceiver final : public RowReceiver {
 public:
  Result<PictureExtent> Start(const PictureHeader& header) override;
  void Begin(PictureExtent rows) override;
  void AddRow(std::uint8_t* bgr) override;

  Dib Finish();
  const std::string& ColourNote() const { return profile_.ignoredReason; }

 private:
  int orientation_ = kUprightOrientation;
  ProfileOutcome profile_;
  Dib stored_;
  int nextRow_ = 0;
};

// Whether the upright rows of a picture stored with this orientation come in
// the order they are stored, each turned on its own at most (a mirror), so
// that an export can take them as they are decoded. The other turns need the
// whole picture before the first upright row.
bool RowsComeUpright(int orientation);

// Receives rows at full size for an export that takes them as they come, so
// that the picture is never held whole: each row converted to sRGB, mirrored
// when the picture is stored so, and handed on. Refuses a picture whose
// orientation needs it whole (see RowsComeUpright).
class StreamedRowReceiver final : public RowReceiver {
 public:
  // Takes the next upright row, width * 3 bytes, blue, green, red.
  using TakeRow = std::function<void(const std::uint8_t* bgr)>;
  explicit StreamedRowReceiver(TakeRow take) : take_(std::move(take)) {}

  Result<PictureExtent> Start(const PictureHeader& header) override;
  void Begin(PictureExtent rows) override;
  void AddRow(std::uint8_t* bgr) override;

  int RowsTaken() const { return rowsTaken_; }
  const std::string& ColourNote() const { return profile_.ignoredReason; }

 private:
  TakeRow take_;
  bool mirrored_ = false;
  ProfileOutcome profile_;
  PictureExtent rows_;
  int rowsTaken_ = 0;
};

}  // namespace korvel
