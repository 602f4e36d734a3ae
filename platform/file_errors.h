// The reasons a file could not be read or written, said in the interface
// language, and the messages that carry them to the user.
#pragma once

#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/window_host.h"

namespace korvel {

// The system's reason for errno value `code`, in words a user can act on.
std::string DescribeSystemError(int code, Language language);

// A target whose permission bits allow no writing is left untouched.
std::string ReadOnlyTargetReason(Language language);
// A keep file shorter than a canvas picture.
std::string ShortKeepFileReason(long long size, Language language);

// The write-failure message: its fixed caption and text, then (in English
// mode) an English sentence, then the file and the reason.
void ShowWriteFailure(WindowHost& host, Language language, std::string_view path,
                      std::string_view reason);
// The same for a keep file that could not be read.
void ShowReadFailure(WindowHost& host, Language language, std::string_view path,
                     std::string_view reason);

}  // namespace korvel
