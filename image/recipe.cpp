// The recipe file: a first line naming the format and its version, then one
// step a line, `transform name=value ...`, with `#` comments and blank lines.
// Only names and numbers can stand in it, so a recipe can never name a file
// or a command.
#include "image/recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/utf8.h"

namespace korvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// "korvel-recipe 1"
std::string FirstLineText() {
  return std::string(kRecipeFormatName) + " " + std::to_string(kRecipeFormatVersion);
}

std::string LineRefusal(int line, const std::string& reason) {
  return "line " + std::to_string(line) + ": " + reason;
}

// Numbers are written in plain decimals, never with an exponent, as short as
// reads back to the very same double.
std::string NumberText(double value) {
  char text[400];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, written.ptr);
}

// A number is an optional minus, digits, and optionally a point and more
// digits: "54", "-2", "127.25". Anything else (signs, exponents, "inf") is
// not a number here.
std::optional<double> ReadNumber(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > from;
  };
  if (!digits()) return std::nullopt;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!digits()) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  double value = 0;
  const auto read =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (read.ec == std::errc::result_out_of_range) {
    // Too large for a double is out of every range, which the caller says;
    // too small to tell from zero is zero.
    const bool large = text.substr(0, text.find('.')).find_first_not_of("-0") != text.npos;
    const double magnitude = large ? HUGE_VAL : 0.0;
    return text.starts_with('-') ? -magnitude : magnitude;
  }
  if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The line without its comment and the spaces around what is left.
std::string_view Content(std::string_view line) {
  return Trimmed(line.substr(0, line.find('#')));
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const std::size_t from = at;
    while (at < text.size() && !IsSpace(text[at])) ++at;
    if (at > from) words.push_back(text.substr(from, at - from));
  }
  return words;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t from = at;
    // A replacement character stands for a bad sequence unless the text
    // really holds one.
    if (DecodeNextCodepoint(text, at) == kReplacementCharacter &&
        text.substr(from, at - from) != kReplacementBytes) {
      return false;
    }
  }
  return true;
}

// The words as they stand in a refusal: quoted, cut short when long (at a
// character's start), and with control characters shown as '?' so that a
// refusal cannot steer the terminal it is printed on.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  const bool cut = text.size() > kShown;
  if (cut) {
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  std::string shown(text);
  std::replace_if(
      shown.begin(), shown.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, '?');
  return "'" + shown + (cut ? "...'" : "'");
}

std::string ParameterNames(const TransformRule& rule) {
  if (rule.parameters.empty()) return "no parameters";
  std::string names;
  for (const ParameterRule& parameter : rule.parameters) {
    names += (names.empty() ? "" : ", ") + std::string(parameter.name);
  }
  return names;
}

Result<void> ReadFirstLine(std::string_view line) {
  const std::string expected = FirstLineText();
  const std::vector<std::string_view> words = Words(Content(line));
  const auto wrong = [&] {
    return Result<void>::Fail(LineRefusal(1, "a recipe starts with the line '" + expected +
                                                 "'; this file starts with " + Quoted(line)));
  };
  if (words.size() != 2 || words[0] != kRecipeFormatName) return wrong();
  const std::string_view version = words[1];
  const bool digits =
      version.size() <= 9 &&
      std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return wrong();
  const int number = std::stoi(std::string(version));
  if (number > kRecipeFormatVersion) {
    return Result<void>::Fail(LineRefusal(
        1, "the recipe is of version " + std::to_string(number) + ", newer than version " +
               std::to_string(kRecipeFormatVersion) + ", the newest this program reads"));
  }
  if (number < 1) return wrong();
  return Result<void>::Ok();
}

const TransformRule* FindTransform(std::span<const TransformRule> known, std::string_view name) {
  const auto found = std::find_if(known.begin(), known.end(),
                                  [&](const TransformRule& rule) { return rule.name == name; });
  return found == known.end() ? nullptr : &*found;
}

const ParameterRule* FindParameter(const TransformRule& rule, std::string_view name) {
  const auto found =
      std::find_if(rule.parameters.begin(), rule.parameters.end(),
                   [&](const ParameterRule& parameter) { return parameter.name == name; });
  return found == rule.parameters.end() ? nullptr : &*found;
}

// Why `word` (name=value) is not a fitting parameter of the step, or nothing.
std::optional<std::string> ParameterRefusal(const TransformRule& rule, std::string_view word,
                                            const RecipeStep& step, RecipeParameter& parameter) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return Quoted(word) + " is not a parameter; parameters are written name=value";
  }
  const std::string_view name = word.substr(0, equals);
  const std::string_view value = word.substr(equals + 1);
  const ParameterRule* found = FindParameter(rule, name);
  if (found == nullptr) {
    return std::string(rule.name) + " has no parameter " + Quoted(name) + " (it takes " +
           ParameterNames(rule) + ")";
  }
  const bool repeated =
      std::any_of(step.parameters.begin(), step.parameters.end(),
                  [&](const RecipeParameter& given) { return given.name == name; });
  if (repeated) return Quoted(name) + " is given twice";
  const std::optional<double> number = ReadNumber(value);
  if (!number) return Quoted(word) + ": " + Quoted(value) + " is not a number";
  if (found->whole && std::floor(*number) != *number) {
    return Quoted(word) + ": " + std::string(name) + " must be a whole number";
  }
  if (*number < found->min || *number > found->max) {
    return Quoted(word) + " is out of range: " + std::string(name) + " goes from " +
           NumberText(found->min) + " to " + NumberText(found->max);
  }
  parameter = {std::string(name), *number};
  return std::nullopt;
}

Result<RecipeStep> ReadStep(int lineNumber, std::string_view content,
                            std::span<const TransformRule> known) {
  const auto refuse = [&](const std::string& reason) {
    return Result<RecipeStep>::Fail(LineRefusal(lineNumber, reason));
  };
  const std::vector<std::string_view> words = Words(content);
  const TransformRule* rule = FindTransform(known, words[0]);
  if (rule == nullptr) return refuse("unknown transform " + Quoted(words[0]));
  RecipeStep step{std::string(rule->name), {}};
  for (std::size_t i = 1; i < words.size(); ++i) {
    RecipeParameter parameter;
    if (auto reason = ParameterRefusal(*rule, words[i], step, parameter)) return refuse(*reason);
    step.parameters.push_back(std::move(parameter));
  }
  for (const ParameterRule& needed : rule->parameters) {
    const bool given = std::any_of(
        step.parameters.begin(), step.parameters.end(),
        [&](const RecipeParameter& parameter) { return parameter.name == needed.name; });
    if (!given) {
      return refuse(std::string(rule->name) + " needs " + Quoted(needed.name) + " (it takes " +
                    ParameterNames(*rule) + ")");
    }
  }
  return Result<RecipeStep>::Ok(std::move(step));
}

}  // namespace

Result<Recipe> ParseRecipe(std::string_view text, std::span<const TransformRule> known) {
  if (text.size() > kMaxRecipeBytes) {
    return Result<Recipe>::Fail("the file is " + std::to_string(text.size()) +
                                " bytes long; a recipe may have at most " +
                                std::to_string(kMaxRecipeBytes));
  }
  // Some editors put a byte order mark before the first line.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) {
    return Result<Recipe>::Fail(LineRefusal(
        1, "the file is empty; a recipe starts with the line '" + FirstLineText() + "'"));
  }
  Recipe recipe;
  int lineNumber = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kMaxRecipeLineBytes) {
      return Result<Recipe>::Fail(LineRefusal(
          lineNumber, "the line is longer than " + std::to_string(kMaxRecipeLineBytes) + " bytes"));
    }
    if (!IsValidUtf8(line)) {
      return Result<Recipe>::Fail(LineRefusal(lineNumber, "the text is not valid UTF-8"));
    }
    if (lineNumber == 1) {
      const Result<void> first = ReadFirstLine(line);
      if (!first) return Result<Recipe>::Fail(first.error());
      continue;
    }
    const std::string_view content = Content(line);
    if (content.empty()) continue;
    Result<RecipeStep> step = ReadStep(lineNumber, content, known);
    if (!step) return Result<Recipe>::Fail(step.error());
    recipe.steps.push_back(std::move(step.value()));
  }
  return Result<Recipe>::Ok(std::move(recipe));
}

std::string RecipeText(const Recipe& recipe) {
  std::string text = FirstLineText() + "\n";
  for (const RecipeStep& step : recipe.steps) {
    text += step.transform;
    for (const RecipeParameter& parameter : step.parameters) {
      text += " " + parameter.name + "=" + NumberText(parameter.value);
    }
    text += '\n';
  }
  return text;
}

}  // namespace korvel
