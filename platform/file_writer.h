// Writing a whole file so that it is there complete or not at all: the new
// bytes go to a temporary file beside the target, which is renamed over it
// only once everything is written and on the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/language.h"
#include "platform/result.h"

namespace korvel {

// Where a file's bytes go while it is written. The first failed write is
// remembered and later writes do nothing, so a producer may write on and
// let the writer report the failure once.
class FileSink {
 public:
  explicit FileSink(int descriptor) : descriptor_(descriptor) {}
  // False once any write has failed.
  bool Write(std::span<const std::uint8_t> bytes);
  // The errno of the first failed write, 0 while all went well.
  int failure() const { return failure_; }

 private:
  int descriptor_;
  int failure_ = 0;
};

// Produces a file's contents into the sink. A failure of its own (an
// encoder giving up) leaves the old file as it is.
using FileContents = std::function<Result<void>(FileSink&)>;

// The file that a write to `path` creates or replaces: a symbolic link,
// also one whose target is missing, is followed to the file it names, so
// the link stays a link. A loop of links is refused with its reason.
Result<std::filesystem::path> FileBehindLinks(const std::filesystem::path& path,
                                              Language language = Language::English);

// Whether the new bytes reach the disk before they replace the old file,
// so that not even a crash of the system can leave an empty file in its
// place. A user's picture waits for that; a keep file, which only this
// session reads back, is written at page changes and need not.
enum class Durability { UserFile, SessionFile };

// Replaces the file at path (through links, as above) only once all its
// contents are written: a failure, a full disk included, leaves the old
// file whole (or no file) and no temporary file behind, and its message is
// the reason in the given language. A replaced file keeps its permission
// bits; a file whose bits allow no writing is refused and left untouched.
Result<void> WriteFileAtomically(const std::filesystem::path& path, const FileContents& contents,
                                 Language language = Language::English,
                                 Durability durability = Durability::UserFile);
Result<void> WriteFileAtomically(const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes,
                                 Language language = Language::English,
                                 Durability durability = Durability::UserFile);

}  // namespace korvel
