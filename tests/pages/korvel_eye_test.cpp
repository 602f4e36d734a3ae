// The Korvel Eye pass: known grey levels, single-pixel glows, the white frame,
// the order of progress reports, and equality with the direct form.
#include "pages/keye/korvel_eye.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/korvel_eye_reference.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

constexpr int kW = kCanvasWidth;
constexpr int kH = kCanvasHeight;
constexpr int kPageWindow = 16;

KorvelEyeSettings Variant(int variant, int median = 0) {
  return {.variant = variant,
          .limitLevel = 2,
          .medianBlue = median,
          .medianGreen = median,
          .medianRed = median};
}

class KorvelEyeTest : public ::testing::Test {
 protected:
  void FillWork(int value) {
    for (int c = 0; c < 3; ++c) planes->work.Channel(c).fill(value);
  }
  void SetWork(int x, int y, int value) {
    for (int c = 0; c < 3; ++c) planes->work.Channel(c)[y * kW + x] = value;
  }
  int Work(int x, int y, int c = 0) const { return planes->work.Channel(c)[y * kW + x]; }
  void Pass(const KorvelEyeSettings& settings) {
    KorvelEyePass(*planes, kW, kH, kPageWindow, settings, nullptr);
  }
  // One line through the middle of a uniform snapshot: every window there lies
  // wholly inside the grey.
  int LineOnGrey(int value, const KorvelEyeSettings& settings) {
    for (int c = 0; c < 3; ++c) planes->saved.Channel(c).fill(value);
    KorvelEyeLine(*planes, kW, kH, kPageWindow, 336, settings);
    return Work(480, 336);
  }

  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
};

TEST_F(KorvelEyeTest, UniformGreyLevels) {
  const struct {
    int variant, median, grey, expected;
  } cases[] = {
      {kKorvelEyeLight, 0, 0, 0},      {kKorvelEyeLight, 0, 20, 24},
      {kKorvelEyeLight, 0, 40, 46},    {kKorvelEyeLight, 0, 100, 115},
      {kKorvelEyeLight, 0, 200, 230},  {kKorvelEyeLight, 0, 255, 255},
      {kKorvelEyeDark, 0, 0, 0},       {kKorvelEyeDark, 0, 100, 76},
      {kKorvelEyeDark, 0, 200, 191},   {kKorvelEyeDark, 0, 230, 224},
      {kKorvelEyeDark, 0, 255, 255},   {kKorvelEyeBoth, 128, 100, 95},
      {kKorvelEyeBoth, 128, 128, 128}, {kKorvelEyeBoth, 128, 150, 153},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineOnGrey(c.grey, Variant(c.variant, c.median)), c.expected)
        << "variant " << c.variant << " median " << c.median << " grey " << c.grey;
  }
}

TEST_F(KorvelEyeTest, BothWithZeroMediansIsLight) {
  for (int grey : {0, 20, 40, 100, 200, 255}) {
    EXPECT_EQ(LineOnGrey(grey, Variant(kKorvelEyeBoth, 0)),
              LineOnGrey(grey, Variant(kKorvelEyeLight)))
        << "grey " << grey;
  }
}

TEST_F(KorvelEyeTest, WhitePixelOnBlackGlowsUnderLight) {
  FillWork(0);
  SetWork(480, 336, 255);
  Pass(Variant(kKorvelEyeLight));
  // Everything in the computed area is 0 except this cross and its diagonals.
  for (int y = 9; y <= 663; ++y) {
    for (int x = 9; x <= 951; ++x) {
      const int dx = std::abs(x - 480), dy = std::abs(y - 336);
      int expected = 0;
      if (dx + dy == 0) expected = 255;
      if (dx + dy == 1) expected = 5;
      if (dx + dy == 2) expected = 1;  // two away in a line, or diagonal
      ASSERT_EQ(Work(x, y, 1), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST_F(KorvelEyeTest, BlackPixelOnWhiteShadowsUnderDark) {
  FillWork(255);
  SetWork(480, 336, 0);
  Pass(Variant(kKorvelEyeDark));
  EXPECT_EQ(Work(480, 336), 0);
  const int along[] = {249, 253, 254, 254, 255};
  for (int d = 1; d <= 5; ++d) {
    EXPECT_EQ(Work(480 + d, 336), along[d - 1]) << "right " << d;
    EXPECT_EQ(Work(480 - d, 336), along[d - 1]) << "left " << d;
  }
}

bool FrameIsWhite(const ImagePlanes& planes) {
  for (int c = 0; c < 3; ++c) {
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool frame = y <= 8 || y >= 664 || x <= 8 || x >= 952;
        if (frame && planes.work.Channel(c)[y * kW + x] != 255) return false;
      }
    }
  }
  return true;
}

TEST_F(KorvelEyeTest, FrameIsWhiteAfterAnyPassOrLine) {
  sample::FillPhotoLike(planes->work, kW, kH);
  Pass(Variant(kKorvelEyeDark));
  EXPECT_TRUE(FrameIsWhite(*planes));
  // A single line, even one outside the computed rows, whitens the whole frame.
  for (int y : {kH, 300, 0}) {
    FillWork(3);
    KorvelEyeLine(*planes, kW, kH, kPageWindow, y, Variant(kKorvelEyeLight));
    EXPECT_TRUE(FrameIsWhite(*planes)) << "line " << y;
  }
}

TEST_F(KorvelEyeTest, LineWritesOnlyItsRowAndTheFrame) {
  sample::FillPhotoLike(planes->saved, kW, kH);
  FillWork(77);
  KorvelEyeLine(*planes, kW, kH, kPageWindow, 300, Variant(kKorvelEyeLight));
  auto expected = std::make_unique<ImagePlanes>(*planes);
  reference::DirectLine(*expected, kW, kH, reference::BuildDirectKernel(kPageWindow), 300,
                        Variant(kKorvelEyeLight));
  for (int y = 9; y <= 663; ++y) {
    for (int x = 9; x <= 951; ++x) {
      ASSERT_EQ(Work(x, y), y == 300 ? expected->work.blue[y * kW + x] : 77) << x << ", " << y;
    }
  }
}

// Records every report and checks that the frame is white from the first line on.
class RecordingProgress : public KorvelEyeProgress {
 public:
  explicit RecordingProgress(const ImagePlanes& planes) : planes_(planes) {}
  void BeforeLine(int y) override { events.emplace_back('B', y); }
  void AfterLine(int y) override {
    events.emplace_back('A', y);
    if (events.size() == 2) frameWhiteAfterFirstLine = FrameIsWhite(planes_);
  }
  std::vector<std::pair<char, int>> events;
  bool frameWhiteAfterFirstLine = false;

 private:
  const ImagePlanes& planes_;
};

TEST_F(KorvelEyeTest, ReportsEveryLineFromAboveThePictureDown) {
  FillWork(100);
  RecordingProgress progress(*planes);
  KorvelEyePass(*planes, kW, kH, kPageWindow, Variant(kKorvelEyeLight), &progress);
  std::vector<std::pair<char, int>> expected;
  for (int y = kH; y >= 0; --y) {
    expected.emplace_back('B', y);
    expected.emplace_back('A', y);
  }
  EXPECT_EQ(progress.events, expected);
  EXPECT_TRUE(progress.frameWhiteAfterFirstLine);
}

// On several threads: every report on the thread that runs the pass, in order,
// and every row above the reported line already holds its final values, so a
// showing never catches a half-computed row.
class FinishedRowsProgress : public KorvelEyeProgress {
 public:
  FinishedRowsProgress(const ImagePlanes& planes, const PlaneSet& result)
      : planes_(planes), result_(result) {}
  void BeforeLine(int y) override { Check(y + 1); }
  void AfterLine(int y) override {
    Check(y);
    ++lines;
  }
  int lines = 0;
  int unfinishedRowsSeen = 0;
  bool offThread = false;

 private:
  // Rows from..kH-1 must be final; comparing them all at every line would take
  // minutes under the sanitizers, so only the rows of the last band finished.
  void Check(int from) {
    offThread = offThread || std::this_thread::get_id() != caller_;
    for (int row = from; row < std::min(from + 20, kH); ++row) {
      for (int c = 0; c < 3; ++c) {
        const std::int32_t* got = planes_.work.Channel(c).data() + row * kW;
        const std::int32_t* want = result_.Channel(c).data() + row * kW;
        if (!std::equal(got, got + kW, want)) ++unfinishedRowsSeen;
      }
    }
  }

  const ImagePlanes& planes_;
  const PlaneSet& result_;
  const std::thread::id caller_ = std::this_thread::get_id();
};

TEST_F(KorvelEyeTest, ReportsOnlyFinishedRowsOnSeveralThreads) {
  sample::FillPhotoLike(planes->work, kW, kH);
  auto single = std::make_unique<ImagePlanes>(*planes);
  KorvelEyePass(*single, kW, kH, kPageWindow, Variant(kKorvelEyeDark), nullptr);
  WorkerPool pool(3);
  FinishedRowsProgress progress(*planes, single->work);
  KorvelEyePass(*planes, kW, kH, kPageWindow, Variant(kKorvelEyeDark), &progress, pool);
  EXPECT_EQ(progress.lines, kH + 1);
  EXPECT_EQ(progress.unfinishedRowsSeen, 0);
  EXPECT_FALSE(progress.offThread);
  RecordingProgress order(*planes);
  KorvelEyePass(*planes, kW, kH, kPageWindow, Variant(kKorvelEyeDark), &order, pool);
  ASSERT_EQ(order.events.size(), 2u * (kH + 1));
  for (int i = 0; i <= kH; ++i) {
    ASSERT_EQ(order.events[2 * i], std::make_pair('B', kH - i));
    ASSERT_EQ(order.events[2 * i + 1], std::make_pair('A', kH - i));
  }
  EXPECT_TRUE(order.frameWhiteAfterFirstLine);
}

// Compares the pass with the direct form on the given rows, each over the whole
// width (the direct form is far too slow for whole canvases under the
// sanitizers).
void ExpectRowsMatchDirectForm(const PlaneSet& picture, int n, const KorvelEyeSettings& s,
                               const std::vector<int>& rows, int tolerance = 0, int threads = 1) {
  auto planes = std::make_unique<ImagePlanes>();
  planes->work = picture;
  WorkerPool pool(threads);
  KorvelEyePass(*planes, kW, kH, n, s, nullptr, pool);
  auto expected = std::make_unique<ImagePlanes>();
  expected->saved = picture;
  const reference::DirectKernel kernel = reference::BuildDirectKernel(n);
  int mismatches = 0;
  for (int y : rows) {
    reference::DirectLine(*expected, kW, kH, kernel, y, s);
    for (int c = 0; c < 3; ++c) {
      for (int x = 0; x < kW; ++x) {
        const int got = planes->work.Channel(c)[y * kW + x];
        const int want = expected->work.Channel(c)[y * kW + x];
        if (std::abs(got - want) > tolerance && ++mismatches <= 5) {
          ADD_FAILURE() << "n " << n << " variant " << s.variant << " threads " << threads
                        << " at (" << x << ", " << y << ") channel " << c << ": " << got << " vs "
                        << want;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The first two and last two computed rows and every rowStep-th row between.
void ExpectPassMatchesDirectForm(const PlaneSet& picture, int n, const KorvelEyeSettings& s,
                                 int tolerance = 0, int rowStep = 23) {
  const int h = n / 2;
  std::vector<int> rows = {h + 1, h + 2, kH - h - 2, kH - h - 1};
  for (int y = h + 3; y < kH - h - 2; y += rowStep) rows.push_back(y);
  ExpectRowsMatchDirectForm(picture, n, s, rows, tolerance);
}

class KorvelEyeEqualityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    photo = std::make_unique<PlaneSet>();
    sample::FillPhotoLike(*photo, kW, kH);
  }
  static void TearDownTestSuite() { photo.reset(); }
  static std::unique_ptr<PlaneSet> photo;
};
std::unique_ptr<PlaneSet> KorvelEyeEqualityTest::photo;

KorvelEyeSettings OddMedians(int variant) {
  return {
      .variant = variant, .limitLevel = 2, .medianBlue = 97, .medianGreen = 131, .medianRed = 160};
}

TEST_F(KorvelEyeEqualityTest, EveryVariantOnAPhoto) {
  for (int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
    ExpectPassMatchesDirectForm(*photo, kPageWindow, OddMedians(variant));
  }
}

// The threads share the rows out in bands of 16 from the top; the rows on
// either side of every other band edge, each computed by whichever thread took
// its band, read the same snapshot and must come out as the direct form.
TEST_F(KorvelEyeEqualityTest, EveryVariantOnTwoThreads) {
  std::vector<int> rows;
  for (int y = kH - 1 - 16; y > 8; y -= 32) {
    rows.push_back(y);
    rows.push_back(y + 1);
  }
  for (int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
    ExpectRowsMatchDirectForm(*photo, kPageWindow, OddMedians(variant), rows, 0, 2);
  }
}

// Every cell of the planes, the snapshot and what lies beyond the picture
// included, for pictures smaller than the canvas, whose last band is short.
TEST_F(KorvelEyeEqualityTest, EveryValueOfSmallPicturesOnOneAndSeveralThreads) {
  const struct { int width, height; } sizes[] = {{61, 45}, {40, 17}, {17, 33}};
  auto start = std::make_unique<ImagePlanes>();
  start->work = *photo;
  auto expected = std::make_unique<ImagePlanes>();
  auto planes = std::make_unique<ImagePlanes>();
  for (const auto& size : sizes) {
    for (int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
      *expected = *start;
      reference::DirectPass(*expected, size.width, size.height, kPageWindow, OddMedians(variant));
      for (int threads : {1, 3}) {
        *planes = *start;
        WorkerPool pool(threads);
        KorvelEyePass(*planes, size.width, size.height, kPageWindow, OddMedians(variant), nullptr,
                      pool);
        for (int c = 0; c < 3; ++c) {
          EXPECT_TRUE(planes->work.Channel(c) == expected->work.Channel(c) &&
                      planes->saved.Channel(c) == expected->saved.Channel(c))
              << size.width << " x " << size.height << " variant " << variant << " threads "
              << threads << " channel " << c;
        }
      }
    }
  }
}

// The whole canvas, every value, several threads against one.
TEST_F(KorvelEyeEqualityTest, SeveralThreadsGiveEveryValueOfOne) {
  for (int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
    auto one = std::make_unique<ImagePlanes>();
    one->work = *photo;
    auto several = std::make_unique<ImagePlanes>(*one);
    KorvelEyePass(*one, kW, kH, kPageWindow, OddMedians(variant), nullptr);
    WorkerPool pool(4);
    KorvelEyePass(*several, kW, kH, kPageWindow, OddMedians(variant), nullptr, pool);
    for (int c = 0; c < 3; ++c) {
      EXPECT_TRUE(one->work.Channel(c) == several->work.Channel(c)) << variant << ", " << c;
      EXPECT_TRUE(one->saved.Channel(c) == several->saved.Channel(c)) << variant << ", " << c;
    }
  }
}

TEST_F(KorvelEyeEqualityTest, OtherWindowSizes) {
  // Power-of-two halves up to 8 keep every weight and sum exact, so the results
  // are identical; otherwise the order of the additions may move a sum lying
  // right on an integer by one unit.
  const struct { int n, tolerance; } cases[] = {{2, 0}, {8, 0}, {12, 1}, {30, 1}};
  for (const auto& c : cases) {
    ExpectPassMatchesDirectForm(*photo, c.n, OddMedians(kKorvelEyeBoth), c.tolerance, 61);
  }
}

TEST_F(KorvelEyeEqualityTest, ValuesOutsideBytes) {
  // Planes that no bitmap produces, still within the range where every sum is
  // exact, take the 64-bit path and must agree all the same.
  auto wide = std::make_unique<PlaneSet>(*photo);
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kW * kH; ++i) wide->Channel(c)[i] = wide->Channel(c)[i] * 80 - 3000;
  }
  for (int variant : {kKorvelEyeBoth, kKorvelEyeDark}) {
    ExpectPassMatchesDirectForm(*wide, kPageWindow, OddMedians(variant), 0, 41);
  }
}

TEST_F(KorvelEyeEqualityTest, OneRowOutsideBytes) {
  // At the centre weight these values would overflow 32-bit column sums: the
  // pass, and a single line whose window reaches row 300, must leave the byte
  // path, while a line clear of it may keep it.
  auto picture = std::make_unique<PlaneSet>(*photo);
  for (int x = 0; x < kW; ++x) picture->green[300 * kW + x] = 10'000 + x;
  const KorvelEyeSettings dark = OddMedians(kKorvelEyeDark);
  std::vector<int> rows;
  for (int y = 290; y <= 310; ++y) rows.push_back(y);
  ExpectRowsMatchDirectForm(*picture, kPageWindow, dark, rows);

  auto planes = std::make_unique<ImagePlanes>();
  planes->saved = *picture;
  auto expected = std::make_unique<ImagePlanes>(*planes);
  const reference::DirectKernel kernel = reference::BuildDirectKernel(kPageWindow);
  for (int y : {300, 307, 320}) {
    KorvelEyeLine(*planes, kW, kH, kPageWindow, y, dark);
    reference::DirectLine(*expected, kW, kH, kernel, y, dark);
    for (int x = 0; x < kW; ++x) {
      ASSERT_EQ(planes->work.green[y * kW + x], expected->work.green[y * kW + x]) << x << ", " << y;
    }
  }
}

TEST_F(KorvelEyeTest, ExtremeValuesStillGiveBytes) {
  for (int i = 0; i < kW * kH; ++i) {
    const int value = (i % 3 == 0) ? INT32_MAX : (i % 3 == 1 ? INT32_MIN : 128);
    for (int c = 0; c < 3; ++c) planes->work.Channel(c)[i] = value;
  }
  for (int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
    Pass(Variant(variant, 255));
    for (int c = 0; c < 3; ++c) {
      for (int i = 0; i < kW * kH; ++i) {
        const int v = planes->work.Channel(c)[i];
        ASSERT_TRUE(v >= 0 && v <= 255) << i;
      }
    }
  }
}

}  // namespace
}  // namespace korvel
