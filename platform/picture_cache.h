// The last opened photograph, kept decoded and fitted so that repaints, which
// reload the picture every time, need not decode it again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/picture_loader.h"

namespace korvel {

class PictureCache {
 public:
  // The picture at path as LoadPictureFile gives it. A JPEG or PNG outcome,
  // picture or refusal, is kept and given again while the file keeps its
  // path, size, modification time and identity (a file replaced by another
  // is decoded afresh). A BMP is decoded every time, as it always was.
  Result<DecodedPicture> Load(const std::string& path, PictureExtent box);

  // How many times a file was read and decoded; a kept picture given again
  // does not count.
  int Decodes() const { return decodes_; }

 private:
  struct FileStamp {
    std::string path;
    PictureExtent box;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::string& path, PictureExtent box);

  std::optional<FileStamp> stamp_;
  std::optional<Result<DecodedPicture>> kept_;
  int decodes_ = 0;
};

}  // namespace korvel
