// The application as one window procedure over its state.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/window_host.h"

namespace korvel {

// Shown until the first paint sets the title from the chosen file.
constexpr std::string_view kInitialWindowTitle =
    "コルベルテッサ 4 サンプル / KORVEL TESSA 4 SAMPLE / veziraraz 4.04 Fern Version";

// What a start may change of the start state: the interface language, and a
// picture that answers the first open request in place of the dialog.
struct ApplicationStart {
  Language language = Language::Japanese;
  std::optional<ChosenFile> firstPicture;
};

// A new application in its start state: Top page, the start's language
// (Japanese unless told), open request set.
std::unique_ptr<WindowProcedure> CreateApplication(const ApplicationStart& start = {});

}  // namespace korvel
