// The Develop page's resets and its choice of colour operation.
#include "pages/develop/develop_state.h"

#include "pages/develop/colour_operations.h"

namespace korvel {

namespace {

// Both resets go through here, so the two cannot drift apart on what the plain view means or which
// pending requests they drop.
void PlainView(DevelopPageState& page, SharedState& shared) {
  // DevelopOperationOn, not this number, decides whether the image is shown through an operation;
  // 0 is only the value left while none is on.
  page.DevelopOperation = 0;
  page.DevelopOperationOn = false;
  shared.KeepRequest = false;
  shared.SaveAsRequest = false;
}

}  // namespace

void ResetDevelopOnEntry(DevelopPageState& page, SharedState& shared) {
  PlainView(page, shared);
  shared.PageCommentRequest = CommentRequest::DevelopIntroduction;
}

void ResetDevelopByMark(DevelopPageState& page, SharedState& shared) {
  PlainView(page, shared);
  page.DevelopCommentSelector = DevelopTopic::ResetMark;
}

void SelectColourOperation(DevelopPageState& page, int operation) {
  page.DevelopOperationOn = true;
  page.DevelopOperation = operation;
  // Operations below kFirstReversal get the exchanges comment and the rest get the reversals one.
  // The operation number itself is stored as given.
  page.DevelopCommentSelector =
      operation < kFirstReversal ? DevelopTopic::Exchanges : DevelopTopic::Reversals;
}

}  // namespace korvel
