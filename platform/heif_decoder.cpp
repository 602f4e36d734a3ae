// HEIF decoding through libheif, which decodes HEVC through libde265. Every
// library object is held by an owner that releases it.
#include "platform/heif_decoder.h"

#include <libheif/heif.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/heif_coded_size.h"

namespace korvel {
namespace {

// Only HEVC-coded HEIF (HEIC) is decoded: the AV1 decoders behind libheif
// are left out of the picture loading path.
constexpr const char* kAvifRefusal =
    "AV1-coded pictures (AVIF) cannot be opened; only HEIC (HEVC-coded) HEIF pictures open";

struct ContextFree {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
  void operator()(heif_image* image) const { heif_image_release(image); }
};
struct OptionsFree {
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using Image = std::unique_ptr<heif_image, ImageRelease>;
using Options = std::unique_ptr<heif_decoding_options, OptionsFree>;

// Brands of HEIF files, HEVC and AV1 coded alike: an AVIF file is told as
// HEIF so that its refusal says what it is.
constexpr std::array<const char*, 10> kBrands = {"heic", "heix", "heim", "heis", "hevc",
                                                 "hevx", "mif1", "msf1", "avif", "avis"};

bool IsHeifBrand(std::span<const std::uint8_t> brand) {
  return std::any_of(kBrands.begin(), kBrands.end(), [&](const char* name) {
    return std::equal(brand.begin(), brand.end(), name);
  });
}

std::string Reason(const heif_error& error) {
  return error.message != nullptr && error.message[0] != '\0' ? error.message
                                                              : "the file cannot be decoded";
}

std::vector<std::uint8_t> ProfileOf(const heif_image_handle* handle) {
  const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
  if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) return {};
  std::vector<std::uint8_t> profile(heif_image_handle_get_raw_color_profile_size(handle));
  if (profile.empty()) return {};
  if (heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok) {
    return {};
  }
  return profile;
}

// The Exif item's TIFF data: the item starts with the offset of the TIFF
// header, counted from the end of that 4-byte field.
std::vector<std::uint8_t> ExifOf(const heif_image_handle* handle) {
  heif_item_id id = 0;
  if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) != 1) return {};
  std::vector<std::uint8_t> item(heif_image_handle_get_metadata_size(handle, id));
  if (item.size() < 4 || heif_image_handle_get_metadata(handle, id, item.data()).code != 0) {
    return {};
  }
  const std::uint64_t offset = (std::uint64_t{item[0]} << 24) | (std::uint64_t{item[1]} << 16) |
                               (std::uint64_t{item[2]} << 8) | item[3];
  if (offset > item.size() - 4) return {};
  return {item.begin() + 4 + static_cast<std::ptrdiff_t>(offset), item.end()};
}

// The decoded planes (up to 16 bits a sample) and the interleaved 8-bit
// copy the library converts them into.
std::uint64_t MemoryNeeded(PictureExtent size, bool alpha) {
  const std::uint64_t pixels = std::uint64_t(size.width) * std::uint64_t(size.height);
  return pixels * (alpha ? 4 : 3) * 2 + pixels * (alpha ? 4 : 3);
}

void AddRows(const heif_image* image, PictureExtent size, bool alpha, RowReceiver& receiver) {
  int stride = 0;
  const std::uint8_t* plane =
      heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
  const int channels = alpha ? 4 : 3;
  std::vector<std::uint8_t> row(std::size_t(size.width) * 3);
  receiver.Begin(size);
  for (int y = 0; y < size.height; ++y) {
    const std::uint8_t* in = plane + std::size_t(stride) * std::size_t(y);
    for (std::size_t x = 0; x < std::size_t(size.width); ++x, in += channels) {
      if (alpha) {
        row[3 * x] = OverWhite(in[2], in[3]);
        row[3 * x + 1] = OverWhite(in[1], in[3]);
        row[3 * x + 2] = OverWhite(in[0], in[3]);
      } else {
        row[3 * x] = in[2];
        row[3 * x + 1] = in[1];
        row[3 * x + 2] = in[0];
      }
    }
    receiver.AddRow(row.data());
  }
}

}  // namespace

bool LooksLikeHeif(std::span<const std::uint8_t> file) {
  // size, "ftyp", major brand, minor version, compatible brands
  constexpr std::size_t kBrandsStart = 16;
  if (file.size() < kBrandsStart || !std::equal(file.begin() + 4, file.begin() + 8, "ftyp")) {
    return false;
  }
  const std::size_t boxSize = (std::size_t{file[0]} << 24) | (std::size_t{file[1]} << 16) |
                              (std::size_t{file[2]} << 8) | file[3];
  if (IsHeifBrand(file.subspan(8, 4))) return true;
  const std::size_t end = std::min(boxSize, file.size());
  for (std::size_t at = kBrandsStart; at + 4 <= end; at += 4) {
    if (IsHeifBrand(file.subspan(at, 4))) return true;
  }
  return false;
}

Result<PictureHeader> DecodeHeifRows(std::span<const std::uint8_t> file, RowReceiver& receiver) {
  using Failure = Result<PictureHeader>;
  if (std::string_view(heif_get_file_mime_type(
          file.data(), int(std::min<std::size_t>(file.size(), 1 << 16)))) == "image/avif") {
    return Failure::Fail(kAvifRefusal);
  }
  const Context context(heif_context_alloc());
  if (!context) return Failure::Fail("out of memory");
  // The library refuses a larger size from the header, naming it.
  heif_context_set_maximum_image_size_limit(context.get(), kMaxPictureSide);
  heif_error error =
      heif_context_read_from_memory_without_copy(context.get(), file.data(), file.size(), nullptr);
  if (error.code != heif_error_Ok) return Failure::Fail(Reason(error));
  heif_image_handle* primary = nullptr;
  error = heif_context_get_primary_image_handle(context.get(), &primary);
  const Handle handle(primary);
  if (error.code != heif_error_Ok) return Failure::Fail(Reason(error));
  PictureHeader header;
  // The size the picture shows at, after the file's turns and crop.
  header.stored = {heif_image_handle_get_width(primary), heif_image_handle_get_height(primary)};
  std::string refusal = PictureSizeRefusal(header.stored.width, header.stored.height);
  const bool alpha = heif_image_handle_has_alpha_channel(primary) != 0;
  if (refusal.empty())
    refusal = PictureMemoryRefusal(header.stored, MemoryNeeded(header.stored, alpha));
  // The library allocates what the picture's data codes, not what the
  // header declares: a damaged file is refused before it can take more.
  if (refusal.empty()) refusal = HeifCodedSizeRefusal(file);
  if (!refusal.empty()) return Failure::Fail(refusal);
  header.iccProfile = ProfileOf(primary);
  header.exif = ExifOf(primary);
  Result<PictureExtent> wanted = receiver.Start(header);
  if (!wanted) return Failure::Fail(wanted.error());
  const Options options(heif_decoding_options_alloc());
  if (!options) return Failure::Fail("out of memory");
  options->convert_hdr_to_8bit = 1;
  options->strict_decoding = 1;  // damaged data is refused, not patched over
  // HEVC only, whatever the file's brands claim.
  options->decoder_id = "libde265";
  heif_image* decoded = nullptr;
  error = heif_decode_image(primary, &decoded, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                            options.get());
  const Image image(decoded);
  if (error.code != heif_error_Ok) return Failure::Fail(Reason(error));
  const PictureExtent size{heif_image_get_width(decoded, heif_channel_interleaved),
                           heif_image_get_height(decoded, heif_channel_interleaved)};
  if (size != header.stored)
    return Failure::Fail("the decoded picture's size differs from its header's");
  AddRows(decoded, size, alpha, receiver);
  return Failure::Ok(std::move(header));
}

}  // namespace korvel
