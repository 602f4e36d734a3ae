// The application as one window procedure over its state.
#pragma once

#include <memory>
#include <string_view>

#include "platform/window_host.h"

namespace korvel {

// Shown until the first paint sets the title from the chosen file.
constexpr std::string_view kInitialWindowTitle =
    "コルベルテッサ 4 サンプル / KORVEL TESSA 4 SAMPLE / veziraraz 4.04 Fern Version";

// A new application in its start state: Top page, Japanese, open request set.
std::unique_ptr<WindowProcedure> CreateApplication();

}  // namespace korvel
