// What korvel-batch tells its user while it works: on a terminal, one bar
// redrawn in place (done/total, pictures per second, time left); on any
// other output, one line per picture. Refusals go to the error stream with
// their reasons either way.
#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>

namespace korvel::batch {

enum class Outcome { Written, Skipped, Refused };

struct Tally {
  int total = 0;
  int written = 0;
  int skipped = 0;
  int refused = 0;
  int Finished() const { return written + skipped + refused; }
};

// The bar's line, `columns` wide at most: skipped pictures cost next to
// nothing, so the rate and the time left count only pictures worked on.
std::string ProgressBar(const Tally& tally, double seconds, int columns);

// "12/40 written out/b.jpg"
std::string PictureLine(const Tally& tally, Outcome outcome, const std::filesystem::path& shown);

// "38 written, 1 skipped (already there), 1 refused in 12.3 s (3.2 pictures/s)"
std::string SummaryLine(const Tally& tally, double seconds);

// Seconds as a reader takes them: "42 s", "3 min 20 s", "2 h 05 min".
std::string Duration(double seconds);

// The report of one batch, safe to call from every worker.
class Reporter {
 public:
  enum class Form { Bar, Lines };
  Reporter(std::ostream& out, std::ostream& errors, Form form, int columns = 80);

  void Start(int total);
  // A picture is finished; `shown` names it (its output, or for a refusal its
  // source), and a refusal's reason is said on the error stream.
  void Finish(Outcome outcome, const std::filesystem::path& shown, const std::string& reason = {});
  // A message on the error stream that is about no one picture.
  void Say(const std::string& message);
  // The closing summary; gives the tally.
  Tally End();

 private:
  double Seconds() const;
  void ClearBar();
  void DrawBar();

  std::ostream& out_;
  std::ostream& errors_;
  Form form_;
  int columns_;
  std::mutex mutex_;
  Tally tally_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace korvel::batch
