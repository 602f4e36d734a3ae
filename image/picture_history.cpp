// Histories: made once, shared, replaced by a longer one at every step.
#include "image/picture_history.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_errors.h"

namespace korvel {
namespace {

// Falls back to the path as given when absolute fails; both results are lexically normalized, so
// equal arguments give equal text here.
std::string AbsoluteText(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return (error ? path : absolute).lexically_normal().string();
}

const HistoryEnd& KeepFromElsewhere() {
  static const HistoryEnd reason{
      "この保存画像は、このセッションで書いたものではないか、その後に変更されています",
      "the keep file was not written in this session, or has changed since"};
  return reason;
}

}  // namespace

Result<FileIdentity> IdentityOfFile(const std::filesystem::path& path, Language language) {
  struct stat info {};
  // stat follows symbolic links; on failure errno becomes the reason in the language given.
  if (::stat(path.c_str(), &info) != 0) {
    return Result<FileIdentity>::Fail(DescribeSystemError(errno, language));
  }
  FileIdentity identity;
  identity.path = AbsoluteText(path);
  identity.size = static_cast<std::uintmax_t>(info.st_size);
  // Folded into nanoseconds: 2 s and 5 ns give 2000000005.
  identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  return Result<FileIdentity>::Ok(std::move(identity));
}

History OpenedHistory(FileIdentity origin, int fittedWidth, int fittedHeight) {
  auto opened = std::make_shared<PictureHistory>();
  opened->origin = std::move(origin);
  opened->fittedWidth = fittedWidth;
  opened->fittedHeight = fittedHeight;
  return opened;
}

History WithStep(const History& history, RecipeStep step) {
  // A null or ended history comes back as the same pointer; otherwise the whole history, steps
  // included, is copied, and holders of the old one keep it unchanged.
  if (!history || history->end) return history;
  auto longer = std::make_shared<PictureHistory>(*history);
  longer->steps.push_back(std::move(step));
  return longer;
}

History Ended(const History& history, HistoryEnd reason) {
  // Returning an ended history unchanged is what keeps the first reason.
  if (!history || history->end) return history;
  auto ended = std::make_shared<PictureHistory>(*history);
  ended->end = std::move(reason);
  return ended;
}

void PlaneHistories::EndBoth(const HistoryEnd& reason) {
  work = Ended(work, reason);
  saved = Ended(saved, reason);
}

void PlaneHistories::RememberKeep(const std::filesystem::path& file, const History& history) const {
  const Result<FileIdentity> written = IdentityOfFile(file);
  // Drops any earlier record for the same absolute path, so a path has at most one; when the
  // written file cannot be stat'ed no record is added, and OfKeep then ends the history.
  std::erase_if(keeps,
                [&](const KeptHistory& kept) { return kept.file.path == AbsoluteText(file); });
  if (written) keeps.push_back({written.value(), history});
}

History PlaneHistories::OfKeep(const std::filesystem::path& file) const {
  const Result<FileIdentity> now = IdentityOfFile(file);
  const auto kept = std::find_if(keeps.begin(), keeps.end(), [&](const KeptHistory& k) {
    // A match needs every identity field equal, so any change to size or modification time misses.
    return now && k.file == now.value();
  });
  if (kept != keeps.end()) return kept->history;
  // With no opened history this stays null, since Ended returns null as is.
  return Ended(opened, KeepFromElsewhere());
}

}  // namespace korvel
