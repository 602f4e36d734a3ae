// Placeholder until the comment table lands.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "platform/color.h"
namespace korvel {
enum class HelpLanguage { Both, JapaneseOnly, EnglishOnly };
struct HelpCommentText {
  int number;
  HelpLanguage language;
  ColorRef color;
  int lineCount;
  std::array<std::string_view, 4> japanese;
  std::array<std::string_view, 4> english;
};
std::span<const HelpCommentText> AllHelpComments();
const HelpCommentText* FindHelpComment(int number);
}  // namespace korvel
