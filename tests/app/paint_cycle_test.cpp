// Paints of the whole window from the start state: opening, the canvas and
// its margins, captures, failures that end a paint.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

using testing::AppSession;
using testing::GradientColor;
using testing::TempFolder;
using testing::WriteBmp;

bool AllWhite(const Surface& s, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (s.At(x, y) != kWhite) return false;
    }
  }
  return true;
}

struct PaintCycleFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::string Picture(const std::string& name, int w, int h) {
    const std::string path = (folder / name).string();
    WriteBmp(path, w, h);
    return path;
  }
};

// Without a picture every paint says how to go on, so a click or a key
// never leaves a blank window.
TEST_F(PaintCycleFixture, WithoutAPictureEveryPaintShowsTheOpenPrompt) {
  session.Start("");
  EXPECT_FALSE(session.Shared().OpenRequest);
  EXPECT_EQ(session.host.Title(), " / コルベルテッサ 4 サンプル veziraraz");
  EXPECT_FALSE(AllWhite(session.host.Client(), 100, 470, 400, 490));  // the prompt
  EXPECT_TRUE(AllWhite(session.host.Client(), 0, 0, kClientWidth, 460));
  session.Click(500, 300);
  EXPECT_FALSE(AllWhite(session.host.Client(), 100, 470, 300, 490));
  EXPECT_TRUE(AllWhite(session.host.Client(), 0, 0, kClientWidth, 460));
  EXPECT_TRUE(AllWhite(session.host.Client(), 0, 495, kClientWidth, kClientHeight));
  EXPECT_EQ(session.Shared().CanvasWidth, 0);
}

TEST_F(PaintCycleFixture, EnglishModeAddsAnEnglishPromptBesideTheJapaneseOne) {
  session.Start("");
  EXPECT_TRUE(AllWhite(session.host.Client(), 360, 460, kClientWidth, 495));
  session.Shared().UiLanguage = Language::English;
  session.Expose();
  EXPECT_FALSE(AllWhite(session.host.Client(), 360, 460, kClientWidth, 495));
}

TEST_F(PaintCycleFixture, ARefusedPictureShowsTheOpenPrompt) {
  const std::string path = (folder / "not a picture.bmp").string();
  std::ofstream(path) << "plain text";
  session.Start(path);
  session.Expose();
  EXPECT_FALSE(AllWhite(session.host.Client(), 100, 470, 300, 490));
}

TEST_F(PaintCycleFixture, PictureShowsAtCanvasOriginWithItsFileTitle) {
  session.Start(Picture("photo one.bmp", 200, 100));
  EXPECT_EQ(session.host.Title(), "photo one.bmp / コルベルテッサ 4 サンプル veziraraz");
  EXPECT_EQ(session.Pixel(100, 32), GradientColor(0, 0));
  EXPECT_EQ(session.Pixel(100 + 150, 32 + 60), GradientColor(150, 60));
  EXPECT_EQ(session.Shared().FirstCapture, CaptureStep::Done);
  EXPECT_EQ(session.Shared().LightCoreMode, kCaptureLock);
}

TEST_F(PaintCycleFixture, MarginsWhitenFromThePicturesLastColumnAndRow) {
  session.Start(Picture("odd.bmp", 641, 481));
  EXPECT_EQ(session.Shared().LastPictureWidth, 640);
  EXPECT_EQ(session.Shared().LastPictureHeight, 480);
  EXPECT_EQ(session.Pixel(100 + 638, 32 + 10), GradientColor(638, 10));
  EXPECT_EQ(session.Pixel(100 + 639, 32 + 10), kWhite);
  EXPECT_EQ(session.Pixel(100 + 10, 32 + 478), GradientColor(10, 478));
  EXPECT_EQ(session.Pixel(100 + 10, 32 + 479), kWhite);
  EXPECT_TRUE(AllWhite(session.host.Client(), 100 + 639, 32, 1060, 704));
}

TEST_F(PaintCycleFixture, LargePictureFillsTheCanvasWithoutMargin) {
  session.Start(Picture("large.bmp", 1023, 802));
  EXPECT_EQ(session.Shared().SourceWidth, 1023);
  EXPECT_EQ(session.Shared().SourceHeight, 802);
  EXPECT_EQ(session.Shared().LastPictureWidth, 960);
  EXPECT_EQ(session.Shared().LastPictureHeight, 672);
  EXPECT_EQ(session.Pixel(100 + 959, 32 + 671), GradientColor(959, 671));
}

TEST_F(PaintCycleFixture, TinyPictureShowsAWhiteCanvas) {
  session.Start(Picture("tiny.bmp", 3, 2));
  EXPECT_TRUE(AllWhite(session.host.Client(), 100, 32, 1060, 704));
}

TEST_F(PaintCycleFixture, OnlyAPictureOfAnotherSizeAsksForANewCapture) {
  session.Start(Picture("a.bmp", 640, 480));
  session.host.QueueOpenAnswer({Picture("b.bmp", 643, 482)});  // same size in fours
  session.Key(kKeyEnter);
  EXPECT_EQ(session.Shared().FirstCapture, CaptureStep::Done);
  session.host.QueueOpenAnswer({Picture("c.bmp", 320, 240)});
  session.Key(kKeyEnter);
  EXPECT_EQ(session.Shared().FirstCapture, CaptureStep::Wanted);
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A picture that cannot be shown ends the paint; the user is told once
// each time it stops being readable, not at every paint that reloads it.
TEST_F(PaintCycleFixture, PictureThatVanishesOrTurnsIntoTextEndsThePaintEarly) {
  const std::string path = Picture("gone.bmp", 64, 48);
  session.Start(path);
  std::filesystem::remove(path);
  session.Expose();
  EXPECT_TRUE(AllWhite(session.host.Client(), 0, 0, kClientWidth, 460));
  std::ofstream(path) << "not a picture";
  session.Expose();
  EXPECT_TRUE(AllWhite(session.host.Client(), 0, 0, kClientWidth, 460));
  EXPECT_EQ(Count(session.log.str(), "message: 画像を開けません"), 1) << session.log.str();
  WriteBmp(path, 64, 48);
  session.Expose();
  EXPECT_EQ(session.Pixel(100, 32), GradientColor(0, 0));
  std::ofstream(path) << "broken again";
  session.Expose();
  session.Expose();
  EXPECT_EQ(Count(session.log.str(), "message: 画像を開けません"), 2) << session.log.str();
}

TEST_F(PaintCycleFixture, ARefusedPictureSaysWhyOnceWithItsName) {
  const std::string path = (folder / "x.bmp").string();
  std::ofstream(path) << "plain text, not a picture";
  session.Shared().UiLanguage = Language::English;
  session.Start(path);
  session.Expose();
  session.Click(500, 300);
  const std::string log = session.log.str();
  EXPECT_EQ(Count(log,
                  "message: Cannot open the picture | The picture file could not be opened."
                  "\\nFile: " +
                      path + "\\nReason: "),
            1)
      << log;
  EXPECT_EQ(Count(log, "not a BMP file"), 1) << log;
}

TEST_F(PaintCycleFixture, PathsWithSpacesNonAsciiAndLongNamesOpen) {
  const std::string folderName = "写真 フォルダ " + std::string(120, 'x');
  std::filesystem::create_directory(folder / folderName);
  const std::string path = (folder / folderName / (std::string(200, 'p') + " 画像.bmp")).string();
  WriteBmp(path, 16, 16);
  session.Start(path);
  EXPECT_EQ(session.Pixel(100 + 5, 32 + 5), GradientColor(5, 5));
  // The chosen file's folder is where keep files go from now on.
  EXPECT_EQ(std::filesystem::current_path(), folder / folderName);
}

TEST_F(PaintCycleFixture, GetImageAgainRecapturesAndDiscardsWork) {
  session.Start(Picture("a.bmp", 64, 48));
  session.app.Planes().work.red[671 * 960] = 1;
  session.host.QueueOpenAnswer({});  // cancel: the same picture is captured again
  session.Click(50, 30);
  EXPECT_EQ(session.app.Planes().work.red[671 * 960], RedOf(GradientColor(0, 0)));
}

// The picture is decoded again only when its file changes, and then at the
// very next paint: here saved again elsewhere at the same size and within
// the same second, so only the nanoseconds of its time tell.
TEST_F(PaintCycleFixture, ABmpSavedAgainShowsAtTheNextPaint) {
  const std::string path = Picture("a.bmp", 64, 48);
  session.Start(path);
  session.Expose();
  EXPECT_EQ(session.Pixel(100 + 5, 32 + 7), GradientColor(5, 7));
  const auto saved = std::filesystem::last_write_time(path);
  WriteBmp(path, 64, 48, [](int x, int y) { return GradientColor(y, x); });
  std::filesystem::last_write_time(path, saved + std::chrono::nanoseconds(1000));
  session.host.QueueOpenAnswer({});  // cancel: Get Image takes the same file up again
  session.Click(50, 30);
  EXPECT_EQ(session.Pixel(100 + 5, 32 + 7), GradientColor(7, 5));
}

}  // namespace
}  // namespace korvel
