// The Develop page's resets and its choice of colour operation.
#include "pages/develop/develop_state.h"

#include "pages/develop/colour_operations.h"

namespace korvel {

namespace {

void PlainView(DevelopPageState& page, SharedState& shared) {
  page.DevelopOperation = 0;
  page.DevelopOperationOn = 0;
  shared.KeepRequest = 0;
  shared.SaveAsRequest = 0;
}

}  // namespace

void ResetDevelopOnEntry(DevelopPageState& page, SharedState& shared) {
  PlainView(page, shared);
  shared.PageCommentRequest = kPageDevelop;
}

void ResetDevelopByMark(DevelopPageState& page, SharedState& shared) {
  PlainView(page, shared);
  page.DevelopCommentSelector = kDevelopCommentResetMark;
}

void SelectColourOperation(DevelopPageState& page, int operation) {
  page.DevelopOperationOn = 1;
  page.DevelopOperation = operation;
  page.DevelopCommentSelector =
      operation < kFirstReversal ? kDevelopCommentExchanges : kDevelopCommentReversals;
}

}  // namespace korvel
