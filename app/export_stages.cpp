// The whole-picture steps first, each on the picture made so far; then the
// per-pixel rest in bands.
#include "app/export_stages.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace korvel {
namespace {

// A step needs the whole picture when its transform has a whole function.
bool IsWhole(const BoundStep& bound) {
  return bound.transform->whole != nullptr;
}

// Progress over several stages told as one count, so that the bar the user
// watches never runs back: each stage has an equal share.
class StagedProgress {
 public:
  // Holds progress by reference, and its stage callbacks hold this, so it must outlive them.
  StagedProgress(const ExportProgress& progress, int stages)
      : progress_(progress), stages_(stages) {}

  ExportProgress Stage(int stage) const {
    if (!progress_) return {};
    return [this, stage](int done, int total) {
      // A stage with no count reports nothing instead of dividing by zero.
      if (total <= 0) return;
      // With 2 whole steps there are 3 stages over 3000: stage 1 at 5 of 10 reports 1500 of 3000.
      // The product is taken in long long so done * 1000 cannot overflow.
      progress_(stage * kShare + static_cast<int>(static_cast<long long>(done) * kShare / total),
                stages_ * kShare);
    };
  }

 private:
  static constexpr int kShare = 1000;
  const ExportProgress& progress_;
  int stages_;
};

// The per-pixel steps made into the picture itself, band by band.
void MakeInPlace(Dib& upright, std::span<const BoundStep> steps, WorkerPool& workers) {
  // Each band is made into a separate buffer and then copied back, so no row is overwritten while
  // workers still read it.
  if (steps.empty()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(upright.width) * 3;
  std::vector<std::uint8_t> band(rowBytes * kExportBandRows);
  for (int first = 0; first < upright.height; first += kExportBandRows) {
    const int count = std::min(kExportBandRows, upright.height - first);
    MakeBand(upright, steps, first, count, band, false, workers);
    for (int y = 0; y < count; ++y) {
      std::memcpy(upright.ScreenRow(first + y), band.data() + rowBytes * y, rowBytes);
    }
  }
}

}  // namespace

bool HasWholePictureStep(std::span<const BoundStep> steps) {
  return std::any_of(steps.begin(), steps.end(), IsWhole);
}

PictureExtent SizeAfterSteps(std::span<const BoundStep> steps, PictureExtent original) {
  PictureExtent size = original;
  for (const BoundStep& bound : steps) {
    // Steps with no sizeAfter keep the size.
    if (bound.transform->sizeAfter != nullptr) size = bound.transform->sizeAfter(size, bound.step);
  }
  return size;
}

Result<void> WriteStagedExport(const StagedExport& job, const std::filesystem::path& output,
                               const ExportSettings& settings) {
  const int wholeSteps =
      static_cast<int>(std::count_if(job.steps.begin(), job.steps.end(), IsWhole));
  const StagedProgress progress(job.progress, wholeSteps + 1);
  std::span<const BoundStep> rest = job.steps;
  // For steps a, W1, b, c, W2, d: stage 0 makes a in place then W1, stage 1 makes b and c then W2,
  // and d alone is left for the banded write in stage 2.
  for (int stage = 0; stage < wholeSteps; ++stage) {
    const auto whole = std::find_if(rest.begin(), rest.end(), IsWhole);
    const auto before = static_cast<std::size_t>(whole - rest.begin());
    MakeInPlace(job.picture.upright, rest.first(before), job.workers);
    Result<Dib> made = whole->transform->whole(job.picture.upright, whole->step,
                                               {job.workers, progress.Stage(stage)});
    if (!made)
      return Result<void>::Fail(std::string(whole->transform->rule.name) + ": " + made.error());
    // Later steps run on the whole step's result, which replaces the caller's picture.
    job.picture.upright = std::move(made.value());
    rest = rest.subspan(before + 1);
  }
  return WriteBandedExport(
      {job.picture, rest, job.workers, progress.Stage(wholeSteps), job.language}, output, settings);
}

}  // namespace korvel
