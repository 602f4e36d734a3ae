// Page links that do nothing, for tests of one page's controls alone.
#pragma once

#include "ui/page_context.h"

namespace korvel::testing {

class NoLinks : public PageLinks {
 public:
  void ResetFilterCoreAndPower() override {}
  void ClearKeyeBlindMode() override {}
  void CancelKeyePass() override {}
  void EnterPage(PageContext&, int) override {}
  void RequestMapViewAreaComment() override {}
  void RequestMapFineMoveComment() override {}
};

}  // namespace korvel::testing
