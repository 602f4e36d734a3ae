// Photographs in the window: a JPEG or PNG opens from the dialog upright and
// fitted, is a picture of its fitted size from then on, and a file changed on
// disk shows when the picture is taken up again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/open_dialog.h"
#include "platform/dialogs/file_listing.h"
#include "tests/support/app_session.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::AppSession;
using testing::TempFolder;

const ColorRef kRed = Rgb(255, 0, 0);
const ColorRef kBlue = Rgb(0, 0, 255);

struct PhotoOpenFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::string Write(const std::string& name, const testing::Bytes& bytes) {
    const std::string path = (folder / name).string();
    testing::WriteBytes(path, bytes);
    return path;
  }
  testing::Bytes FlatPng(ColorRef colour, int width, int height) {
    return testing::EncodeRgbPng(width, height, [colour](int, int) { return colour; });
  }
};

TEST_F(PhotoOpenFixture, ACameraJpegShowsUprightAndFittedWithWhiteBeside) {
  // Stored 1600 x 1200 on its side: red on the left, blue on the right.
  testing::JpegOptions options;
  options.orientation = 6;  // turned a quarter clockwise to show upright
  const std::string path = Write(
      "camera.jpg", testing::EncodeJpeg(
                        1600, 1200, [](int x, int) { return x < 800 ? kRed : kBlue; }, options));
  session.Start(path);
  EXPECT_EQ(session.host.Title(), "camera.jpg / コルベルテッサ 4 サンプル veziraraz");
  // Upright it is 1200 x 1600, fitted 480 x 640 (the rows a save keeps):
  // red on top, blue below, white beside and below.
  EXPECT_EQ(session.Shared().SourceWidth, 480);
  EXPECT_EQ(session.Shared().SourceHeight, 640);
  EXPECT_EQ(session.Shared().LastPictureWidth, 480);
  EXPECT_EQ(session.Shared().LastPictureHeight, 640);
  EXPECT_GT(RedOf(session.Pixel(100 + 250, 32 + 100)), 230);
  EXPECT_GT(BlueOf(session.Pixel(100 + 250, 32 + 600)), 230);
  EXPECT_EQ(session.Pixel(100 + 480, 32 + 300), kWhite);
  EXPECT_EQ(session.Pixel(100 + 250, 32 + 640), kWhite);
  EXPECT_EQ(session.Pixel(100 + 959, 32 + 671), kWhite);
}

TEST_F(PhotoOpenFixture, AChangedFileShowsWhenThePictureIsTakenUpAgain) {
  const std::string path = Write("shot.png", FlatPng(kRed, 1200, 800));
  session.Start(path);
  EXPECT_EQ(session.Pixel(100 + 10, 32 + 10), kRed);
  EXPECT_EQ(session.Shared().SourceWidth, 960);
  EXPECT_EQ(session.Shared().SourceHeight, 640);
  // Saved again elsewhere at the same size: the Get Image control takes it
  // up at the next paint.
  const auto saved = std::filesystem::last_write_time(path);
  testing::WriteBytes(path, FlatPng(kBlue, 1200, 800));
  std::filesystem::last_write_time(path, saved + std::chrono::seconds(1));
  session.host.QueueOpenAnswer({});  // cancel: the same file is taken up again
  session.Click(50, 30);
  EXPECT_EQ(session.Pixel(100 + 10, 32 + 10), kBlue);
  // Saved at another size: the next paint sees the new size at once.
  testing::WriteBytes(path, FlatPng(kRed, 300, 200));
  session.Expose();
  EXPECT_EQ(session.Shared().SourceWidth, 300);
  EXPECT_EQ(session.Shared().FirstCapture, CaptureStep::Wanted);
  session.host.QueueOpenAnswer({});
  session.Click(50, 30);
  EXPECT_EQ(session.Pixel(100 + 10, 32 + 10), kRed);
  EXPECT_EQ(session.Pixel(100 + 300, 32 + 10), kWhite);
}

TEST_F(PhotoOpenFixture, ADamagedPhotographIsRefusedWithTheLibrarysReason) {
  testing::Bytes cut = FlatPng(kRed, 64, 64);
  cut.resize(cut.size() / 2);
  session.Shared().UiLanguage = Language::English;
  session.Start(Write("cut.png", cut));
  EXPECT_EQ(session.Shared().CanvasWidth, 0);
  EXPECT_EQ(session.Pixel(100 + 10, 32 + 10), kWhite);
  const std::string log = session.log.str();
  EXPECT_NE(log.find("\\nReason: PNG file: the file ends in the middle of the picture"),
            std::string::npos)
      << log;
}

TEST(OpenDialogRequest, ListsEveryPictureThatOpensFirstAndKeepsTheBmpFilters) {
  for (const Language language : {Language::Japanese, Language::English}) {
    const FileDialogRequest request = OpenDialogRequest(language);
    EXPECT_EQ(request.title, "BMP File Open");
    EXPECT_EQ(request.defaultExtension, "bmp");
    EXPECT_TRUE(request.fileMustExist);
    ASSERT_EQ(request.filters.size(), 3u);
    EXPECT_EQ(request.filters[1].label, "ビットマップファイル(*.bmp)");
    EXPECT_EQ(request.filters[1].pattern, "*.bmp");
    EXPECT_EQ(request.filters[2].label, "すべてのファイル(*.*)");
    EXPECT_EQ(request.filters[2].pattern, "*.*");
    const std::string& pictures = request.filters[0].pattern;
    for (const char* name : {"a.bmp", "b.JPG", "c.jpeg", "d.png", "e.Png", "IMG_0001.HEIC",
                             "f.heif", "h.webp", "scan.TIF", "i.tiff"}) {
      EXPECT_TRUE(MatchesFilter(name, pictures)) << name;
    }
    for (const char* name : {"f.gif", "g.png.txt", "h"}) {
      EXPECT_FALSE(MatchesFilter(name, pictures)) << name;
    }
  }
  const std::string patterns = "*.bmp;*.jpg;*.jpeg;*.png;*.heic;*.heif;*.webp;*.tif;*.tiff";
  EXPECT_EQ(OpenDialogRequest(Language::Japanese).filters[0].label,
            "画像ファイル(" + patterns + ")");
  EXPECT_EQ(OpenDialogRequest(Language::English).filters[0].label,
            "Picture files (" + patterns + ")");
}

}  // namespace
}  // namespace korvel
