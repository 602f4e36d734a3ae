// Keep-slot file names, where a slot is read from, and the deletions at exit.
#include "image/keep_slots.h"

#include <filesystem>
#include <string_view>

#include "image/bmp_files.h"

namespace korvel {
namespace {

void RemoveQuietly(const std::filesystem::path& name) {
  // The error_code overload makes a missing or undeletable file a silent no-op rather than an
  // exception.
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
}

// Folders compared by what they are, not how they were written.
std::filesystem::path SameFolderForm(const std::filesystem::path& folder) {
  std::error_code error;
  // weakly_canonical resolves the part of the path that exists. If even that fails, the lexically
  // normal form is compared instead.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  return error ? folder.lexically_normal() : canonical;
}

// The exit question names this many folders and counts the rest.
constexpr int kFoldersNamed = 4;
constexpr std::size_t kFolderNameLength = 60;

// A long folder keeps its end, where the names that tell folders apart are.
std::string ShortenedFolder(const std::string& folder) {
  if (folder.size() <= kFolderNameLength) return folder;
  // Cutting at size - 57 leaves 57 bytes, so with "..." the result is 60: a 100-byte folder keeps
  // bytes 43 to 99. The loop below moves the cut forward past continuation bytes (10xxxxxx), which
  // can make the result shorter.
  std::size_t cut = folder.size() - (kFolderNameLength - 3);
  // Never cut inside a UTF-8 sequence.
  while (cut < folder.size() && (static_cast<unsigned char>(folder[cut]) & 0xC0) == 0x80) ++cut;
  return "..." + folder.substr(cut);
}

constexpr std::string_view kDeletionQuestionJapanese =
    "次のキープ画像ファイルを消してもよいですか？\n"
    "  KEEP1.bmp  KEEP2.bmp  KEEP3.bmp\n"
    "  KEEP4.bmp  KEEP5.bmp  KEEP6.bmp\n"
    "  KEEP7.bmp  KEEP8.bmp  KEEP9.bmp\n"
    "  KEEP10.bmp";
constexpr std::string_view kDeletionQuestionEnglish =
    "May we delete next keeping image files\n"
    "  KEEP1.bmp  KEEP2.bmp  KEEP3.bmp\n"
    "  KEEP4.bmp  KEEP5.bmp  KEEP6.bmp\n"
    "  KEEP7.bmp  KEEP8.bmp  KEEP9.bmp\n"
    "  KEEP10.bmp";

// The table is indexed by slot number.
constexpr bool SlotsInNumberOrder() {
  // Each entry's slot must equal its index, so the at() lookups by slot in this file reach that
  // slot's own entry.
  for (std::size_t i = 0; i < kKeepSlots.size(); ++i) {
    if (static_cast<std::size_t>(kKeepSlots[i].slot) != i) return false;
  }
  return true;
}
static_assert(SlotsInNumberOrder());

}  // namespace

std::string_view KeepSlotFileName(KeepSlot slot) {
  // at() throws for a value past the table's last index, 13.
  return kKeepSlots.at(static_cast<std::size_t>(slot)).file;
}

std::optional<KeepSlot> KeepSlotNumbered(int number) {
  // Only numbers 0 to 13 name a slot; any other number gives nullopt.
  for (const KeepSlotUse& use : kKeepSlots) {
    if (use.slot == number) return use.slot;
  }
  return std::nullopt;
}

std::filesystem::path KeepLedger::WritePath(KeepSlot slot) {
  // The relative file name is made absolute against the current folder at the time of the call,
  // which the file dialogs can change.
  return AbsolutePathOf(KeepSlotFileName(slot));
}

void KeepLedger::Record(KeepSlot slot, const std::filesystem::path& absolutePath) {
  // Slots kept at exit never enter written_, so the exit clean-up never names or deletes them, yet
  // their last path is still recorded for reading back. Writing the same path again adds it to the
  // set only once.
  if (!kKeepSlots.at(static_cast<std::size_t>(slot)).keptAtExit) written_.insert(absolutePath);
  lastWritten_[slot] = absolutePath;
}

std::filesystem::path KeepLedger::ReadPath(KeepSlot slot) const {
  const auto found = lastWritten_.find(slot);
  // A slot never written, or forgotten after a failed write, falls back to its file in the current
  // folder.
  return found != lastWritten_.end() ? found->second : WritePath(slot);
}

std::map<std::filesystem::path, std::vector<std::string>> KeepLedger::Outside(
    const std::filesystem::path& folder) const {
  std::map<std::filesystem::path, std::vector<std::string>> byFolder;
  // Folders are matched in canonical form but grouped by the parent path as written_ holds it.
  // Names within a folder follow written_'s sorted order.
  const std::filesystem::path here = SameFolderForm(folder);
  for (const std::filesystem::path& file : written_) {
    if (SameFolderForm(file.parent_path()) == here) continue;
    byFolder[file.parent_path()].push_back(file.filename().string());
  }
  return byFolder;
}

std::string_view ConfirmationCaption(Language language) {
  return Pick(language, "確認", "Plese make sure");
}

std::string KeepDeletionQuestion(Language language, const KeepLedger& ledger,
                                 const std::filesystem::path& currentFolder) {
  std::string question(Pick(language, kDeletionQuestionJapanese, kDeletionQuestionEnglish));
  const auto elsewhere = ledger.Outside(currentFolder);
  // With nothing written elsewhere, the question is the fixed list alone.
  if (elsewhere.empty()) return question;
  question += Pick(language, "\n\nこのセッションが他のフォルダに書いたキープ画像も消します:",
                   "\n\nand the keep files this session wrote in other folders:");
  int shown = 0;
  for (const auto& [folder, names] : elsewhere) {
    // Only the first four folders in the map's sorted order are named: with six folders, four are
    // listed and "and 2 more folder(s)" follows.
    if (shown == kFoldersNamed) break;
    question += "\n  " + ShortenedFolder(folder.string()) + ":";
    for (const std::string& name : names) question += " " + name;
    ++shown;
  }
  const int more = static_cast<int>(elsewhere.size()) - shown;
  if (more > 0) {
    question += language == Language::English
                    ? "\n  and " + std::to_string(more) + " more folder(s)"
                    : "\n  ほか " + std::to_string(more) + " フォルダ";
  }
  return question;
}

// The list names KEEP10..KEEP12 as the exit question does. The files of
// slots 10..12 (KEEP100, KEEP110, KEEP120) are never deleted: the ledger
// leaves them out.
void DeleteKeepFiles(const KeepLedger& ledger) {
  for (int n = 0; n <= 12; ++n) RemoveQuietly("KEEP" + std::to_string(n) + ".bmp");
  // A recorded file in the current folder may already be gone after the loop above; removing it
  // again is ignored.
  for (const std::filesystem::path& file : ledger.Written()) RemoveQuietly(file);
}

void DeleteTemporaryFiles() {
  // These names are relative to the current folder at the time of the call.
  constexpr std::array<std::string_view, 4> kTemporary = {"0000tar.bmp", "0000trfr.bmp",
                                                          "0000back.bmp", "0000iso.bmp"};
  for (std::string_view name : kTemporary) RemoveQuietly(std::string(name));
}

}  // namespace korvel
