// Feeds arbitrary bytes to the export's Exif handling: found in a JPEG or PNG
// file, or taken as TIFF data, and edited for an upright picture. Any input
// must give edited data or a refusal with its reason; edited data must read
// back, with libexif as well as our own reader, as upright, without a
// thumbnail directory, and no longer than it was.
#include <libexif/exif-data.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/exif_export.h"
#include "platform/exif_orientation.h"

namespace {

bool LibexifSeesItUpright(const std::vector<std::uint8_t>& tiff) {
  std::vector<std::uint8_t> app1 = {'E', 'x', 'i', 'f', 0, 0};
  app1.insert(app1.end(), tiff.begin(), tiff.end());
  ExifData* data = exif_data_new();
  exif_data_unset_option(data, EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
  exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(data, app1.data(), static_cast<unsigned>(app1.size()));
  bool upright = data->ifd[EXIF_IFD_1]->count == 0;
  ExifEntry* orientation = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (orientation != nullptr) {
    upright = upright && orientation->format == EXIF_FORMAT_SHORT && orientation->components == 1 &&
              exif_get_short(orientation->data, exif_data_get_byte_order(data)) == 1;
  }
  exif_data_unref(data);
  return upright;
}

void CheckEdit(std::span<const std::uint8_t> tiff) {
  const auto edited = korvel::ExifForExport(tiff, {4000, 70000});
  if (!edited.ok()) {
    if (edited.error().empty()) __builtin_trap();
    return;
  }
  if (edited->size() > tiff.size()) __builtin_trap();
  if (korvel::ExifOrientation(edited.value()) != korvel::kUprightOrientation) __builtin_trap();
  if (!LibexifSeesItUpright(edited.value())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckEdit(bytes);
  CheckEdit(korvel::ExifOfJpegFile(bytes));
  CheckEdit(korvel::ExifOfPngFile(bytes));
  return 0;
}
