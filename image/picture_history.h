// How a picture was made from the file it was opened from: the file, as it
// was when opened, and the steps applied to it since, in order. A history is
// never changed once made: each plane set and keep file shares one by
// pointer, and a step makes a new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image/recipe.h"
#include "platform/language.h"
#include "platform/result.h"

namespace korvel {

// What tells one file from another and a file from itself changed: an
// export must start from the very file the canvas was made from.
struct FileIdentity {
  std::string path;  // absolute
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path` now; the reason, in the language given,
// when it cannot be read (deleted, say).
Result<FileIdentity> IdentityOfFile(const std::filesystem::path& path,
                                    Language language = Language::English);

// Why a history stops being a recipe, in both languages, so that the offer
// can say it in the session's.
struct HistoryEnd {
  std::string japanese;
  std::string english;
  const std::string& In(Language language) const {
    return language == Language::Japanese ? japanese : english;
  }
};

struct PictureHistory {
  FileIdentity origin;
  // The size the picture has on the canvas; the original is larger by the
  // fit ratio when it was fitted.
  int fittedWidth = 0;
  int fittedHeight = 0;
  std::vector<RecipeStep> steps;
  // Set once something was done that is no function of the opened file;
  // the steps then no longer describe the picture.
  std::optional<HistoryEnd> end;
};

using History = std::shared_ptr<const PictureHistory>;

// A picture just opened: no step yet.
History OpenedHistory(FileIdentity origin, int fittedWidth, int fittedHeight);
// The history with one more step; an ended or missing history stays as it is.
History WithStep(const History& history, RecipeStep step);
// The history ended for the reason given; a missing one stays missing, and
// the first reason given is the one kept.
History Ended(const History& history, HistoryEnd reason);

// Where each plane set's picture came from, and the keep files this session
// wrote with the histories of their pictures.
struct KeptHistory {
  FileIdentity file;  // the keep file as written, to tell it changed since
  History history;
};

struct PlaneHistories {
  History work;
  History saved;
  // The picture as opened and fitted, as the canvas holds it at the start
  // of every paint.
  History opened;
  // A record of files written, not part of any picture: a keep write, which
  // only reads the planes, adds to it.
  mutable std::vector<KeptHistory> keeps;

  // Appends a step to the work planes' history.
  void Step(RecipeStep step) { work = WithStep(work, std::move(step)); }
  // Ends the histories of both plane sets.
  void EndBoth(const HistoryEnd& reason);
  void RememberKeep(const std::filesystem::path& file, const History& history) const;
  // The history of a keep file read back: the one it was written with, or
  // an ended one when this session did not write it or it changed since.
  History OfKeep(const std::filesystem::path& file) const;
};

}  // namespace korvel
