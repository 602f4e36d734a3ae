// The floor of a repaint: the least work any program showing a 960 x 672 BMP
// from disk must do per paint. It reads the file into a buffer it keeps,
// splits the pixels into three planes and packs them into a 32-bit window
// surface, then says the processor and wall time one such paint took.
//
//   repaint_floor PICTURE.bmp PAINTS
//
// prints "<processor ns> <wall ns>" per paint, the first paint (which faults
// the buffers in) left out. bench_repaint runs it beside the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 672;
constexpr int kSurfaceWidth = 1084;
constexpr int kSurfaceHeight = 801;
constexpr int kLeft = 100;
constexpr int kTop = 32;

std::int32_t planes[3][kWidth * kHeight];
std::uint32_t surface[kSurfaceWidth * kSurfaceHeight];

std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool ReadInto(const char* path, std::vector<std::uint8_t>& file) {
  const int descriptor = open(path, O_RDONLY);
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0) return false;
  file.resize(static_cast<std::size_t>(status.st_size));
  const bool whole = read(descriptor, file.data(), file.size()) == status.st_size;
  close(descriptor);
  return whole && file.size() >= 54 + std::size_t{kWidth} * kHeight * 3;
}

void Split(const std::vector<std::uint8_t>& file) {
  const std::uint8_t* pixels = file.data() + Le32(file.data() + 10);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    for (int c = 0; c < 3; ++c) planes[c][i] = pixels[3 * i + c];
  }
}

// Stored rows run bottom-up; the window's rows top-down.
void Pack() {
  for (int row = 0; row < kHeight; ++row) {
    std::uint32_t* out = surface + (kTop + kHeight - 1 - row) * kSurfaceWidth + kLeft;
    for (int x = 0; x < kWidth; ++x) {
      const int i = row * kWidth + x;
      out[x] = static_cast<std::uint32_t>(planes[2][i] | planes[1][i] << 8 | planes[0][i] << 16);
    }
  }
}

std::int64_t Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  const int paints = argc == 3 ? std::atoi(argv[2]) : 0;
  if (paints < 1) {
    std::fprintf(stderr, "usage: repaint_floor PICTURE.bmp PAINTS\n");
    return 2;
  }
  std::vector<std::uint8_t> file;
  std::int64_t cpu = 0;
  std::int64_t wall = 0;
  for (int paint = 0; paint <= paints; ++paint) {
    if (paint == 1) {
      cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
      wall = Nanoseconds(CLOCK_MONOTONIC);
    }
    if (!ReadInto(argv[1], file)) {
      std::fprintf(stderr, "repaint_floor: cannot read a 960 x 672 24-bit BMP from %s\n", argv[1]);
      return 1;
    }
    Split(file);
    Pack();
  }
  cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
  wall = Nanoseconds(CLOCK_MONOTONIC) - wall;
  std::printf("%lld %lld %u\n", static_cast<long long>(cpu / paints),
              static_cast<long long>(wall / paints), surface[kTop * kSurfaceWidth + kLeft]);
  return 0;
}
