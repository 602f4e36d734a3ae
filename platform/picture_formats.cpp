// Handing a photograph to its format's decoder, with the receiver that the
// caller's purpose needs.
#include "platform/picture_formats.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/expect.h"
#include "platform/heif_decoder.h"
#include "platform/jpeg_decoder.h"
#include "platform/png_decoder.h"
#include "platform/tiff_decoder.h"
#include "platform/webp_decoder.h"

namespace korvel {

// Keeps the canvas width and caps the height at kPhotographRows: an 800 x 900 canvas gives 800 x
// 640, an 800 x 500 canvas stays 800 x 500.
PictureExtent PhotographBox(PictureExtent canvas) {
  return {canvas.width, std::min(canvas.height, kPhotographRows)};
}

Result<PictureHeader> DecodePhotoRows(PictureFormat format, std::span<const std::uint8_t> file,
                                      RowReceiver& receiver) {
  // The switch has no default, so kBmp and any value it does not list fall through to the check
  // below.
  switch (format) {
    case PictureFormat::kJpeg:
      return DecodeJpegRows(file, receiver);
    case PictureFormat::kPng:
      return DecodePngRows(file, receiver);
    case PictureFormat::kHeif:
      return DecodeHeifRows(file, receiver);
    case PictureFormat::kWebp:
      return DecodeWebpRows(file, receiver);
    case PictureFormat::kTiff:
      return DecodeTiffRows(file, receiver);
    case PictureFormat::kBmp:
      break;
  }
  KORVEL_EXPECT(false, "BMP pictures are not photographs: they are shown as stored");
  return Result<PictureHeader>::Fail("not a photograph");
}

namespace {

// Keeps the header and stops the decoding there.
class HeaderReceiver final : public RowReceiver {
 public:
  // Keeps a copy of the header, then refuses, so the decoder stops before Begin and before taking
  // any pixel memory.
  Result<PictureExtent> Start(const PictureHeader& header) override {
    header_ = header;
    return Result<PictureExtent>::Fail("the header is all that is read");
  }
  void Begin(PictureExtent) override {}
  void AddRow(std::uint8_t*) override {}
  std::optional<PictureHeader>& Header() { return header_; }

 private:
  std::optional<PictureHeader> header_;
};

}  // namespace

Result<PictureHeader> ReadPhotoHeader(PictureFormat format, std::span<const std::uint8_t> file) {
  HeaderReceiver receiver;
  const Result<PictureHeader> decoded = DecodePhotoRows(format, file, receiver);
  // An empty header means the decoder failed before calling Start, for example on a bad signature,
  // so its own error is returned; otherwise the deliberate refusal is replaced by the kept header.
  if (!receiver.Header()) return decoded;
  return Result<PictureHeader>::Ok(std::move(*receiver.Header()));
}

Result<DecodedPicture> DecodeFittedPhoto(PictureFormat format, std::span<const std::uint8_t> file,
                                         PictureExtent box) {
  FittingReceiver receiver(box);
  const Result<PictureHeader> header = DecodePhotoRows(format, file, receiver);
  // Finish is only called after a successful decode, because the receiver's reducer exists only
  // once Begin has run.
  if (!header) return Result<DecodedPicture>::Fail(header.error());
  DecodedPicture picture;
  picture.topLeft = receiver.Finish();
  // The stored size becomes the fitted upright size, so later code treats the fitted picture as
  // the whole picture.
  picture.storedWidth = picture.topLeft.width;
  picture.storedHeight = picture.topLeft.height;
  picture.colourNote = receiver.ColourNote();
  return Result<DecodedPicture>::Ok(std::move(picture));
}

Result<FullSizePicture> DecodeFullSizePicture(std::span<const std::uint8_t> file) {
  using Failure = Result<FullSizePicture>;
  const PictureFormat format = SniffPictureFormat(file);
  if (format == PictureFormat::kBmp) {
    Result<DecodedPicture> bmp = DecodeBmp(file, kMaxBmpDimension, kMaxBmpDimension);
    if (!bmp) return Failure::Fail(bmp.error());
    // A BMP has no Exif data and no colour note, so both are left empty.
    return Failure::Ok({std::move(bmp->topLeft), {}, {}});
  }
  FullSizeReceiver receiver;
  Result<PictureHeader> header = DecodePhotoRows(format, file, receiver);
  if (!header) return Failure::Fail(header.error());
  // The Exif data comes from the decoder's header, while the upright pixels and the colour note
  // come from the receiver.
  return Failure::Ok({receiver.Finish(), std::move(header->exif), receiver.ColourNote()});
}

}  // namespace korvel
