// The pages whose changes to the picture are not recorded as steps: being
// on one ends the picture's history, so that the full-size save never
// writes a picture that lacks what such a page did.
#pragma once

#include <optional>

#include "image/picture_history.h"

namespace korvel {

// Why the page ends a history, or nothing for a page whose every change is
// a recorded step (or that changes nothing).
std::optional<HistoryEnd> PageEndsHistory(int pageId);

}  // namespace korvel
