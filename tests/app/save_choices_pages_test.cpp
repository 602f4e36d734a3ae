// Every page with a save control opens the save-as dialog with its choices:
// a PNG answer writes the canvas-size PNG of the picture on show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/picture_formats.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using namespace korvel::testing;

struct PageSave {
  const char* page;
  std::vector<Point> clicks;  // from the Top page to the save control
};

TEST(SaveChoicesOnPages, EachSaveControlOffersTheChoices) {
  TempFolder folder;
  WriteBmp((folder / "picture.bmp").string(), 320, 240);
  const PageSave pages[] = {
      {"fruit", {TabSpot(kPageFruit), {40, 692}}},
      {"keye", {TabSpot(kPageKeye), {50, 616}}},
      {"dyeing", {TabSpot(kPageDyeing), {40, 692}}},
      {"dark", {TabSpot(kPageDark), {40, 692}}},
      {"develop", {TabSpot(kPageMap), {50, 336}, {50, 532}}},
  };
  for (const PageSave& p : pages) {
    AppSession session;
    session.Start((folder / "picture.bmp").string());
    const fs::path saved = folder / (std::string(p.page) + ".png");
    SaveChoices png;
    png.settings.type = ExportType::Png;
    session.host.QueueSaveAnswer(DialogAnswer{saved, png});
    for (const Point& spot : p.clicks) session.Click(spot.x, spot.y);
    const std::string log = session.log.str();
    EXPECT_NE(log.find("-> " + saved.string() + " (png)"), std::string::npos) << p.page << log;
    std::ifstream in(saved, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const Result<FullSizePicture> picture = DecodeFullSizePicture(file);
    ASSERT_TRUE(picture.ok()) << p.page << ": " << picture.error();
    EXPECT_EQ(picture->upright.width, p.page == std::string("develop") ? 960 : 320) << p.page;
  }
}

}  // namespace
}  // namespace korvel
