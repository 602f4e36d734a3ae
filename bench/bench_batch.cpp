// korvel-batch as a user runs it, side by side in one run: 40 12-megapixel
// camera JPEGs through the three-step look, as whole processes started fresh,
// with -j 1 and -j 2; ImageMagick's convert doing a comparable per-pixel
// chain (-level, -modulate, -colorize) over the same files under GNU
// parallel -j 2; and the floor of the same work, libjpeg-turbo alone
// decoding and encoding every file again on both cores. The goals: -j 2 at
// least 1.8 times the pictures per second of -j 1, and at least 5 times as
// fast as ImageMagick.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/jpeg_floor.h"
#include "platform/file_writer.h"
#include "tools/photo_like.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 40;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kCameraQuality = 95;
constexpr int kExportQuality = 92;
constexpr double kGoalTwoJobsOverOne = 1.8;
constexpr double kGoalOverImageMagick = 5.0;

const fs::path kCache = KORVEL_BENCH_CACHE;

// The same scene for every picture, each with noise of its own, so that no
// two files are alike. Made once into the build tree and kept.
std::vector<fs::path> CameraPictures() {
  std::vector<fs::path> files;
  for (int i = 0; i < kPictures; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "camera_%02d.jpg", i);
    files.push_back(kCache / "pictures" / name);
  }
  bool made = true;
  for (const fs::path& file : files) made = made && fs::exists(file);
  if (made) return files;
  fs::create_directories(kCache / "pictures");
  std::vector<std::uint8_t> scene(static_cast<std::size_t>(kWidth) * kHeight * 3);
  korvel::sample::FillPhotoLikeRgb(scene, kWidth, kHeight);
  std::vector<std::uint8_t> picture(scene.size());
  for (int i = 0; i < kPictures; ++i) {
    std::uint32_t state = 977u * static_cast<std::uint32_t>(i) + 1;
    for (std::size_t at = 0; at < scene.size(); ++at) {
      state = state * 1664525u + 1013904223u;
      const int noise = static_cast<int>(state >> 30) - 2;  // -2..1
      picture[at] = static_cast<std::uint8_t>(std::clamp(scene[at] + noise, 0, 255));
    }
    const auto file = korvel::bench::PlainJpeg(picture, kWidth, kHeight, kCameraQuality, false);
    korvel::WriteFileAtomically(files[static_cast<std::size_t>(i)], file);
  }
  return files;
}

struct ProcessTiming {
  double wallMs = 0;
  double processorMs = 0;  // of the process and every process it waited for
  int status = -1;
};

// Starts the program with the arguments (searched in PATH), its output going
// to `log`, and times it to its end.
ProcessTiming TimeProcess(const std::vector<std::string>& arguments, const fs::path& log,
                          const std::vector<std::string>& moreEnvironment = {}) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment(moreEnvironment);
  for (char** variable = environ; *variable != nullptr; ++variable)
    environment.push_back(*variable);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  ProcessTiming timing;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    rusage usage{};
    int status = 0;
    wait4(child, &status, 0, &usage);
    timing.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    timing.processorMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    timing.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  return timing;
}

std::size_t FilesIn(const fs::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
  return count;
}

// Each picture decoded and encoded again by libjpeg-turbo alone, the files
// shared out over two threads: what the batch cannot go below.
double FloorMs(const std::vector<fs::path>& files) {
  std::vector<std::vector<std::uint8_t>> bytes(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i], std::ios::binary);
    bytes[i].assign(std::istreambuf_iterator<char>(in), {});
  }
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < bytes.size(); i = next++) {
      benchmark::DoNotOptimize(korvel::bench::DecodeAndReencode(bytes[i], kExportQuality).size());
    }
  };
  const auto start = std::chrono::steady_clock::now();
  {
    std::jthread other(work);
    work();
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// ImageMagick's comparable chain over every picture, under GNU parallel with
// two job slots.
std::vector<std::string> MagickArguments(const fs::path& out,
                                         const std::vector<fs::path>& pictures) {
  std::vector<std::string> arguments = {"parallel", "-q", "-j", "2", "convert", "{}"};
  for (const char* step : {"-level", "5%,95%", "-modulate", "105,120", "-fill", "#F0B080",
                           "-colorize", "12%", "-quality", "92"}) {
    arguments.push_back(step);
  }
  arguments.push_back((out / "{/}").string());
  arguments.push_back(":::");
  for (const fs::path& picture : pictures) arguments.push_back(picture.string());
  return arguments;
}

void Report(benchmark::State& state, const char* name, const ProcessTiming& t) {
  state.counters[std::string(name) + "_ms"] = t.wallMs;
  state.counters[std::string(name) + "_cpu_ms"] = t.processorMs;
  state.counters[std::string(name) + "_pictures_per_s"] = kPictures * 1e3 / t.wallMs;
}

void BM_BatchSideBySide(benchmark::State& state) {
  const std::vector<fs::path> pictures = CameraPictures();
  const fs::path recipe = fs::path(KORVEL_SOURCE_DIR) / "tests/batch/recipes/look.korvel";
  const fs::path out = kCache / "out";
  ProcessTiming one, two, magick;
  double floor = 0;
  for (auto _ : state) {
    const auto batch = [&](const char* jobs, const char* log) {
      fs::remove_all(out);
      std::vector<std::string> arguments = {KORVEL_BATCH_PATH,
                                            "-r",
                                            recipe.string(),
                                            "-o",
                                            out.string(),
                                            "-j",
                                            jobs,
                                            (kCache / "pictures").string()};
      const ProcessTiming t = TimeProcess(arguments, kCache / log);
      if (t.status != 0 || FilesIn(out) != pictures.size()) {
        state.SkipWithError(("korvel-batch failed; see " + (kCache / log).string()).c_str());
      }
      return t;
    };
    one = batch("1", "batch-j1.log");
    two = batch("2", "batch-j2.log");
    // One thread per convert, as each korvel-batch worker has one: the two
    // job slots are the two cores. -q passes each argument as it is, the
    // colour's '#' included, past the shell that parallel starts.
    fs::remove_all(out);
    fs::create_directories(out);
    magick = TimeProcess(MagickArguments(out, pictures), kCache / "magick.log",
                         {"MAGICK_THREAD_LIMIT=1"});
    if (magick.status != 0 || FilesIn(out) != pictures.size()) {
      state.SkipWithError(
          ("parallel convert failed; see " + (kCache / "magick.log").string()).c_str());
    }
    fs::remove_all(out);
    floor = FloorMs(pictures);
  }
  Report(state, "batch_j1", one);
  Report(state, "batch_j2", two);
  Report(state, "magick_j2", magick);
  state.counters["floor_j2_ms"] = floor;
  state.counters["x_j2_over_j1"] = one.wallMs / two.wallMs;
  state.counters["x_j2_over_j1_goal"] = kGoalTwoJobsOverOne;
  state.counters["x_magick_over_j2"] = magick.wallMs / two.wallMs;
  state.counters["x_magick_over_j2_goal"] = kGoalOverImageMagick;
  state.counters["x_j2_over_floor"] = two.wallMs / floor;
}

}  // namespace

BENCHMARK(BM_BatchSideBySide)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
