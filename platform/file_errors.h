// The reasons a file could not be read or written, said in the interface
// language in words a user can act on.
#pragma once

#include <string>

#include "platform/language.h"

namespace korvel {

// The system's reason for errno value `code`.
std::string DescribeSystemError(int code, Language language);

// A target whose permission bits allow no writing is left untouched.
std::string ReadOnlyTargetReason(Language language);

}  // namespace korvel
