// The one reader of whole files: picture files and BMP files alike.
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace korvel {
namespace {

using ReadResult = Result<std::span<const std::uint8_t>>;

std::string Named(std::string_view what, const std::string& path) {
  return std::string(what) + " '" + path + "'";
}

std::string Reason(int code) {
  return std::generic_category().message(code);
}

// Closes the file however the read ends.
class OpenFile {
 public:
  // Non-blocking, so that a named pipe chosen by mistake is refused below
  // rather than waited on; a regular file reads as it always does.
  explicit OpenFile(const std::string& path)
      : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// Reads exactly out.size() bytes unless the file ends first; false then.
bool ReadFully(int descriptor, std::span<std::uint8_t> out, int& error) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t got = ::read(descriptor, out.data() + done, out.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::string_view what,
                         std::vector<std::uint8_t>& into) {
  const OpenFile file(path);
  if (file.Descriptor() < 0) {
    return ReadResult::Fail("cannot open " + Named(what, path) + ": " + Reason(errno));
  }
  struct stat status {};
  if (::fstat(file.Descriptor(), &status) != 0) {
    return ReadResult::Fail("cannot open " + Named(what, path) + ": " + Reason(errno));
  }
  if (S_ISDIR(status.st_mode)) {
    return ReadResult::Fail("cannot read " + Named(what, path) + ": it is a directory");
  }
  if (!S_ISREG(status.st_mode)) {
    return ReadResult::Fail("cannot open " + Named(what, path) + ": " + Reason(ENOTSUP));
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > kMaxWholeFileBytes) {
    return ReadResult::Fail(Named(what, path) + " has " + std::to_string(size) +
                            " bytes, more than the limit of " +
                            std::to_string(kMaxWholeFileBytes >> 20) + " MiB");
  }
  // Same size as the last file: nothing to allocate and nothing to clear.
  into.resize(static_cast<std::size_t>(size));
  int error = 0;
  if (!ReadFully(file.Descriptor(), into, error)) {
    const std::string reason = error != 0 ? Reason(error) : "it ended early";
    return ReadResult::Fail("cannot read " + Named(what, path) + ": " + reason);
  }
  return ReadResult::Ok(std::span<const std::uint8_t>(into));
}

}  // namespace korvel
