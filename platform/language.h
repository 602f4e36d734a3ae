// The interface language, and the one place that picks a text by it.
#pragma once

#include <string_view>

namespace korvel {

enum class Language : int { Japanese = 1, English = 2 };

constexpr std::string_view Pick(Language language, std::string_view japanese,
                                std::string_view english) {
  return language == Language::English ? english : japanese;
}

constexpr Language OtherLanguage(Language language) {
  return language == Language::English ? Language::Japanese : Language::English;
}

}  // namespace korvel
