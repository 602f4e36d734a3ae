// Phone, web and scanner photographs in the window: each opens from the
// dialog, upright, fitted into the rows a save keeps, in sRGB.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/app_session.h"
#include "tests/support/photo_formats.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

const ColorRef kRed = Rgb(230, 20, 20);
const ColorRef kBlue = Rgb(20, 20, 230);

// 1000 x 700, red left of the middle and blue right of it.
ColorRef Halves(int x, int) {
  return x < 500 ? kRed : kBlue;
}

bool Near(ColorRef actual, ColorRef expected, int tolerance) {
  return std::abs(RedOf(actual) - RedOf(expected)) <= tolerance &&
         std::abs(GreenOf(actual) - GreenOf(expected)) <= tolerance &&
         std::abs(BlueOf(actual) - BlueOf(expected)) <= tolerance;
}

TEST(PhotoFormatsInTheWindow, EachOpensFittedIntoTheSavedRows) {
  const std::pair<const char*, std::function<testing::Bytes()>> cases[] = {
      {"phone.HEIC", [] { return testing::EncodeHeif(1000, 700, Halves); }},
      {"web.webp", [] { return testing::EncodeWebp(1000, 700, Halves); }},
      {"scan.tif", [] { return testing::EncodeTiff(testing::RgbTiff(1000, 700, Halves)); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    testing::TempFolder folder;
    const std::string path = (folder / name).string();
    testing::WriteBytes(path, make());
    testing::AppSession session;
    session.Start(path);
    EXPECT_EQ(session.host.Title(), std::string(name) + " / コルベルテッサ 4 サンプル veziraraz");
    EXPECT_EQ(session.Shared().SourceWidth, 914);
    EXPECT_EQ(session.Shared().SourceHeight, 640);
    EXPECT_TRUE(Near(session.Pixel(100 + 200, 32 + 300), kRed, 12));
    EXPECT_TRUE(Near(session.Pixel(100 + 700, 32 + 300), kBlue, 12));
    EXPECT_EQ(session.Pixel(100 + 500, 32 + 660), kWhite);  // below the fitted picture
    EXPECT_EQ(session.Pixel(100 + 930, 32 + 300), kWhite);  // beside it
  }
}

}  // namespace
}  // namespace korvel
