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

void WriteKeepSlot(WindowHost& host, int slot, KeepSource source, ConstCanvasBytes canvas,
                   const ImagePlanes& planes, int viewScale) {
  WriteKeepFile(host, KeepSlotFileName(slot), source, canvas, planes, viewScale);
}

bool ReadKeepSlot(WindowHost& host, int slot, ImagePlanes& planes) {
  return ReadKeepFileIntoWork(host, KeepSlotFileName(slot), planes);
}

std::string_view ConfirmationCaption(Language language) {
  return Pick(language, "確認", "Plese make sure");
}

int AskKeepDeletion(WindowHost& host, Language language) {
  const MessageBoxAnswer answer =
      host.ShowMessageBox(ConfirmationCaption(language),
                          Pick(language, kDeletionQuestionJapanese, kDeletionQuestionEnglish),
                          MessageBoxStyle::YesNoQuestion, true);
  return answer == MessageBoxAnswer::Yes ? 1 : 0;
}

// The list names KEEP10..KEEP12 as the exit question does; the files of
// slots 10..12 (KEEP100, KEEP110, KEEP120) are left alone on purpose.
void DeleteKeepFiles() {
  for (int n = 0; n <= 12; ++n) RemoveQuietly("KEEP" + std::to_string(n) + ".bmp");
}

void DeleteTemporaryFiles() {
  constexpr std::array<std::string_view, 4> kTemporary = {"0000tar.bmp", "0000trfr.bmp",
                                                          "0000back.bmp", "0000iso.bmp"};
  for (std::string_view name : kTemporary) RemoveQuietly(std::string(name));
}

}  // namespace korvel
