// Numbered keep slots: canvas-sized BMP files in the current folder that
// pages pass their results through, where this session wrote them, and
// their clean-up at exit.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace korvel {

// Slots are named by the picture they hand on. A slot that several pages
// share is named for the page that takes it up: the Fruit page's keep goes
// to the Map page's source, the Develop page's to the K.eye page's entry
// picture, the Contour page's to the Add page's base.
enum KeepSlot : int {
  kSlotUnused0 = 0,
  kFilterSourceSlot = 1,  // the Filter page's source picture
  kMapSourceSlot = 2,     // the Map page's picture, kept again on the way to Develop
  kMapKeepSlot = 3,
  kKeyeEntrySlot = 4,  // the picture the K.eye page was entered with
  kKeyeKeepSlot = 5,
  kAddBaseSlot = 6,  // the picture the Add page starts from
  kAddKeepSlot = 7,
  kDyeingKeepSlot = 8,
  kDarkKeepSlot = 9,
  kGamonKeepSlot = 10,  // the composed Gamon display, KEEP100.bmp
  kSlotUnused11 = 11,
  kSlotUnused12 = 12,
  kGamonSourceSlot = 13,  // the picture Gamon's "get image" fetched, KEEP10.bmp
};

// Pages by their English tab names.
using PageNames = std::array<std::string_view, 3>;

struct KeepSlotUse {
  KeepSlot slot;
  std::string_view file;
  PageNames writtenBy;  // the pages whose controls or entry write it
  PageNames readBy;     // the pages that read it back into WorkPlanes
  // The Gamon display's file and its two neighbours outlive every session:
  // the exit question's Yes never takes them.
  bool keptAtExit = false;
};

inline constexpr std::array<KeepSlotUse, 14> kKeepSlots = {{
    {kSlotUnused0, "KEEP0.bmp", {}, {}},
    {kFilterSourceSlot, "KEEP1.bmp", {"Filter"}, {"Filter"}},
    {kMapSourceSlot, "KEEP2.bmp", {"Map", "Develop", "Fruit"}, {"Map"}},
    {kMapKeepSlot, "KEEP3.bmp", {"Map"}, {}},
    {kKeyeEntrySlot, "KEEP4.bmp", {"K.eye", "Develop"}, {"K.eye"}},
    {kKeyeKeepSlot, "KEEP5.bmp", {"K.eye"}, {}},
    {kAddBaseSlot, "KEEP6.bmp", {"Add", "Contour"}, {"Add"}},
    {kAddKeepSlot, "KEEP7.bmp", {"Add"}, {}},
    {kDyeingKeepSlot, "KEEP8.bmp", {"Dyeing"}, {}},
    {kDarkKeepSlot, "KEEP9.bmp", {"Dark"}, {}},
    {kGamonKeepSlot, "KEEP100.bmp", {"Gamon"}, {}, true},
    {kSlotUnused11, "KEEP110.bmp", {}, {}, true},
    {kSlotUnused12, "KEEP120.bmp", {}, {}, true},
    {kGamonSourceSlot, "KEEP10.bmp", {"Gamon"}, {"Gamon"}},
}};

std::string_view KeepSlotFileName(KeepSlot slot);
// The slot a number names, if any.
std::optional<KeepSlot> KeepSlotNumbered(int number);

// The keep files this session has written, wherever the current folder was
// at the time: the file dialogs move it, so a slot is read back from where
// it was written, and the exit question must name and delete every one.
class KeepLedger {
 public:
  // Where a keep write of the slot goes: its file in the current folder.
  static std::filesystem::path WritePath(KeepSlot slot);
  void Record(KeepSlot slot, const std::filesystem::path& absolutePath);
  // After a failed write the slot holds no picture of this session's: an
  // older one, here or elsewhere, would be the wrong picture to bring back.
  void Forget(KeepSlot slot) { lastWritten_.erase(slot); }
  // The file the slot is read back from: the one this session last wrote
  // for it, else its file in the current folder.
  std::filesystem::path ReadPath(KeepSlot slot) const;
  // Every keep file this session wrote that the exit clean-up may delete.
  const std::set<std::filesystem::path>& Written() const { return written_; }
  // This session's keep files outside `folder`, by folder, names sorted.
  std::map<std::filesystem::path, std::vector<std::string>> Outside(
      const std::filesystem::path& folder) const;

 private:
  std::set<std::filesystem::path> written_;
  std::map<KeepSlot, std::filesystem::path> lastWritten_;
};

// The caption of the program's questions at exit, in the current language.
std::string_view ConfirmationCaption(Language language);

// The exit question: the keep files of the current folder, then those this
// session wrote in other folders (a few folders named, the rest counted).
std::string KeepDeletionQuestion(Language language, const KeepLedger& ledger,
                                 const std::filesystem::path& currentFolder);
// KEEP0..KEEP12 in the current folder and every keep file this session
// wrote, wherever it is; missing files are skipped.
void DeleteKeepFiles(const KeepLedger& ledger);
// The temporary pictures of a session; missing files are skipped.
void DeleteTemporaryFiles();

}  // namespace korvel
