// The Develop page's resets and its choice of colour operation.
#include "pages/develop/develop_state.h"

#include "pages/develop/colour_operations.h"

namespace korvel {

void ResetDevelopOnEntry(DevelopPageState& page) {
  page.DevelopOperation = 0;
  page.DevelopOperationOn = 0;
}

void ResetDevelopByMark(DevelopPageState& page) {
  ResetDevelopOnEntry(page);
  page.DevelopCommentSelector = kDevelopCommentResetMark;
}

void SelectColourOperation(DevelopPageState& page, int operation) {
  page.DevelopOperationOn = 1;
  page.DevelopOperation = operation;
  page.DevelopCommentSelector =
      operation < kFirstReversal ? kDevelopCommentExchanges : kDevelopCommentReversals;
}

}  // namespace korvel
