// The last opened picture, kept decoded (and a photograph fitted) so that
// repaints, which reload the picture every time, need not read it again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_loader.h"

namespace korvel {

class PictureCache {
 public:
  // The picture at path as LoadPictureFile gives it. The outcome of a file
  // that could be read, picture or refusal, is kept and given again while
  // the file keeps its path, size, modification time and identity (a file
  // replaced by another is decoded afresh). The reference holds until the
  // next Load. Reading again reuses the memory of the last file and picture,
  // so a picture changed on disk at its old size takes no new memory.
  const Result<DecodedPicture>& Load(const std::string& path, PictureExtent box);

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

  // Frees the kept picture's bitmap for the next decode to write into.
  Dib TakeKeptBitmap();

  std::optional<FileStamp> stamp_;  // set while kept_ may be given again
  Result<DecodedPicture> kept_ = Result<DecodedPicture>::Fail("no picture has been read");
  std::vector<std::uint8_t> file_;  // the bytes of the last file read
  int decodes_ = 0;
};

}  // namespace korvel
