// A full-size save for tests of the dialog's side of it: it offers what it
// is told, records what it is asked to write, steps its progress and answers
// as told, writing nothing itself.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "ui/full_size_export.h"

namespace korvel::testing {

class FakeExporter : public FullSizeExporter {
 public:
  struct Call {
    std::filesystem::path path;
    ExportSettings settings;
  };

  FullSizeOffer offer{true, 4000, 3000, ""};
  Result<void> answer = Result<void>::Ok();
  int bands = 4;
  std::vector<Call> calls;

  FullSizeOffer Offer() const override { return offer; }
  Result<void> Export(const std::filesystem::path& path, const ExportSettings& settings,
                      const ExportProgress& progress) override {
    calls.push_back({path, settings});
    for (int done = 0; done <= bands; ++done) progress(done, bands);
    return answer;
  }
};

}  // namespace korvel::testing
