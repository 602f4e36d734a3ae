// fontconfig lookup of a face by family, refusing substitutes.
#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace korvel {
namespace {

// Lets a unique_ptr destroy a fontconfig pattern on every return path.
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The same for the configuration, which each lookup loads afresh and frees on return.
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

// fontconfig hands out strings as unsigned FcChar8, which the std::string comparisons and
// concatenations need as char.
const char* AsChars(const FcChar8* text) {
  return reinterpret_cast<const char*>(text);
}

// A face lists its family in several languages ("IPAGothic", "IPAゴシック");
// any of them naming the family exactly is a real match.
bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  // Index i walks the family values until fontconfig has no more. The comparison is exact and
  // case-sensitive.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (family == AsChars(name)) return true;
  }
  return false;
}

std::string FirstFamily(FcPattern* match) {
  FcChar8* name = nullptr;
  // The "nothing" fallback and the quoted name both fit the "offered ... instead" wording of
  // Missing.
  if (FcPatternGetString(match, FC_FAMILY, 0, &name) != FcResultMatch) return "nothing";
  return std::string("'") + AsChars(name) + "'";
}

std::string Missing(const std::string& family, const std::string& package,
                    const std::string& offered) {
  // For example: font 'IPAGothic' is not installed (fontconfig offered 'DejaVu Sans' instead);
  // install the Debian package fonts-ipafont-gothic.
  return "font '" + family + "' is not installed (fontconfig offered " + offered +
         " instead); install the Debian package " + package;
}

}  // namespace

Result<FontFile> FindFontFile(const std::string& family, const std::string& package) {
  ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) return Result<FontFile>::Fail("fontconfig could not load its configuration");
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Configuration and default substitution fill in the pattern before FcFontMatch, which expects
  // both to have been applied.
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
  // A null match gives the same missing-font message, with "nothing" offered.
  if (!match) return Result<FontFile>::Fail(Missing(family, package, "nothing"));
  if (!HasFamily(match.get(), family)) {
    return Result<FontFile>::Fail(Missing(family, package, FirstFamily(match.get())));
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return Result<FontFile>::Fail("fontconfig gave no file for font '" + family + "'");
  }
  int index = 0;
  // The return value is ignored: with no FC_INDEX, index stays 0, the file's first face.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The path is copied into FontFile's std::string here, before match is destroyed along with the
  // string it owns.
  return Result<FontFile>::Ok(FontFile{AsChars(file), index});
}

}  // namespace korvel
