// Repaints as a user's clicks cost them: the real paint cycle of the program
// in a fresh process per measurement, between two runs of the floor of the
// same work (see repaint_floor.cpp), with the ratio of their processor times printed in one
// run. Every page with a 960 x 672 BMP open and with a 4000 x 3000 JPEG open,
// and a click on the K.eye page's Light button (a pass and its paint).
//
// Each measurement starts this program again as a probe: it opens the
// picture, walks to the page, paints once, then times the paints that
// follow. The figures are medians over the repetitions; a table of them,
// with the goal of each, closes the run. In the library's own columns, Time
// is the program's wall time per paint; its CPU column is the runner's own,
// which only waits: the program's processor time is the cpu_ms counter.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_session.h"
#include "tests/support/photo_files.h"

extern char** environ;

namespace korvel {
namespace {

constexpr int kRepaints = 30;
constexpr int kLightClicks = 15;
constexpr int kRepetitions = 7;

struct PageWalk {
  const char* name;
  std::vector<int> tabs;  // tab x positions clicked in turn, on the tab row
  double goal;            // the most the repaint may cost, in floors
};

// Develop is entered from the Map page.
const std::vector<PageWalk>& Pages() {
  static const std::vector<PageWalk> pages = {
      {"Top", {}, 3},        {"Filter", {190}, 5},       {"Fruit", {250}, 5},
      {"Map", {310}, 5},     {"Develop", {310, 370}, 5}, {"K.eye", {430}, 5},
      {"Contour", {490}, 5}, {"Add", {550}, 5},          {"Dyeing", {610}, 5},
      {"Dark", {670}, 5},    {"Gamon", {730}, 5},
  };
  return pages;
}
constexpr int kTabY = 16;
constexpr int kKeyeTab = 430;
constexpr int kLightButtonX = 50;
constexpr int kLightButtonY = 170;
constexpr double kLightClickGoal = 8;

// ---- The probe: the program itself, in the fresh process ----

std::int64_t Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// probe PICTURE PAGE-NAME|light COUNT: prints "<processor ns> <wall ns>" per
// paint (or per click), all threads of the process counted.
int RunProbe(const std::string& picture, const std::string& what, int count) {
  bench::HeadlessSession session(picture);
  const bool light = what == "light";
  const auto page = std::find_if(Pages().begin(), Pages().end(),
                                 [&](const PageWalk& p) { return p.name == what; });
  if (!light && page == Pages().end()) return 2;
  for (const int x : light ? std::vector<int>{kKeyeTab} : page->tabs) session.Click(x, kTabY);
  session.host.Expose();  // the page's first paint, whose costs are once only
  const std::int64_t cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
  const std::int64_t wall = Nanoseconds(CLOCK_MONOTONIC);
  for (int i = 0; i < count; ++i) {
    if (light) {
      session.Click(kLightButtonX, kLightButtonY);
    } else {
      session.host.Expose();
    }
  }
  std::printf("%lld %lld\n",
              static_cast<long long>((Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) / count),
              static_cast<long long>((Nanoseconds(CLOCK_MONOTONIC) - wall) / count));
  return 0;
}

// ---- The runner ----

struct Run {
  double cpuMs = 0;
  double wallMs = 0;
  double peakMiB = 0;
};

std::filesystem::path ThisProgram() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

// Runs the program to its end and reads its one line of times.
Run Measure(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char chunk[256];
  for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) text.append(chunk, got);
  close(out[0]);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long cpu = 0;
  long long wall = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text.c_str(), "%lld %lld", &cpu, &wall) != 2) {
    return {};
  }
  return {cpu / 1e6, wall / 1e6, usage.ru_maxrss / 1024.0};
}

struct Pictures {
  std::string bmp;
  std::string jpeg;
};

// A photograph's worth of detail: gradients, fine noise and hard edges.
ColorRef PhotoColour(int x, int y) {
  const unsigned hash =
      (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
  const int noise = static_cast<int>(hash >> 28) - 8;
  const bool disc = (x - 1200) * (x - 1200) + (y - 1600) * (y - 1600) < 500 * 500;
  if (disc) return Rgb(230 + noise / 2, 210 + noise, 190 + noise);
  return Rgb(std::clamp(40 + x / 27 + noise, 0, 255), std::clamp(90 + y / 30 + noise, 0, 255),
             std::clamp(200 - x / 40 + noise, 0, 255));
}

const Pictures& ThePictures() {
  static const Pictures pictures = [] {
    Pictures p;
    p.bmp = bench::WritePhotoFile("korvel-bench-repaint");
    p.jpeg = (std::filesystem::path(p.bmp).parent_path() / "photo-4000x3000.jpg").string();
    testing::WriteBytes(p.jpeg, testing::EncodeJpeg(4000, 3000, PhotoColour, {.quality = 90}));
    return p;
  }();
  return pictures;
}

struct Sample {
  Run program;
  Run floor;
};
struct Row {
  std::string page;
  std::string picture;
  double goal = 0;
  std::vector<Sample> samples;
};
std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

void BM_Repaint(benchmark::State& state, std::size_t row, std::string picture, std::string what,
                int count) {
  const std::string floor = (ThisProgram().parent_path() / "repaint_floor").string();
  for (auto _ : state) {
    // Side by side: the floor just before and just after the program, so that
    // on a busy machine both meet the same load; the floor is their mean.
    const std::vector<std::string> floorCommand = {floor, ThePictures().bmp,
                                                   std::to_string(kRepaints)};
    const Run before = Measure(floorCommand);
    const Run run =
        Measure({ThisProgram().string(), "--probe", picture, what, std::to_string(count)});
    const Run after = Measure(floorCommand);
    const Run floorRun = {(before.cpuMs + after.cpuMs) / 2, (before.wallMs + after.wallMs) / 2,
                          std::max(before.peakMiB, after.peakMiB)};
    if (run.cpuMs <= 0 || before.cpuMs <= 0 || after.cpuMs <= 0) {
      state.SkipWithError("a measuring process failed; run it alone to see why");
      return;
    }
    state.SetIterationTime(run.wallMs / 1e3);
    state.counters["cpu_ms"] = run.cpuMs;
    state.counters["floor_cpu_ms"] = floorRun.cpuMs;
    state.counters["ratio"] = run.cpuMs / floorRun.cpuMs;
    state.counters["peak_MiB"] = run.peakMiB;
    Rows()[row].samples.push_back({run, floorRun});
  }
}

void Register() {
  const auto add = [](const std::string& page, const std::string& pictureName,
                      const std::string& picture, const std::string& what, int count, double goal) {
    const std::size_t row = Rows().size();
    Rows().push_back({page, pictureName, goal, {}});
    benchmark::RegisterBenchmark(("Repaint/" + pictureName + "/" + page).c_str(), BM_Repaint, row,
                                 picture, what, count)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->DisplayAggregatesOnly(true);
  };
  const Pictures& pictures = ThePictures();
  for (const auto& [name, path] :
       {std::pair{"bmp-960x672", pictures.bmp}, std::pair{"jpeg-4000x3000", pictures.jpeg}}) {
    for (const PageWalk& page : Pages())
      add(page.name, name, path, page.name, kRepaints, page.goal);
    add("K.eye Light click", name, path, "light", kLightClicks, kLightClickGoal);
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <class F>
double MedianOf(const Row& row, F field) {
  std::vector<double> values;
  for (const Sample& s : row.samples) values.push_back(field(s));
  return Median(values);
}

void PrintTable() {
  std::printf("\nMedians of %d fresh processes each (processor time per paint, all threads):\n",
              kRepetitions);
  std::printf("%-16s %-19s %9s %9s %7s %6s %9s %9s  %s\n", "picture", "page", "cpu ms", "floor ms",
              "ratio", "goal", "wall ms", "peak MiB", "");
  for (const Row& row : Rows()) {
    if (row.samples.empty()) continue;
    const double ratio =
        MedianOf(row, [](const Sample& s) { return s.program.cpuMs / s.floor.cpuMs; });
    std::printf("%-16s %-19s %9.3f %9.3f %6.2fx %5.0fx %9.3f %9.1f  %s\n", row.picture.c_str(),
                row.page.c_str(), MedianOf(row, [](const Sample& s) { return s.program.cpuMs; }),
                MedianOf(row, [](const Sample& s) { return s.floor.cpuMs; }), ratio, row.goal,
                MedianOf(row, [](const Sample& s) { return s.program.wallMs; }),
                MedianOf(row, [](const Sample& s) { return s.program.peakMiB; }),
                ratio <= row.goal ? "within the goal" : "OVER THE GOAL");
  }
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--probe") {
    return korvel::RunProbe(argv[2], argv[3], std::atoi(argv[4]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  korvel::Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  korvel::PrintTable();
  return 0;
}
