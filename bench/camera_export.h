// What the full-size export benchmarks share: a folder of their own, the
// 6000 x 4000 camera JPEG they export, and the peak memory of a fresh
// process, as a user's single export would have.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/jpeg_floor.h"
#include "tools/photo_like.h"

namespace korvel::bench {

constexpr int kCameraWidth = 6000;
constexpr int kCameraHeight = 4000;
constexpr int kCameraQuality = 95;
constexpr double kAllowedExportPeakMb = 300;

// A folder under the temporary one, named for the benchmark and the process.
inline std::filesystem::path BenchFolder(const std::string& name) {
  std::filesystem::path made =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(made);
  return made;
}

inline const JpegBytes& CameraJpeg() {
  static const JpegBytes file = [] {
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kCameraWidth) * kCameraHeight * 3);
    sample::FillPhotoLikeRgb(picture, kCameraWidth, kCameraHeight);
    return PlainJpeg(picture, kCameraWidth, kCameraHeight, kCameraQuality, false);
  }();
  return file;
}

// The camera JPEG written as camera.jpg in `folder`.
inline std::filesystem::path WriteCameraJpeg(const std::filesystem::path& folder) {
  const std::filesystem::path written = folder / "camera.jpg";
  std::ofstream(written, std::ios::binary)
      .write(reinterpret_cast<const char*>(CameraJpeg().data()),
             static_cast<std::streamsize>(CameraJpeg().size()));
  return written;
}

// The peak resident memory, in MB, of a fresh process that does the work.
template <class Work>
double FreshProcessPeakMb(Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    work();
    std::_Exit(0);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace korvel::bench
