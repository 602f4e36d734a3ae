// korvel-tessa's command line: what the window starts with, what prints and
// ends at once, and the mistakes that end it with one line.
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/command_line.h"

namespace korvel {
namespace {

// What one reading of the command line leaves behind. exitNow stays empty when the window is to
// start with options; otherwise it holds the status the program ends with at once.
struct Reading {
  std::optional<int> exitNow;
  StartOptions options;
  std::string out;
  std::string errors;
};

// Fresh streams for each call, so every case sees only what its own arguments printed. The text is
// copied out after ReadStartOptions returns.
Reading Read(const std::vector<std::string>& arguments) {
  Reading reading;
  std::ostringstream out;
  std::ostringstream errors;
  reading.exitNow = ReadStartOptions(arguments, reading.options, out, errors);
  reading.out = out.str();
  reading.errors = errors.str();
  return reading;
}

// None of these may end the program or print anything. When an option is given twice, the later
// one wins: "--lang=ja --lang en" gives English, and "--scale 3 --scale 2" gives 2. With no --lang
// the language is Japanese, and with no --scale the scale stays empty.
TEST(StartOptions, WhatTheWindowStartsWith) {
  struct Case {
    std::vector<std::string> arguments;
    Language language;
    std::optional<std::string> picture;
    std::optional<int> scale;
  };
  const Case cases[] = {
      {{}, Language::Japanese, std::nullopt, std::nullopt},
      {{"photo.jpg"}, Language::Japanese, "photo.jpg", std::nullopt},
      {{"--lang", "en", "写真 1.png"}, Language::English, "写真 1.png", std::nullopt},
      {{"--lang=ja", "--lang", "en"}, Language::English, std::nullopt, std::nullopt},
      {{"p.bmp", "--lang", "ja"}, Language::Japanese, "p.bmp", std::nullopt},
      {{"--scale", "1"}, Language::Japanese, std::nullopt, 1},
      {{"--scale=3", "p.bmp"}, Language::Japanese, "p.bmp", 3},
      {{"--scale", "3", "--scale", "2"}, Language::Japanese, std::nullopt, 2},
      // After "--" a name that looks like an option is a file.
      {{"--", "-odd name.jpg"}, Language::Japanese, "-odd name.jpg", std::nullopt},
      {{"-"}, Language::Japanese, "-", std::nullopt},
  };
  for (const Case& c : cases) {
    const Reading reading = Read(c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    // exitNow must be empty here; the errors are printed with a failure to show why it was not.
    EXPECT_FALSE(reading.exitNow) << shown << ": " << reading.errors;
    EXPECT_EQ(reading.options.language, c.language) << shown;
    EXPECT_EQ(reading.options.picture, c.picture) << shown;
    EXPECT_EQ(reading.options.scale, c.scale) << shown;
    EXPECT_EQ(reading.out + reading.errors, "") << shown;
  }
}

// Help and version end with status 0 and write only to out; the help text must carry the usage
// line and every option.
TEST(StartOptions, HelpAndVersionPrintAndEnd) {
  const Reading help = Read({"--help"});
  EXPECT_EQ(help.exitNow, 0);
  for (const char* part : {"Usage: korvel-tessa [OPTIONS] [FILE]", "--lang ja|en", "--scale N",
                           "--version", "-h,--help", "FILE "}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part << " in\n" << help.out;
  }
  // "-h" must print the very text "--help" prints.
  EXPECT_EQ(Read({"-h"}).out, help.out);
  // Whatever follows, help wins over a picture to open.
  EXPECT_EQ(Read({"photo.jpg", "--help"}).exitNow, 0);

  const Reading version = Read({"--version"});
  EXPECT_EQ(version.exitNow, 0);
  // One version line plus a newline, beginning with the program name and major version 4.
  EXPECT_EQ(version.out, VersionLine("korvel-tessa") + "\n");
  EXPECT_EQ(version.out.rfind("korvel-tessa 4.", 0), 0u) << version.out;
  EXPECT_EQ(help.errors + version.errors, "");
}

// Unknown options, bad or missing values, and a second file name are each a mistake, and the
// second file is the one named.
TEST(StartOptions, AMistakeIsOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string named;  // what the line must name
  };
  const Case cases[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"-x", "p.bmp"}, "-x"},
      {{"--lang", "fr"}, "fr"},
      {{"--lang", "2"}, "2"},
      {{"--lang"}, "--lang"},
      {{"--scale", "0"}, "0"},
      {{"--scale", "4"}, "4"},
      {{"--scale", "two"}, "two"},
      {{"--scale"}, "--scale"},
      {{"a.jpg", "b.jpg"}, "b.jpg"},
  };
  for (const Case& c : cases) {
    const Reading reading = Read(c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(reading.exitNow, kCommandLineMistake) << shown;
    EXPECT_EQ(reading.out, "") << shown;
    EXPECT_EQ(reading.errors.rfind("korvel-tessa: ", 0), 0u) << shown << ": " << reading.errors;
    // Exactly one newline, and it is the last character, so the message is a single whole line.
    EXPECT_EQ(std::count(reading.errors.begin(), reading.errors.end(), '\n'), 1) << reading.errors;
    EXPECT_EQ(reading.errors.back(), '\n') << reading.errors;
    EXPECT_NE(reading.errors.find(c.named), std::string::npos) << shown << ": " << reading.errors;
    EXPECT_NE(reading.errors.find("korvel-tessa --help"), std::string::npos) << reading.errors;
  }
  // The status is pinned to 2 so scripts can rely on its value.
  EXPECT_EQ(kCommandLineMistake, 2);
}

}  // namespace
}  // namespace korvel
