// The K.eye page: passes on click, accumulation, reset, keep and save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pages/keye/korvel_eye.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr int kLightButtonY = 170;
constexpr int kBothButtonY = 300;

bool SameCanvas(const PlaneSet& a, const PlaneSet& b) {
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kCanvasPixels; ++i) {
      if (a.Channel(c)[i] != b.Channel(c)[i]) return false;
    }
  }
  return true;
}

struct KeyePageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::unique_ptr<ImagePlanes> expected = std::make_unique<ImagePlanes>();

  KeyePageFixture() {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 320, 240);
    session.Start(path);
    session.OpenPage(kPageKeye);
    expected->work = session.app.Planes().work;
  }
  void ExpectPass(int variant) {
    KorvelEyeSettings settings;
    settings.variant = variant;
    KorvelEyePass(*expected, kCanvasWidth, kCanvasHeight, 16, settings, nullptr);
  }
  const PlaneSet& Work() { return session.app.Planes().work; }
};

TEST_F(KeyePageFixture, EachClickRunsExactlyOnePassOnTheResultSoFar) {
  session.Click(50, kLightButtonY);
  ExpectPass(5);
  EXPECT_TRUE(SameCanvas(Work(), expected->work));
  EXPECT_FALSE(session.State().keye.KeApplyRequest);
  session.Expose();  // a repaint alone runs nothing
  EXPECT_TRUE(SameCanvas(Work(), expected->work));
  session.Click(50, kLightButtonY);
  ExpectPass(5);
  EXPECT_TRUE(SameCanvas(Work(), expected->work));
  // The frame of the result is white on screen.
  EXPECT_EQ(session.Pixel(100, 32), kWhite);
  EXPECT_EQ(session.Pixel(108, 39), kWhite);
}

TEST_F(KeyePageFixture, BothMatchesLightUntilChannelStatisticsExist) {
  session.Click(50, kBothButtonY);
  ExpectPass(5);
  EXPECT_TRUE(SameCanvas(Work(), expected->work));
}

TEST_F(KeyePageFixture, ResetBringsBackTheEntryImageAndKeepsTheVariant) {
  auto entry = std::make_unique<PlaneSet>(Work());
  session.Click(50, 430);  // Dark
  session.Click(50, 430);
  session.Click(50, 70);  // Reset
  EXPECT_TRUE(SameCanvas(Work(), *entry));
  EXPECT_EQ(session.State().keye.KeVariant, kKorvelEyeDark);
  EXPECT_FALSE(session.State().keye.BlindMode);
}

TEST_F(KeyePageFixture, KeepFiveWritesTheImageOnDisplay) {
  session.Click(50, kLightButtonY);
  session.Click(50, 590);
  std::ifstream in("KEEP5.bmp", std::ios::binary);
  std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  const auto& canvas = session.app.CanvasBitmap().bytes;
  EXPECT_TRUE(std::equal(canvas.begin(), canvas.end(), file.begin() + 54));
}

TEST_F(KeyePageFixture, SaveOpensTheDialogAndWritesThePictureArea) {
  session.host.QueueSaveAnswer({folder / "result"});  // the default extension is added
  session.Click(50, 615);
  EXPECT_NE(session.log.str().find("dialog: 名前をつけて保存する"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(folder / "result.bmp"), 54u + 320 * 240 * 3);
}

// Saving an untouched 640 x 480 picture writes it back as shown: the same
// bytes but for its last row and column, which the canvas shows white.
TEST(KeyeSave, UntouchedPictureSavesAsShown) {
  TempFolder folder;
  AppSession session;
  const std::string path = (folder / "in.bmp").string();
  WriteBmp(path, 640, 480);
  session.Start(path);
  session.OpenPage(kPageKeye);
  session.host.QueueSaveAnswer({folder / "out.bmp"});
  session.Click(50, 615);
  std::ifstream inFile(path, std::ios::binary), outFile(folder / "out.bmp", std::ios::binary);
  std::vector<std::uint8_t> in{std::istreambuf_iterator<char>(inFile), {}};
  std::vector<std::uint8_t> out{std::istreambuf_iterator<char>(outFile), {}};
  ASSERT_EQ(out.size(), 921'654u);
  ASSERT_EQ(in.size(), out.size());
  int differing = 0;
  for (int row = 0; row < 480; ++row) {  // stored rows, bottom first
    for (int col = 0; col < 640; ++col) {
      const std::size_t at = 54 + (static_cast<std::size_t>(row) * 640 + col) * 3;
      const bool whitened = row == 0 || col == 639;
      for (int c = 0; c < 3; ++c) {
        const int expected = whitened ? 255 : in[at + c];
        if (out[at + c] != expected) ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(KeyePageFixture, IntroductionShowsOnEntryAndResetMarkExplainsItself) {
  const Surface& window = session.host.Client();
  EXPECT_TRUE(ShowsText(window, 120, 708, kLabelFont12, kBlack,
                        "Ｋ.アイ [<>] (A)画像にコルベルアイ処理をほどこす; "
                        "処理後の画像は内部メモリーに保存される;"));
  session.Click(20, 40);  // the reset mark
  EXPECT_TRUE(ShowsText(window, 120, 708, kLabelFont12, Rgb(100, 100, 32),
                        "リセットマーク [<>] 初期状態に戻るためのスイッチ;"));
}

TEST_F(KeyePageFixture, VariantButtonsEndEveryPaintUnpressed) {
  session.Click(50, kLightButtonY);
  // An unpressed button has its heavy right edge in its own colour.
  EXPECT_EQ(session.Pixel(92, 174), Rgb(240, 200, 210));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

using namespace korvel::testing;

// A headless window that keeps a copy of the client area each time a paint
// shows its progress.
class ProgressRecordingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  std::vector<Surface> shown;

  Painter& BeginPaint() override {
    Painter& painter = HeadlessHost::BeginPaint();
    painter.SetFlushHandler([this] { shown.push_back(Client()); });
    return painter;
  }
};

struct KeyeProgressFixture : ::testing::Test {
  TempFolder folder;
  std::ostringstream log;
  KorvelApplication app;
  ProgressRecordingHost host{app, SharedFonts(), log};

  KeyeProgressFixture() {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 960, 672);
    host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(path)});
    host.Start("start");
    const Point tab = TabSpot(kPageKeye);
    Click(tab.x, tab.y);
  }
  void Click(int x, int y) {
    host.Deliver({MessageKind::LeftButtonDown, x, y});
    host.Deliver({MessageKind::LeftButtonUp, x, y});
  }
};

TEST_F(KeyeProgressFixture, PassShowsTheProcessedPartEvery128Lines) {
  const Surface before = host.Client();
  Click(50, 170);
  ASSERT_EQ(host.shown.size(), 5u);  // after lines 640, 512, 384, 256 and 128
  // After line 384 the rows above window y 320 are done, with the grey
  // line under them; the rest still shows the picture from before.
  const Surface& third = host.shown[2];
  const Surface& after = host.Client();
  EXPECT_EQ(third.At(500, 300), after.At(500, 300));
  EXPECT_NE(before.At(500, 300), after.At(500, 300));
  EXPECT_EQ(third.At(500, 320), Rgb(200, 200, 200));
  EXPECT_EQ(third.At(500, 500), before.At(500, 500));
  EXPECT_EQ(third.At(104, 600), kWhite);  // the frame is white from the start
}

TEST_F(KeyeProgressFixture, BlindPassCoversThePictureWithGreyFromTheTop) {
  const Surface before = host.Client();
  Click(50, 530);  // on cover
  Click(50, 170);
  ASSERT_EQ(host.shown.size(), 40u);       // every 16th line from 672 down to 48
  const Surface& middle = host.shown[20];  // after line 352: window y 352
  EXPECT_EQ(middle.At(500, 200), Rgb(200, 200, 200));
  EXPECT_EQ(middle.At(500, 352), Rgb(200, 200, 200));
  EXPECT_EQ(middle.At(500, 400), before.At(500, 400));
  EXPECT_EQ(middle.At(104, 600), before.At(104, 600));  // not refreshed at all
  EXPECT_EQ(host.Client().At(104, 600), kWhite);
}

// Every pixel of every showing of a pass, with the blind switch and without:
// the result above the line last passed, the grey lines drawn so far, and the
// picture from before, its frame white once the processed part shows.
TEST_F(KeyeProgressFixture, EveryShowingHoldsExactlyWhatThePassHasReached) {
  constexpr ColorRef kGrey = Rgb(200, 200, 200);
  const auto onGreyLine = [](int wx, int wy, int fromLine, int toLine) {
    return wx >= 116 && wx < 1044 && wy >= 704 - fromLine && wy <= 704 - toLine;
  };
  for (const bool blind : {false, true}) {
    SCOPED_TRACE(blind ? "blind" : "showing progress");
    host.shown.clear();
    if (blind) Click(50, 530);  // on cover
    const Surface before = host.Client();
    Click(50, 170);
    const Surface& after = host.Client();
    ASSERT_EQ(host.shown.size(), blind ? 40u : 5u);
    for (std::size_t k = 0; k < host.shown.size(); ++k) {
      // The showing after line y; without the blind switch only that line's
      // grey shows, the rows above it having been shown again since.
      const int y = blind ? 672 - 16 * static_cast<int>(k) : 640 - 128 * static_cast<int>(k);
      int differing = 0;
      for (int wy = 32; wy < 704; ++wy) {
        const int row = 703 - wy;
        for (int wx = 100; wx < 1060; ++wx) {
          const int col = wx - 100;
          ColorRef expected = before.At(wx, wy);
          if (onGreyLine(wx, wy, blind ? 672 : y, y)) {
            expected = kGrey;
          } else if (!blind && row > y) {
            expected = after.At(wx, wy);
          } else if (!blind && (row <= 8 || col <= 8 || col >= 952)) {
            expected = kWhite;
          }
          if (host.shown[k].At(wx, wy) != expected) ++differing;
        }
      }
      EXPECT_EQ(differing, 0) << "showing after line " << y;
    }
  }
}

// After a pass, with the blind switch or without, the window shows the whole
// canvas bitmap and the working planes hold exactly its bytes.
TEST_F(KeyeProgressFixture, PassEndsWithTheResultOnScreenAndInThePlanes) {
  for (bool blind : {false, true}) {
    if (blind) Click(50, 530);  // on cover
    Click(50, 170);
    const Dib& canvas = app.CanvasBitmap();
    const PlaneSet& work = app.Planes().work;
    int differing = 0;
    for (int screenRow = 0; screenRow < kCanvasHeight; ++screenRow) {
      const std::uint8_t* bytes = canvas.ScreenRow(screenRow);
      const std::size_t row = static_cast<std::size_t>(kCanvasHeight - 1 - screenRow);
      for (int x = 0; x < kCanvasWidth; ++x) {
        const std::uint8_t* pixel = bytes + 3 * x;
        const std::size_t at = row * kCanvasWidth + x;
        if (host.Client().At(100 + x, 32 + screenRow) != Rgb(pixel[2], pixel[1], pixel[0]) ||
            work.blue[at] != pixel[0] || work.green[at] != pixel[1] || work.red[at] != pixel[2]) {
          ++differing;
        }
      }
    }
    EXPECT_EQ(differing, 0) << (blind ? "blind" : "showing progress");
  }
}

}  // namespace
}  // namespace korvel
