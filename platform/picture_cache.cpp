// Giving the kept photograph again while its file is unchanged on disk.
#include "platform/picture_cache.h"

#include <sys/stat.h>

namespace korvel {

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

Result<DecodedPicture> PictureCache::Load(const std::string& path, PictureExtent box) {
  // The stamp is taken before reading: a file changed while it is read then
  // differs from the stamp at the next paint and is read again.
  std::optional<FileStamp> stamp = StampOf(path, box);
  if (stamp && stamp == stamp_ && kept_) return *kept_;
  stamp_.reset();
  kept_.reset();
  ++decodes_;
  LoadedPicture loaded = ReadPictureFile(path, box);
  if (stamp && loaded.format && loaded.format != PictureFormat::kBmp) {
    stamp_ = std::move(stamp);
    kept_ = loaded.picture;
  }
  return std::move(loaded.picture);
}

}  // namespace korvel
