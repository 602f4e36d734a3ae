// The one way the program writes a file: whole, through links, keeping the
// target's permission bits.
#include "platform/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "platform/file_errors.h"

namespace korvel {
namespace fs = std::filesystem;
namespace {

// As many links in a row as the system itself follows before it calls it a loop.
constexpr int kMostLinksFollowed = 40;

Result<void> SystemFailure(int code, Language language) {
  return Result<void>::Fail(DescribeSystemError(code, language));
}

// "<name>.<8 hex digits>.part" beside the target tells a user whose file a
// leftover was; a name too long for that gets a short hidden one instead.
fs::path TemporaryNameBeside(const fs::path& target) {
  char tag[16];
  std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(std::random_device{}()));
  const std::string name = target.filename().string();
  constexpr std::size_t kSuffixLength = 1 + 8 + 5;
  if (name.size() + kSuffixLength <= NAME_MAX) {
    return target.parent_path() / (name + "." + tag + ".part");
  }
  return target.parent_path() / (std::string(".korvel-") + tag + ".part");
}

// The temporary file of one write: removed when it goes, unless it was put
// in place.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // Creates a new file beside the target; false with errno set.
  bool Create(const fs::path& target) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      const fs::path name = TemporaryNameBeside(target);
      descriptor_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (descriptor_ >= 0) {
        path_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }
  int descriptor() const { return descriptor_; }

  // Gives the file its mode, puts its bytes on the disk if asked and renames
  // it over the target; false with errno set.
  bool PutInPlace(const fs::path& target, std::optional<mode_t> mode, Durability durability) {
    if (mode && ::fchmod(descriptor_, *mode) != 0) return false;
    if (durability == Durability::UserFile && ::fsync(descriptor_) != 0) return false;
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) return false;
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  int descriptor_ = -1;
  fs::path path_;
};

// The permission bits a replaced file keeps; none for a new file, which
// gets the usual bits of a new file.
Result<std::optional<mode_t>> KeptMode(const fs::path& target, Language language) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno == ENOENT) return Result<std::optional<mode_t>>::Ok(std::nullopt);
    return Result<std::optional<mode_t>>::Fail(DescribeSystemError(errno, language));
  }
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return Result<std::optional<mode_t>>::Fail(ReadOnlyTargetReason(language));
  }
  return Result<std::optional<mode_t>>::Ok(info.st_mode & 07777);
}

}  // namespace

bool FileSink::Write(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (failure_ == 0 && done < bytes.size()) {
    const ssize_t n = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure_ = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return failure_ == 0;
}

Result<fs::path> FileBehindLinks(const fs::path& path, Language language) {
  fs::path current = path;
  for (int hop = 0; hop <= kMostLinksFollowed; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      // Nothing there yet: this is the file to create.
      if (errno == ENOENT) return Result<fs::path>::Ok(current);
      return Result<fs::path>::Fail(DescribeSystemError(errno, language));
    }
    if (!S_ISLNK(info.st_mode)) return Result<fs::path>::Ok(current);
    std::error_code error;
    const fs::path target = fs::read_symlink(current, error);
    if (error) return Result<fs::path>::Fail(DescribeSystemError(error.value(), language));
    // A relative link names its target from the link's own folder.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return Result<fs::path>::Fail(DescribeSystemError(ELOOP, language));
}

Result<void> WriteFileAtomically(const fs::path& path, const FileContents& contents,
                                 Language language, Durability durability) {
  const Result<fs::path> target = FileBehindLinks(path, language);
  if (!target) return Result<void>::Fail(target.error());
  const Result<std::optional<mode_t>> mode = KeptMode(target.value(), language);
  if (!mode) return Result<void>::Fail(mode.error());
  TemporaryFile temporary;
  if (!temporary.Create(target.value())) return SystemFailure(errno, language);
  FileSink sink(temporary.descriptor());
  const Result<void> produced = contents(sink);
  if (sink.failure() != 0) return SystemFailure(sink.failure(), language);
  if (!produced) return produced;
  if (!temporary.PutInPlace(target.value(), mode.value(), durability)) {
    return SystemFailure(errno, language);
  }
  return Result<void>::Ok();
}

Result<void> WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                                 Language language, Durability durability) {
  return WriteFileAtomically(
      path,
      [bytes](FileSink& sink) {
        sink.Write(bytes);
        return Result<void>::Ok();
      },
      language, durability);
}

}  // namespace korvel
