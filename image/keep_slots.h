// Numbered keep slots: canvas-sized BMP files in the current directory that
// pages pass their results through, and their clean-up at exit.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "image/bmp_files.h"
#include "platform/language.h"

namespace korvel {

// The keep files this session has written, wherever the current folder was
// at the time: the file dialogs move it, and the exit question must name
// and delete every one of them.
class KeepLedger {
 public:
  void Record(const std::filesystem::path& absolutePath) { written_.insert(absolutePath); }
  // This session's keep files outside `folder`, by folder, names sorted.
  std::map<std::filesystem::path, std::vector<std::string>> Outside(
      const std::filesystem::path& folder) const;

 private:
  std::set<std::filesystem::path> written_;
};

// What a keep write or read needs besides the pixels: the window for its
// messages, their language, and the session's record of keep files.
struct KeepFileAccess {
  WindowHost& host;
  Language language;
  KeepLedger& ledger;
};

// "KEEP0.bmp" .. "KEEP9.bmp", and 10 "KEEP100.bmp", 11 "KEEP110.bmp",
// 12 "KEEP120.bmp", 13 "KEEP10.bmp".
std::string KeepSlotFileName(int slot);

void WriteKeepSlot(const KeepFileAccess& access, int slot, KeepSource source,
                   ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale);
bool ReadKeepSlot(const KeepFileAccess& access, int slot, ImagePlanes& planes);

// The caption of the program's questions at exit, in the current language.
std::string_view ConfirmationCaption(Language language);

// The exit question: the keep files of the current folder, then those this
// session wrote in other folders (a few folders named, the rest counted).
std::string KeepDeletionQuestion(Language language, const KeepLedger& ledger,
                                 const std::filesystem::path& currentFolder);
// Asks whether the keep files may be deleted; 1 on Yes, 0 otherwise.
int AskKeepDeletion(WindowHost& host, Language language, const KeepLedger& ledger);
// KEEP0..KEEP12 in the current directory, and the keep files this session
// wrote in other folders; missing files are skipped.
void DeleteKeepFiles(const KeepLedger& ledger);
// The temporary pictures of a session; missing files are skipped.
void DeleteTemporaryFiles();

}  // namespace korvel
