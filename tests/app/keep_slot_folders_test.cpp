// Every page that reads a keep slot back gets the picture this session
// kept, even when a dialog has moved the current folder in between, and
// never the keep file an earlier session left in the folder moved to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using namespace korvel::testing;

struct Point {
  int x;
  int y;
};

// One page's way to a read-back: the clicks that enter it (and keep the
// slot), that change the picture, the save control that moves the current
// folder (none where the page has no dialog: the test moves the folder as
// a dialog elsewhere would), and the clicks that read the slot back.
struct ReadBackCase {
  const char* page;
  KeepSlot slot;
  std::vector<Point> enter;
  std::vector<Point> change;
  std::optional<Point> save;
  std::vector<Point> readBack;
  // False where the read-back keeps the slot anew in the current folder
  // first ("get image"), over the old file there.
  bool oldFileStays = true;
};

const std::vector<ReadBackCase>& Cases() {
  static const std::vector<ReadBackCase> cases = {
      // The reported sequence: keep on entry, a pass, save elsewhere, Reset.
      {"K.eye", kKeyeEntrySlot, {{430, 16}}, {{50, 170}}, Point{40, 615}, {{25, 40}}},
      // Map -> Develop keeps slot 2; back on the Map page it is read again.
      {"Map", kMapSourceSlot, {{310, 16}, {50, 336}}, {{50, 148}}, Point{50, 532}, {{310, 16}}},
      // The base is kept at the first paint; "soft" and the reset read it.
      {"Add", kAddBaseSlot, {{550, 16}}, {{20, 418}}, std::nullopt, {{20, 418}, {20, 40}}},
      // "get image" keeps the fresh picture and takes it up at once.
      {"Filter", kFilterSourceSlot, {{190, 16}}, {}, std::nullopt, {{50, 65}}, false},
      {"Gamon", kGamonSourceSlot, {{730, 16}}, {}, std::nullopt, {{50, 76}}, false},
  };
  return cases;
}

// What a run leaves: the working image and the log of messages.
struct Outcome {
  std::unique_ptr<PlaneSet> work;
  std::string log;
  std::string oldFileAfter;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A whole keep file of one flat colour, as an earlier session would have left.
void LeaveOldKeepFile(const fs::path& path) {
  auto planes = std::make_unique<ImagePlanes>();
  std::fill_n(planes->work.red.begin(), kCanvasPixels, 9);
  ASSERT_TRUE(WriteKeepFile(path, KeepSource::WorkPlanes, {}, *planes, 1, Language::English));
}

// Runs the case with the current folder moved to `out/` before the
// read-back, or left in the picture's folder.
Outcome RunCase(const ReadBackCase& c, bool moveFolder) {
  TempFolder folder;
  const fs::path pics = folder / "pics";
  const fs::path out = folder / "out";
  fs::create_directories(pics);
  fs::create_directories(out);
  WriteBmp((pics / "p.bmp").string(), 320, 240);
  const fs::path oldFile = out / KeepSlotFileName(c.slot);
  LeaveOldKeepFile(oldFile);
  AppSession session;
  session.Start((pics / "p.bmp").string());
  for (const Point& p : c.enter) session.Click(p.x, p.y);
  for (const Point& p : c.change) session.Click(p.x, p.y);
  const fs::path movedTo = moveFolder ? out : pics;
  if (c.save) {
    session.host.QueueSaveAnswer({movedTo / "saved.bmp"});
    session.Click(c.save->x, c.save->y);
    EXPECT_TRUE(fs::exists(movedTo / "saved.bmp")) << c.page;
  } else {
    fs::current_path(movedTo);
  }
  EXPECT_EQ(fs::current_path(), movedTo) << c.page;
  for (const Point& p : c.readBack) session.Click(p.x, p.y);
  return {std::make_unique<PlaneSet>(session.app.Planes().work), session.log.str(),
          ReadText(oldFile)};
}

bool SameWork(const PlaneSet& a, const PlaneSet& b) {
  for (int channel = 0; channel < 3; ++channel) {
    if (!std::equal(a.Channel(channel).begin(), a.Channel(channel).begin() + kCanvasPixels,
                    b.Channel(channel).begin())) {
      return false;
    }
  }
  return true;
}

class KeepSlotFolders : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(KeepSlotFolders, PageReadsBackWhatItKeptWhereverTheFolderMoved) {
  const ReadBackCase& c = GetParam();
  const Outcome stayed = RunCase(c, false);
  const Outcome moved = RunCase(c, true);
  for (const Outcome* outcome : {&stayed, &moved}) {
    EXPECT_EQ(outcome->log.find(std::string(kReadFailedCaption)), std::string::npos)
        << outcome->log;
    EXPECT_EQ(outcome->log.find(std::string(kWriteFailedCaption)), std::string::npos)
        << outcome->log;
  }
  EXPECT_TRUE(SameWork(*stayed.work, *moved.work));
  EXPECT_EQ(moved.oldFileAfter == stayed.oldFileAfter, c.oldFileStays);
}

// Test names from the pages' tab names ("K.eye" becomes "Keye").
std::string CaseName(const ::testing::TestParamInfo<ReadBackCase>& info) {
  std::string name;
  for (char ch : std::string_view(info.param.page)) {
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, KeepSlotFolders, ::testing::ValuesIn(Cases()), CaseName);

// The table above covers every page that the keep-slot table says reads a
// slot back.
TEST(KeepSlotReaders, AreEachCoveredAbove) {
  std::set<std::pair<std::string, int>> readers;
  for (const KeepSlotUse& use : kKeepSlots) {
    for (std::string_view page : use.readBy) {
      if (!page.empty()) readers.insert({std::string(page), use.slot});
    }
  }
  std::set<std::pair<std::string, int>> tested;
  for (const ReadBackCase& c : Cases()) tested.insert({c.page, c.slot});
  EXPECT_EQ(tested, readers);
}

}  // namespace
}  // namespace korvel
