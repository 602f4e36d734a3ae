// The recipe file read and written: good texts give their steps, and every
// bad one is refused with its line and its reason.
#include "image/recipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvel {
namespace {

// Rules of the parser's own, so that these tests hold whatever transforms the
// program knows.
constexpr ParameterRule kCoreParameters[] = {{"start", 0, 255}, {"end", 0, 255}};
// The fourth field set to false lets mean take fractions such as 127.25. The light-core rules
// leave it out, and there start=54.5 is refused as not whole.
constexpr ParameterRule kMeanParameters[] = {{"mean", 0, 255, false}, {"shift", -10, 10}};
// test.plain takes no parameters at all, so any name=value on its line is refused.
const TransformRule kRules[] = {
    {"filter.light_core", kCoreParameters},
    {"test.mean", kMeanParameters},
    {"test.plain", {}},
};

// Binds the tests' own rules, so every case here depends only on kRules.
Result<Recipe> Parse(const std::string& text) {
  return ParseRecipe(text, kRules);
}

// Steps, parameter order and names must match position by position. The signbit check is needed
// because -0.0 == 0.0, so a -0 read back as 0 would otherwise count as equal.
bool SameRecipe(const Recipe& a, const Recipe& b) {
  if (a.steps.size() != b.steps.size()) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const RecipeStep &x = a.steps[i], &y = b.steps[i];
    if (x.transform != y.transform || x.parameters.size() != y.parameters.size()) return false;
    for (std::size_t j = 0; j < x.parameters.size(); ++j) {
      if (x.parameters[j].name != y.parameters[j].name) return false;
      // Bit for bit: a written number reads back as the same double.
      if (std::signbit(x.parameters[j].value) != std::signbit(y.parameters[j].value) ||
          x.parameters[j].value != y.parameters[j].value) {
        return false;
      }
    }
  }
  return true;
}

TEST(RecipeParse, GoodTextsGiveTheirSteps) {
  struct Case {
    const char* text;
    std::vector<std::string> transforms;
  };
  // A missing newline after the header is accepted, and a recipe with no steps gives an empty
  // list.
  const Case cases[] = {
      {"korvel-recipe 1\n", {}},
      {"korvel-recipe 1", {}},
      {"korvel-recipe 1\nfilter.light_core start=54 end=177\n", {"filter.light_core"}},
      // Any order of parameters; spaces and tabs between words.
      {"korvel-recipe 1\n  filter.light_core\tend=177   start=54  \n", {"filter.light_core"}},
      // Comments on their own lines and after a step, blank lines anywhere.
      {"korvel-recipe 1 # made on the Filter page\n\n# the light core\n"
       "filter.light_core start=0 end=255 # all of it\n\n   \ntest.plain\n",
       {"filter.light_core", "test.plain"}},
      // Windows line ends and a byte order mark, as some editors write them.
      {"\xEF\xBB\xBFkorvel-recipe 1\r\ntest.plain\r\n", {"test.plain"}},
      // A step may come twice: a pass applied twice.
      {"korvel-recipe 1\ntest.plain\ntest.plain\n", {"test.plain", "test.plain"}},
      // Fractions where the rule allows them, the range's ends included.
      {"korvel-recipe 1\ntest.mean mean=127.25 shift=-10\ntest.mean mean=255 shift=10\n",
       {"test.mean", "test.mean"}},
      // A whole number may be written with a zero fraction.
      {"korvel-recipe 1\nfilter.light_core start=54.0 end=177.000\n", {"filter.light_core"}},
      // Comments may hold any text.
      {"korvel-recipe 1\n# 明るさの芯 =5 /etc/passwd; rm -rf\n", {}},
  };
  // Each text must parse, and its steps must come back in the order they were written.
  for (const Case& c : cases) {
    const Result<Recipe> recipe = Parse(c.text);
    ASSERT_TRUE(recipe.ok()) << c.text << "\n" << recipe.error();
    std::vector<std::string> transforms;
    for (const RecipeStep& step : recipe->steps) transforms.push_back(step.transform);
    EXPECT_EQ(transforms, c.transforms) << c.text;
  }
}

// Parameters keep the order they were written in (shift before mean), not the order of the rule's
// list.
TEST(RecipeParse, ParametersKeepTheirNamesAndValues) {
  const Result<Recipe> recipe = Parse("korvel-recipe 1\ntest.mean shift=-3 mean=0.1\n");
  ASSERT_TRUE(recipe.ok()) << recipe.error();
  const std::vector<RecipeParameter>& parameters = recipe->steps[0].parameters;
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0].name, "shift");
  EXPECT_EQ(parameters[0].value, -3);
  EXPECT_EQ(parameters[1].name, "mean");
  EXPECT_EQ(parameters[1].value, 0.1);
}

// Each refusal is a substring that must appear in the error, so one case can check only the start
// or only the end of a message.
TEST(RecipeParse, EveryRefusalNamesTheLineAndTheReason) {
  struct Case {
    std::string text;
    const char* refusal;
  };
  const std::string head = "korvel-recipe 1\n";
  // A byte order mark alone counts as an empty file. Version 2 gets its own message, while 0, -1
  // and a number of thirteen nines fall back to the header message. 400 nines parse as a number
  // and fail the range check. The last text is the 16-byte header plus kMaxRecipeBytes newlines,
  // 16 bytes over the limit, which the message gives as 1048592.
  const Case cases[] = {
      {"", "line 1: the file is empty; a recipe starts with the line 'korvel-recipe 1'"},
      {"\xEF\xBB\xBF", "line 1: the file is empty"},
      {"filter.light_core start=1 end=2\n",
       "line 1: a recipe starts with the line 'korvel-recipe 1'"},
      {"# a look\nkorvel-recipe 1\n", "line 1: a recipe starts with the line"},
      {"korvel-recipe\n", "line 1: a recipe starts with the line"},
      {"korvel-recipe one\n", "line 1: a recipe starts with the line"},
      {"korvel-recipe 0\n", "line 1: a recipe starts with the line"},
      {"korvel-recipe -1\n", "line 1: a recipe starts with the line"},
      {"korvel-recipe 1 2\n", "line 1: a recipe starts with the line"},
      {"Korvel-Recipe 1\n", "line 1: a recipe starts with the line"},
      {"korvel-recipe 2\n", "line 1: the recipe is of version 2, newer than version 1, the newest"},
      {"korvel-recipe 9999999999999\n", "line 1: a recipe starts with the line"},
      {head + "\nfilter.glow radius=3\n", "line 3: unknown transform 'filter.glow'"},
      {head + "Filter.Light_core start=1 end=2\n", "line 2: unknown transform"},
      {head + "filter.light_core start=54\n",
       "line 2: filter.light_core needs 'end' (it takes start, end)"},
      {head + "filter.light_core start=1 start=2 end=3\n", "line 2: 'start' is given twice"},
      {head + "filter.light_core start=1 end=2 middle=3\n",
       "line 2: filter.light_core has no parameter 'middle' (it takes start, end)"},
      {head + "test.plain level=1\n", "line 2: test.plain has no parameter 'level' (it takes no"},
      {head + "filter.light_core start=256 end=2\n",
       "line 2: 'start=256' is out of range: start goes from 0 to 255"},
      {head + "filter.light_core start=-1 end=2\n", "line 2: 'start=-1' is out of range"},
      {head + "test.mean mean=255.0001 shift=0\n", "line 2: 'mean=255.0001' is out of range"},
      {head + "test.mean mean=1 shift=" + std::string(400, '9') + "\n",
       "is out of range: shift goes from -10 to 10"},
      {head + "filter.light_core start=54.5 end=2\n",
       "line 2: 'start=54.5': start must be a whole number"},
      {head + "filter.light_core start= end=2\n", "line 2: 'start=': '' is not a number"},
      {head + "filter.light_core start end=2\n",
       "line 2: 'start' is not a parameter; parameters are written name=value"},
      {head + "filter.light_core =5 end=2\n", "line 2: '=5' is not a parameter"},
      {head + "filter.light_core start = 5 end=2\n", "line 2: 'start' is not a parameter"},
      // Only plain decimals are numbers: no signs, exponents, hex or words.
      {head + "filter.light_core start=+5 end=2\n", "'+5' is not a number"},
      {head + "filter.light_core start=5e1 end=2\n", "'5e1' is not a number"},
      {head + "filter.light_core start=0x10 end=2\n", "'0x10' is not a number"},
      {head + "filter.light_core start=.5 end=2\n", "'.5' is not a number"},
      {head + "filter.light_core start=5. end=2\n", "'5.' is not a number"},
      {head + "test.mean mean=nan shift=0\n", "'nan' is not a number"},
      {head + "test.mean mean=inf shift=0\n", "'inf' is not a number"},
      {head + "filter.light_core start=/etc/passwd end=2\n", "'/etc/passwd' is not a number"},
      {head + "filter.light_core start=$(rm) end=2\n", "'$(rm)' is not a number"},
      // Bad UTF-8 is refused on its line, even in a comment.
      {head + "test.plain\n# caf\xE9\n", "line 3: the text is not valid UTF-8"},
      {"korvel-recipe 1\xC0\xAF\n", "line 1: the text is not valid UTF-8"},
      {head + "test.plain\n" + std::string(kMaxRecipeLineBytes + 1, '#') + "\n",
       "line 3: the line is longer than 4096 bytes"},
      {head + std::string(kMaxRecipeBytes, '\n'), "the file is 1048592 bytes long; a recipe may"},
  };
  for (const Case& c : cases) {
    const Result<Recipe> recipe = Parse(c.text);
    // substr(0, 200) keeps the megabyte texts out of the failure output.
    ASSERT_FALSE(recipe.ok()) << c.text.substr(0, 200);
    EXPECT_NE(recipe.error().find(c.refusal), std::string::npos)
        << "text: " << c.text.substr(0, 200) << "\nrefusal: " << recipe.error();
    // Only a file too large to read has no line to name.
    if (c.text.size() <= kMaxRecipeBytes) {
      // rfind with position 0 matches only at the start, so this checks that the message begins
      // with "line ".
      EXPECT_EQ(recipe.error().rfind("line ", 0), 0u) << recipe.error();
    }
  }
}

// The escape sequence and the 300-character word must not come back whole: no ESC byte may appear,
// and the message must stay under 120 bytes.
TEST(RecipeParse, RefusalsShowNoControlCharactersAndStayShort) {
  const Result<Recipe> recipe =
      Parse("korvel-recipe 1\n\x1B[2Jfilter" + std::string(300, 'x') + "\n");
  ASSERT_FALSE(recipe.ok());
  EXPECT_EQ(recipe.error().find('\x1B'), std::string::npos) << recipe.error();
  EXPECT_LT(recipe.error().size(), 120u) << recipe.error();
  // A long word is cut at a character's start, so the message stays UTF-8.
  const Result<Recipe> japanese =
      Parse("korvel-recipe 1\nx" + std::string(32, 'a') + "写真写真写真\n");
  ASSERT_FALSE(japanese.ok());
  // The expected tail is the last kept 'a', two whole three-byte characters, then the ellipsis and
  // the closing quote.
  EXPECT_NE(japanese.error().find("a写真...'"), std::string::npos) << japanese.error();
}

TEST(RecipeText, ReadsBackEqualWithNumbersBitForBit) {
  Recipe recipe;
  // A whole double is written without a fraction, as 54, and -0.0 is written as -0.
  recipe.steps.push_back({"filter.light_core", {{"start", 54}, {"end", 177}}});
  recipe.steps.push_back({"test.mean", {{"mean", 127.1}, {"shift", -0.0}}});
  recipe.steps.push_back({"test.plain", {}});
  recipe.steps.push_back(
      {"test.mean", {{"mean", 1.0 / 3.0}, {"shift", 0}}});  // the longest decimal
  // The largest double below 255 must be written with enough digits to stay below 255 and within
  // mean's range when read back.
  recipe.steps.push_back({"test.mean", {{"mean", std::nextafter(255.0, 0.0)}, {"shift", 10}}});
  recipe.steps.push_back(
      {"test.mean", {{"mean", std::numeric_limits<double>::denorm_min()}, {"shift", -10}}});
  const std::string text = RecipeText(recipe);
  // The header's newline is at index 15, so searching from 17 finds the end of the second line,
  // and the comparison covers the first two lines.
  EXPECT_EQ(text.substr(0, text.find('\n', 17) + 1),
            "korvel-recipe 1\nfilter.light_core start=54 end=177\n");
  EXPECT_NE(text.find("test.mean mean=127.1 shift=-0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("mean=0.3333333333333333 "), std::string::npos) << text;
  // Walks every '=' and takes the value up to the next space or newline. Each value may hold only
  // digits, a minus sign and a point.
  for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
    const std::string value = text.substr(at + 1, text.find_first_of(" \n", at) - at - 1);
    EXPECT_EQ(value.find_first_not_of("-0123456789."), std::string::npos) << value;
  }
  const Result<Recipe> back = Parse(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(SameRecipe(back.value(), recipe)) << text;
}

// An empty recipe is the header line alone, and it parses back with no steps.
TEST(RecipeText, AnEmptyRecipeIsTheFirstLineAlone) {
  EXPECT_EQ(RecipeText({}), "korvel-recipe 1\n");
  const Result<Recipe> back = Parse(RecipeText({}));
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(back->steps.empty());
}

}  // namespace
}  // namespace korvel
