// Keep-slot file names, reads, writes and the deletions at exit.
#include "image/keep_slots.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace korvel {
namespace {

void RemoveQuietly(const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
}

// Folders compared by what they are, not how they were written.
std::filesystem::path SameFolderForm(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  return error ? folder.lexically_normal() : canonical;
}

// The exit question names this many folders and counts the rest.
constexpr int kFoldersNamed = 4;
constexpr std::size_t kFolderNameLength = 60;

// A long folder keeps its end, where the names that tell folders apart are.
std::string ShortenedFolder(const std::string& folder) {
  if (folder.size() <= kFolderNameLength) return folder;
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

}  // namespace

std::string KeepSlotFileName(int slot) {
  switch (slot) {
    case 10:
      return "KEEP100.bmp";
    case 11:
      return "KEEP110.bmp";
    case 12:
      return "KEEP120.bmp";
    case 13:
      return "KEEP10.bmp";
    default:
      return "KEEP" + std::to_string(slot) + ".bmp";
  }
}

void WriteKeepSlot(const KeepFileAccess& access, int slot, KeepSource source,
                   ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale) {
  const Result<std::string> written = WriteKeepFile(
      access.host, access.language, KeepSlotFileName(slot), source, canvas, planes, viewScale);
  if (written) access.ledger.Record(written.value());
}

bool ReadKeepSlot(const KeepFileAccess& access, int slot, ImagePlanes& planes) {
  return ReadKeepFileIntoWork(access.host, access.language, KeepSlotFileName(slot), planes);
}

std::map<std::filesystem::path, std::vector<std::string>> KeepLedger::Outside(
    const std::filesystem::path& folder) const {
  std::map<std::filesystem::path, std::vector<std::string>> byFolder;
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
  if (elsewhere.empty()) return question;
  question += Pick(language, "\n\nこのセッションが他のフォルダに書いたキープ画像も消します:",
                   "\n\nand the keep files this session wrote in other folders:");
  int shown = 0;
  for (const auto& [folder, names] : elsewhere) {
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

int AskKeepDeletion(WindowHost& host, Language language, const KeepLedger& ledger) {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  const MessageBoxAnswer answer = host.ShowMessageBox(ConfirmationCaption(language),
                                                      KeepDeletionQuestion(language, ledger, here),
                                                      MessageBoxStyle::YesNoQuestion, true);
  return answer == MessageBoxAnswer::Yes ? 1 : 0;
}

// The list names KEEP10..KEEP12 as the exit question does; the files of
// slots 10..12 (KEEP100, KEEP110, KEEP120) in the current folder are left
// alone on purpose. In other folders only what this session wrote goes.
void DeleteKeepFiles(const KeepLedger& ledger) {
  for (int n = 0; n <= 12; ++n) RemoveQuietly("KEEP" + std::to_string(n) + ".bmp");
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  for (const auto& [folder, names] : ledger.Outside(here)) {
    for (const std::string& name : names) RemoveQuietly((folder / name).string());
  }
}

void DeleteTemporaryFiles() {
  constexpr std::array<std::string_view, 4> kTemporary = {"0000tar.bmp", "0000trfr.bmp",
                                                          "0000back.bmp", "0000iso.bmp"};
  for (std::string_view name : kTemporary) RemoveQuietly(std::string(name));
}

}  // namespace korvel
