// Finding an installed font file by family name through fontconfig.
#pragma once

#include <string>

#include "platform/result.h"

namespace korvel {

struct FontFile {
  std::string path;
  int index = 0;  // face index inside a collection file
};

// The file of the face whose family is exactly `family`. fontconfig always
// offers some substitute for an unknown name, so the match is checked and a
// substitute is refused with a message naming the family and the Debian
// package that provides it.
Result<FontFile> FindFontFile(const std::string& family, const std::string& package);

}  // namespace korvel
