// The bar, the lines and the summary of a batch.
#include "tools/batch/batch_report.h"

#include <cmath>
#include <cstdio>

namespace korvel::batch {
namespace {

// Clears from the cursor to the end of the line.
constexpr const char* kClearLine = "\x1B[K";

// One decimal below 10, none above: 3.24 gives "3.2", 12.6 gives "13".
std::string Rate(double perSecond) {
  char text[32];
  std::snprintf(text, sizeof text, perSecond < 10 ? "%.1f" : "%.0f", perSecond);
  return text;
}

const char* OutcomeWord(Outcome outcome) {
  switch (outcome) {
    case Outcome::Written:
      return "written";
    case Outcome::Skipped:
      return "skipped (already there)";
    case Outcome::Refused:
      return "refused";
  }
  return "";
}

}  // namespace

// Rounds to whole seconds and floors negatives at 0; from an hour up the seconds are dropped: 3725
// gives "1 h 02 min" (3725 / 3600 = 1, 125 / 60 = 2), and 59.6 rounds to 60, giving "1 min 00 s".
std::string Duration(double seconds) {
  const long whole = std::lround(std::max(seconds, 0.0));
  char text[48];
  if (whole < 60) {
    std::snprintf(text, sizeof text, "%ld s", whole);
  } else if (whole < 3600) {
    std::snprintf(text, sizeof text, "%ld min %02ld s", whole / 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld h %02ld min", whole / 3600, whole % 3600 / 60);
  }
  return text;
}

// Example, 80 columns, total 40, written 10, skipped 5, 5 s: rate 10 / 5 = 2, time left (40 - 15)
// / 2 = 12.5, rounded to 13 s; the counts are padded to 46, the bar gets 80 - 46 - 3 = 31 cells (3
// for "[", "]" and the space), 31 * 15 / 40 = 11 of them filled.
std::string ProgressBar(const Tally& tally, double seconds, int columns) {
  std::string text = std::to_string(tally.Finished()) + "/" + std::to_string(tally.total);
  const int worked = tally.written + tally.refused;
  if (worked > 0 && seconds > 0) {
    const double rate = worked / seconds;
    text += "  " + Rate(rate) + " pictures/s  " +
            Duration((tally.total - tally.Finished()) / rate) + " left";
  }
  // The counts get room for their longest usual form, so the bar keeps its
  // length as they change.
  constexpr std::size_t kCountsWidth = 46;
  if (text.size() < kCountsWidth) text.resize(kCountsWidth, ' ');
  constexpr int kSmallestBar = 10;
  const int barWidth = columns - static_cast<int>(text.size()) - 3;
  // Below 46 + 3 + 10 = 59 columns only the counts are shown, with their padding trimmed.
  if (barWidth < kSmallestBar) return text.substr(0, text.find_last_not_of(' ') + 1);
  // An empty batch shows a full bar and avoids dividing by zero; the long long product keeps
  // barWidth * Finished() from overflowing int.
  const int filled =
      tally.total == 0
          ? barWidth
          : static_cast<int>(static_cast<long long>(barWidth) * tally.Finished() / tally.total);
  return "[" + std::string(filled, '#') + std::string(barWidth - filled, '.') + "] " + text;
}

std::string PictureLine(const Tally& tally, Outcome outcome, const std::filesystem::path& shown) {
  return std::to_string(tally.Finished()) + "/" + std::to_string(tally.total) + " " +
         OutcomeWord(outcome) + " " + shown.string();
}

// Pictures neither finished nor refused (the batch stopped before them) are counted as "not done"
// from total minus Finished().
std::string SummaryLine(const Tally& tally, double seconds) {
  std::string line = std::to_string(tally.written) + " written";
  if (tally.skipped > 0) line += ", " + std::to_string(tally.skipped) + " skipped (already there)";
  if (tally.refused > 0) line += ", " + std::to_string(tally.refused) + " refused";
  const int notDone = tally.total - tally.Finished();
  if (notDone > 0) line += ", " + std::to_string(notDone) + " not done";
  line += " in " + Duration(seconds);
  if (tally.written + tally.refused > 0 && seconds > 0) {
    line += " (" + Rate((tally.written + tally.refused) / seconds) + " pictures/s)";
  }
  return line;
}

Reporter::Reporter(std::ostream& out, std::ostream& errors, Form form, int columns)
    : out_(out), errors_(errors), form_(form), columns_(columns) {}

// Measured from `start_`, which Start resets.
double Reporter::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Both helpers write to `out_` without locking; each caller holds `mutex_`.
void Reporter::ClearBar() {
  if (form_ == Form::Bar) out_ << '\r' << kClearLine << std::flush;
}

void Reporter::DrawBar() {
  if (form_ == Form::Bar)
    out_ << '\r' << ProgressBar(tally_, Seconds(), columns_) << kClearLine << std::flush;
}

// Resets the tally and the clock, so the rate counts only from here.
void Reporter::Start(int total) {
  const std::lock_guard lock(mutex_);
  tally_ = {.total = total};
  start_ = std::chrono::steady_clock::now();
  DrawBar();
}

// The bar is cleared before a refusal is written to the error stream, which may share the
// terminal, then redrawn below it; in Lines form each outcome, a refusal included, also gets its
// own numbered line.
void Reporter::Finish(Outcome outcome, const std::filesystem::path& shown,
                      const std::string& reason) {
  const std::lock_guard lock(mutex_);
  (outcome == Outcome::Written   ? tally_.written
   : outcome == Outcome::Skipped ? tally_.skipped
                                 : tally_.refused)++;
  if (outcome == Outcome::Refused) {
    ClearBar();
    errors_ << "korvel-batch: refused: " << reason << std::endl;
  }
  if (form_ == Form::Lines) out_ << PictureLine(tally_, outcome, shown) << std::endl;
  DrawBar();
}

void Reporter::Say(const std::string& message) {
  const std::lock_guard lock(mutex_);
  ClearBar();
  errors_ << "korvel-batch: " << message << std::endl;
  DrawBar();
}

// The bar is left as drawn and the summary starts on the next line; the tally returned is a copy
// taken under the lock.
Tally Reporter::End() {
  const std::lock_guard lock(mutex_);
  if (form_ == Form::Bar) out_ << '\n';
  out_ << "korvel-batch: " << SummaryLine(tally_, Seconds()) << std::endl;
  return tally_;
}

}  // namespace korvel::batch
