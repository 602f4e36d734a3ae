// The save-as with its choices as the user meets it: canvas-size PNG and
// JPEG files holding the BMP save's pixels, the full-size save handed the
// chosen file and settings, its refusals told and the canvas size offered
// instead, and the progress panel over the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/picture_formats.h"
#include "platform/whole_file.h"
#include "tests/support/fake_exporter.h"
#include "tests/support/fake_fonts.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"
#include "ui/export_progress.h"
#include "ui/layout.h"
#include "ui/picture_files.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::FakeExporter;
using testing::MessageRecorder;
using testing::TempFolder;

// Reads the whole file as bytes. The tests use it both to compare a save byte for byte and to feed
// the decoder.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Builds the answer the recorder gives back from the save dialog: the full path, the bare file
// name, and the settings {type, quality, recipe flag} with the chosen size. The defaults make a
// canvas-size save at quality 92 without the recipe.
ChosenFile Answer(const fs::path& path, ExportType type, SaveSize size = SaveSize::Canvas,
                  int quality = 92, bool recipe = false) {
  return ChosenFile{path.string(), path.filename().string(), {{type, quality, recipe}, size}};
}

// Each test gets its own temporary folder, host, planes and fake exporter. The host records
// dialogs and message boxes and hands out the answers queued on it. The exporter records every
// full-size call and returns whatever result or band count a test sets.
struct SaveAsChoices : ::testing::Test {
  TempFolder folder;
  MessageRecorder host;
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  FakeExporter exporter;

  // A smooth picture in the 640 x 480 region of a save at view scale 1,
  // with values beyond a byte as the planes may hold them.
  void PaintGradient() {
    // Worked values: red runs from 0 at column 0 to 639*255/640 = 254 at column 639. Green uses
    // 672, so row 479 reaches only 181. Blue runs from 256 up to 256 + (639+479)/8 = 395, so every
    // blue value is past a byte.
    for (int row = 0; row < kCanvasHeight; ++row) {
      for (int col = 0; col < kCanvasWidth; ++col) {
        const std::size_t i = static_cast<std::size_t>(row) * kCanvasWidth + col;
        planes->work.red[i] = col * 255 / 640;
        planes->work.green[i] = row * 255 / 672;
        planes->work.blue[i] = 256 + (col + row) / 8;  // written as its low byte
      }
    }
  }
  // The answer is queued on the host before SaveAs runs, so the dialog SaveAs opens receives it.
  // The region is fixed at view scale 1 and 640 x 480.
  void Save(const ChosenFile& answer, Language language = Language::English) {
    host.saveAnswers.push_back(answer);
    SaveAs(host, language, 1, 640, 480, *planes, &exporter);
  }
  // The picture as the program opens it: bottom-up BGR rows.
  static Dib Decoded(const fs::path& path) {
    // All three formats go through the same full-size decoder, so their pixels compare on one
    // footing. A failed decode records a non-fatal failure and returns an empty Dib, so the size
    // checks after it fail instead of reading nothing.
    const std::vector<std::uint8_t> file = Bytes(path);
    Result<FullSizePicture> picture = DecodeFullSizePicture(file);
    EXPECT_TRUE(picture.ok()) << path << ": " << picture.error();
    return picture ? std::move(picture->upright) : Dib{};
  }
};

// All three answers are canvas size, so no message box is expected and the full-size exporter is
// never called.
TEST_F(SaveAsChoices, CanvasSizePngAndJpegHoldTheBmpSavesPixels) {
  PaintGradient();
  Save(Answer(folder / "out.bmp", ExportType::Bmp));
  Save(Answer(folder / "out.png", ExportType::Png));
  Save(Answer(folder / "out.jpg", ExportType::Jpeg, SaveSize::Canvas, 95));
  EXPECT_TRUE(host.shown.empty());
  EXPECT_TRUE(exporter.calls.empty());
  // The BMP is today's file, byte for byte.
  EXPECT_EQ(Bytes(folder / "out.bmp"), EncodeSaveAs(*planes, SaveAsRegion(1, 640, 480)));

  // The BMP's size is asserted, not just expected, because the byte comparisons that follow depend
  // on it.
  const Dib bmp = Decoded(folder / "out.bmp");
  const Dib png = Decoded(folder / "out.png");
  const Dib jpeg = Decoded(folder / "out.jpg");
  ASSERT_EQ(bmp.width, 640);
  ASSERT_EQ(bmp.height, 480);
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  // PNG is lossless, so its decoded rows must equal the BMP's exactly.
  EXPECT_EQ(png.bytes, bmp.bytes);
  // JPEG is lossy, so it is judged by the mean absolute difference per byte, which must stay under
  // 1.5. Equal sizes are asserted first so the loop can index both buffers.
  ASSERT_EQ(jpeg.bytes.size(), bmp.bytes.size());
  double difference = 0;
  for (std::size_t i = 0; i < bmp.bytes.size(); ++i) {
    difference += std::abs(int{jpeg.bytes[i]} - int{bmp.bytes[i]});
  }
  EXPECT_LT(difference / static_cast<double>(bmp.bytes.size()), 1.5);
  EXPECT_EQ(Bytes(folder / "out.jpg").size() > 1000, true);
}

// The JPEG quality reaches the file: a lower one makes a smaller file.
TEST_F(SaveAsChoices, TheQualityChosenIsTheQualityWritten) {
  PaintGradient();
  Save(Answer(folder / "fine.jpg", ExportType::Jpeg, SaveSize::Canvas, 98));
  Save(Answer(folder / "rough.jpg", ExportType::Jpeg, SaveSize::Canvas, 20));
  // Both saves use one picture, so the size gap comes only from the quality. 98 must give more
  // than twice the bytes of 20.
  EXPECT_GT(fs::file_size(folder / "fine.jpg"), 2 * fs::file_size(folder / "rough.jpg"));
}

TEST_F(SaveAsChoices, TheDialogOffersWhatTheFullSizeSaveOffers) {
  // The offer lists the availability flag, full width, full height and reason. The three calls
  // cover three cases: a refusal carrying the exporter's own reason, no exporter at all with a
  // Japanese session, where the reason comes from the session's language, and an available 6000 x
  // 4000 full size.
  exporter.offer = {false, 0, 0, "the picture has labels drawn into it"};
  SaveAs(host, Language::English, 1, 640, 480, *planes, &exporter);
  SaveAs(host, Language::Japanese, 1, 640, 480, *planes, nullptr);
  exporter.offer = {true, 6000, 4000, ""};
  SaveAs(host, Language::English, 1, 640, 480, *planes, &exporter);
  // No answers are queued here; the test looks only at the three recorded save requests.
  ASSERT_EQ(host.saveRequests.size(), 3u);
  const SaveChoiceOffer& refused = host.saveRequests[0].saveChoices.value();
  EXPECT_FALSE(refused.fullSizeAvailable);
  EXPECT_EQ(refused.fullSizeReason, "the picture has labels drawn into it");
  const SaveChoiceOffer& none = host.saveRequests[1].saveChoices.value();
  EXPECT_FALSE(none.fullSizeAvailable);
  EXPECT_EQ(none.fullSizeReason, "この画面には原寸の保存がありません");
  const SaveChoiceOffer& offered = host.saveRequests[2].saveChoices.value();
  EXPECT_TRUE(offered.fullSizeAvailable);
  EXPECT_EQ(offered.fullWidth, 6000);
  EXPECT_EQ(offered.fullHeight, 4000);
  // The title, filters and default extension stay today's.
  EXPECT_EQ(host.saveRequests[2].title, "SAVE WITH A NAME");
  EXPECT_EQ(host.saveRequests[2].filters.at(0).pattern, "*.bmp");
  EXPECT_EQ(host.saveRequests[2].defaultExtension, "bmp");
}

TEST_F(SaveAsChoices, TheFullSizeGoesToItsSaveWithTheChosenFileAndSettings) {
  // Quality 80 and the recipe flag must reach the exporter's settings unchanged. The calls are
  // recorded in the order of the saves.
  Save(Answer(folder / "big.jpg", ExportType::Jpeg, SaveSize::Full, 80, true));
  Save(Answer(folder / "big.png", ExportType::Png, SaveSize::Full));
  ASSERT_EQ(exporter.calls.size(), 2u);
  EXPECT_EQ(exporter.calls[0].path, folder / "big.jpg");
  EXPECT_EQ(exporter.calls[0].settings.type, ExportType::Jpeg);
  EXPECT_EQ(exporter.calls[0].settings.quality, 80);
  EXPECT_TRUE(exporter.calls[0].settings.recipeBeside);
  EXPECT_EQ(exporter.calls[1].settings.type, ExportType::Png);
  EXPECT_FALSE(exporter.calls[1].settings.recipeBeside);
  EXPECT_TRUE(host.shown.empty());
  // The canvas-size writer left the files to the full-size save.
  EXPECT_FALSE(fs::exists(folder / "big.jpg"));
  EXPECT_FALSE(fs::exists(folder / "big.png"));
}

// The reason is what the fake exporter fails with, and the answer is what the user gives to the
// canvas-size offer. In the told text, {} stands for the file path, and the reason must follow it
// directly.
struct RefusalCase {
  Language language;
  std::string reason;
  MessageBoxAnswer answer;
  const char* caption;
  const char* told;
};

// Each refusal names the file and the reason in the session's language and
// offers the canvas-size picture: No leaves nothing, Yes writes it as the
// chosen type; the program goes on either way.
TEST_F(SaveAsChoices, ARefusedFullSizeSaveSaysWhyAndOffersTheCanvasSize) {
  // The cases cover both languages and both answers, so each language is seen refusing and each
  // answer is seen taken.
  const RefusalCase cases[] = {
      {Language::English, "the original has been changed since it was opened", MessageBoxAnswer::No,
       "Full-size save", "The full-size picture was not saved.\nFile: {}\nReason: "},
      {Language::Japanese, "元の写真が消されています", MessageBoxAnswer::Yes, "原寸の保存",
       "原寸の画像は保存されませんでした。\nファイル: {}\n理由: "},
      {Language::English, "the Gamon composition has no full-size meaning", MessageBoxAnswer::Yes,
       "Full-size save", "The full-size picture was not saved.\nFile: {}\nReason: "},
      {Language::English, "no space left on the device", MessageBoxAnswer::No, "Full-size save",
       "The full-size picture was not saved.\nFile: {}\nReason: "},
  };
  PaintGradient();
  int n = 0;
  for (const RefusalCase& c : cases) {
    // The recorder is emptied per case so the size check counts only this case's message.
    host.shown.clear();
    exporter.answer = Result<void>::Fail(c.reason);
    // A numbered name gives each case its own file, so a No case can check that nothing exists at
    // its path.
    const fs::path path = folder / ("refused " + std::to_string(n++) + ".png");
    host.answers.push_back(c.answer);
    Save(Answer(path, ExportType::Png, SaveSize::Full), c.language);
    ASSERT_EQ(host.shown.size(), 1u) << c.reason;
    EXPECT_EQ(host.shown[0].caption, c.caption);
    std::string told = c.told;
    told.replace(told.find("{}"), 2, path.string());
    // rfind(prefix, 0) == 0 tests that the text starts with the prefix followed by the reason.
    // More may follow, such as the canvas-size offer checked next.
    EXPECT_EQ(host.shown[0].text.rfind(told + c.reason, 0), 0u) << host.shown[0].text;
    EXPECT_NE(host.shown[0].text.find(Pick(c.language, "キャンバスの大きさ", "canvas-size")),
              std::string::npos)
        << host.shown[0].text;
    // Yes writes the 640-wide canvas-size picture at the chosen path as a PNG. No must leave no
    // file there.
    if (c.answer == MessageBoxAnswer::Yes) {
      EXPECT_EQ(Decoded(path).width, 640) << "the canvas-size picture, as a PNG";
    } else {
      EXPECT_FALSE(fs::exists(path));
    }
  }
}

TEST(ExportProgressPanel, ShowsEachPercentOnceAndPutsBackWhatWasUnder) {
  Surface surface(kClientWidth, kClientHeight);
  // Multiplying the index by a large odd constant and keeping 24 bits gives neighbouring pixels
  // different colours, so any pixel restored to the wrong place shows up.
  for (std::size_t i = 0; i < surface.pixels.size(); ++i) {
    surface.pixels[i] = static_cast<ColorRef>(i * 2654435761u & 0xffffff);
  }
  const Surface before = surface;
  testing::FakeFonts fonts(testing::FakeFonts::Glyphs::Blocks);
  Painter painter(surface, fonts);
  int flushes = 0;
  // Counts every time the painter pushes the surface to the window.
  painter.SetFlushHandler([&] { ++flushes; });
  {
    ExportProgressPanel panel(painter, Language::English);
    const Rect area = panel.Area();
    // The panel plus its 4-pixel shadow must lie wholly inside the canvas.
    EXPECT_TRUE(area.left >= kCanvasLeft && area.right + 4 <= kCanvasLeft + kCanvasWidth);
    EXPECT_TRUE(area.top >= kCanvasTop && area.bottom + 4 <= kCanvasTop + kCanvasHeight);
    // This makes 401 calls, from 0/400 to 400/400, but only 101 distinct whole percents. For
    // example, done values 4 to 7 all show 1 percent, and only the first of them flushes.
    for (int done = 0; done <= 400; ++done) panel.Show(done, 400);
    EXPECT_EQ(flushes, 101) << "one showing per whole percent";
    EXPECT_EQ(panel.ShownPercent(), 100);
    EXPECT_NE(surface.pixels, before.pixels);
    // Nothing outside the panel and its shadow was touched.
    for (int y = 0; y < kClientHeight; y += 7) {
      for (int x = 0; x < kClientWidth; x += 7) {
        const bool under =
            x >= area.left && x < area.right + 4 && y >= area.top && y < area.bottom + 4;
        if (!under) {
          ASSERT_EQ(surface.At(x, y), before.At(x, y)) << x << "," << y;
        }
      }
    }
  }
  // Leaving the scope destroys the panel. That must restore every pixel under it and flush once
  // more.
  EXPECT_EQ(surface.pixels, before.pixels);
  EXPECT_EQ(flushes, 102) << "the window shows the picture again at once";
}

// The full-size save's bands drive the panel, which is gone before any
// message about the save.
TEST_F(SaveAsChoices, TheFullSizeSavesProgressShowsOnThePanel) {
  // The surface starts blank, and the blank surface is what must be there again after the save.
  Surface surface(kClientWidth, kClientHeight);
  testing::FakeFonts fonts(testing::FakeFonts::Glyphs::Blocks);
  Painter painter(surface, fonts);
  int flushes = 0;
  painter.SetFlushHandler([&] { ++flushes; });
  ExportProgressPanel panel(painter, Language::Japanese);
  exporter.bands = 3;
  host.saveAnswers.push_back(Answer(folder / "big.jpg", ExportType::Jpeg, SaveSize::Full));
  // The panel is passed into SaveAs, and the fake exporter reports 3 bands. The panel reads -1
  // once it has put the picture back, which SaveAs must do before returning.
  SaveAs(host, Language::Japanese, 1, 640, 480, *planes, &exporter, &panel);
  EXPECT_EQ(flushes, 5) << "0, 33, 66 and 100 percent, then the picture again";
  EXPECT_EQ(panel.ShownPercent(), -1);
  EXPECT_EQ(surface.pixels, Surface(kClientWidth, kClientHeight).pixels);
}

}  // namespace
}  // namespace korvel
