// What the open dialog asks for: its title, filters and default extension.
#pragma once

#include "platform/language.h"
#include "platform/window_host.h"

namespace korvel {

// The pictures that open (BMP, JPEG, PNG) are listed first and selected; the
// BMP and all-files filters follow. Only the first filter's label follows the
// interface language.
FileDialogRequest OpenDialogRequest(Language language);

}  // namespace korvel
