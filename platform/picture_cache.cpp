// Giving the kept photograph again while its file is unchanged on disk.
#include "platform/picture_cache.h"

#include <sys/stat.h>

namespace korvel {
namespace {

// A 24-bit BMP of 20 megapixels, or a photograph file several times over.
constexpr std::size_t kKeptFileBytes = std::size_t{64} << 20;

}  // namespace

std::optional<PictureCache::FileStamp> PictureCache::StampOf(const std::string& path,
                                                             PictureExtent box) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{path,
                   box,
                   static_cast<std::int64_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec),
                   static_cast<std::int64_t>(status.st_mtim.tv_nsec),
                   static_cast<std::uint64_t>(status.st_dev),
                   static_cast<std::uint64_t>(status.st_ino)};
}

Dib PictureCache::TakeKeptBitmap() {
  if (!kept_) return {};
  return std::move(kept_.value().topLeft);
}

const Result<DecodedPicture>& PictureCache::Load(const std::string& path, PictureExtent box) {
  // The stamp is taken before reading: a file changed while it is read then
  // differs from the stamp at the next paint and is read again.
  std::optional<FileStamp> stamp = StampOf(path, box);
  if (stamp && stamp == stamp_) return kept_;
  stamp_.reset();
  ++decodes_;
  LoadedPicture loaded = ReadPictureFile(path, box, file_, TakeKeptBitmap());
  kept_ = std::move(loaded.picture);
  // Memory is kept for files of an everyday size; the bytes of a huge one
  // are needed only while it is decoded.
  if (file_.capacity() > kKeptFileBytes) file_ = {};
  // A file that could not be read at all (its permissions, say) is tried
  // again at the next paint, whatever its stamp.
  if (loaded.format) stamp_ = std::move(stamp);
  return kept_;
}

}  // namespace korvel
