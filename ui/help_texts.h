// The help comments that pages draw under the image, in Japanese and English.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/color.h"

namespace korvel {

// A few comments exist as two numbers, one per language; the rest carry both.
enum class HelpLanguage { Both, JapaneseOnly, EnglishOnly };

struct HelpCommentText {
  int number;  // 1..82; some numbers are unused
  HelpLanguage language;
  ColorRef color;
  int lineCount;                             // 1..4, drawn 14 pixels apart
  std::array<std::string_view, 4> japanese;  // lines 0..lineCount-1; empty for EnglishOnly
  std::array<std::string_view, 4> english;   // empty for JapaneseOnly
};

// Every comment, sorted by number.
std::span<const HelpCommentText> AllHelpComments();

// nullptr for a number that no comment uses.
const HelpCommentText* FindHelpComment(int number);

}  // namespace korvel
