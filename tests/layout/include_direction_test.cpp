// Includes run one way: app -> pages -> ui / image -> platform. A page
// folder includes no other page folder, and the tools use no test code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The walk starts from this root, and includes are reported by paths relative to it.
const fs::path kRoot = KORVEL_SOURCE_DIR;

// The top folder of a repository path, and for pages the page's folder.
std::string Layer(const std::string& path) {
  // A path without '/' has find return npos, so substr keeps the whole string.
  const std::string top = path.substr(0, path.find('/'));
  if (top != "pages") return top;
  // "pages/" is six characters, so the next '/' ends the page's folder; "pages/keye/keye_page.h"
  // gives "pages/keye".
  const std::size_t second = path.find('/', 6);
  return path.substr(0, second);
}

// The same-layer test comes first, so a page may include its own folder while being refused every
// other page folder.
bool Allowed(const std::string& from, const std::string& to) {
  if (from == to) return true;
  const bool toPage = to.rfind("pages/", 0) == 0;
  if (from == "platform") return false;
  if (from == "image") return to == "platform";
  if (from == "ui") return to == "image" || to == "platform";
  if (from.rfind("pages/", 0) == 0) return to == "ui" || to == "image" || to == "platform";
  if (from == "app") return toPage || to == "ui" || to == "image" || to == "platform";
  if (from == "tools") return to != "tests";
  return true;  // tests, bench and fuzz may use anything
}

struct Include {
  std::string file;
  int line;
  std::string target;
};

std::vector<Include> ProjectIncludes() {
  // Matches only quoted includes, allowing spaces before and after '#'; angle-bracket headers are
  // never checked.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  // tests, bench and fuzz are not scanned, since Allowed lets them use anything.
  for (const char* folder : {"app", "image", "ui", "pages", "platform", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entry.path());
      std::string text;
      int number = 0;
      while (std::getline(in, text)) {
        ++number;
        std::smatch match;
        if (std::regex_search(text, match, kInclude)) {
          // generic_string uses '/' on every platform, which Layer's splitting relies on.
          found.push_back({fs::relative(entry.path(), kRoot).generic_string(), number, match[1]});
        }
      }
    }
  }
  return found;
}

TEST(IncludeDirection, EveryIncludeRunsTheAllowedWay) {
  const std::vector<Include> includes = ProjectIncludes();
  // If the root were wrong, finding no includes would let the next loop pass with nothing checked;
  // this count stops that.
  ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << kRoot;
  for (const Include& include : includes) {
    // A target with no '/' is a file beside the including one and belongs to no layer.
    if (include.target.find('/') == std::string::npos) continue;  // beside the file
    const std::string from = Layer(include.file);
    const std::string to = Layer(include.target);
    EXPECT_TRUE(Allowed(from, to))
        << include.file << ":" << include.line << " includes " << include.target << " (" << from
        << " may not use " << to << ")";
  }
}

TEST(IncludeDirection, TheRuleRefusesEachWrongWay) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // Each wrong way is matched by allowed ones, so a rule that refused everything would fail too.
  const Case cases[] = {
      {"platform", "app", false},         {"platform", "ui", false},   {"image", "ui", false},
      {"image", "pages/keye", false},     {"ui", "app", false},        {"ui", "pages/top", false},
      {"pages/top", "pages/keye", false}, {"pages/top", "app", false}, {"tools", "tests", false},
      {"app", "pages/keye", true},        {"pages/keye", "ui", true},  {"ui", "image", true},
      {"image", "platform", true},        {"tests", "app", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Allowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
}

TEST(IncludeDirection, LayersNameThePageFolder) {
  EXPECT_EQ(Layer("pages/keye/keye_page.h"), "pages/keye");
  EXPECT_EQ(Layer("ui/controls.h"), "ui");
}

}  // namespace
