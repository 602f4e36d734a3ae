// The Develop page's own state: the colour operation shown and the comment
// to show at the next paint.
#pragma once

#include "ui/shared_state.h"

namespace korvel {

// The comment of the control clicked last, shown once at the next paint.
enum class DevelopTopic { None, ResetMark, Keep, Save, Exchanges, Reversals };

struct DevelopPageState {
  int DevelopOperation = 0;         // 0 .. 12
  bool DevelopOperationOn = false;  // the image is shown through the operation
  DevelopTopic DevelopCommentSelector = DevelopTopic::None;
  // Entered from the Map page: the first paint develops the view area.
  bool DevelopRequest = false;
};

// Entering the page and the reset mark both return to the plain view and
// drop a pending keep or save; the entry asks for the page's introduction,
// the mark for its own comment.
void ResetDevelopOnEntry(DevelopPageState& page, SharedState& shared);
void ResetDevelopByMark(DevelopPageState& page, SharedState& shared);

// A click on operation k's button: show through it, with the comment on
// exchanges (0 .. 5) or on reversals (6 .. 12).
void SelectColourOperation(DevelopPageState& page, int operation);

}  // namespace korvel
